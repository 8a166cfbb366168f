// Whole translation files: any bytes are checked, and bytes that pass the
// check are loaded into a translator from memory and asked for every
// source text they hold, under several contexts and plural counts. The
// translator reads the fuzzer's own buffer, so a read past what the check
// allowed is caught at once. The answers worked out for a whole table in
// one walk of the file must be the translator's own.
#include "Common/TranslationFile.h"

#include <QByteArray>
#include <QSet>
#include <QTranslator>

#include <algorithm>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// A look-up a file's bytes cannot steer: catalogue-like names and contexts.
const char* const kContexts[] = {"", "UnitGroup", "UnitType", "NumberFormat", "UnitSymbol_Length"};
const int kPluralCounts[] = {-1, 0, 1, 2, 5, 21, 1001};
const char* const kKeys[] = {"Length", "meter", "eSmPers2", "eSmPers2_Alternate1"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > static_cast<size_t>(kMaxTranslationFileSize))
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QSet<QByteArray> texts;
    bool everySourceText = false;
    // The walk over the keys alone reads any bytes safely, and agrees with
    // the check on files that pass it.
    std::vector<std::string_view> listed;
    const bool listedAll = ListSourceTexts(bytes, listed);
    if (!CheckTranslationData(bytes, &texts, &everySourceText))
        return 0;
    if (listedAll != everySourceText) {
        std::fprintf(stderr, "fuzz: the key walk and the check disagree on whether every key is shown\n");
        std::abort();
    }
    QTranslator translator;
    if (!translator.load(data, static_cast<int>(size))) {
        std::fprintf(stderr, "fuzz: a translator refused data that passed the check\n");
        std::abort();
    }
    // A table of every key and source text (those a table can list: ASCII
    // without a zero) under every context, answered at once.
    struct Key {
        quint32 hash;
        int place;
    };
    std::vector<QString> keyTexts;
    std::vector<QByteArray> keyContexts;
    const auto addKeys = [&](const QByteArray& text) {
        if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](char c) { return c > 0; }))
            return;
        for (const char* context : kContexts) {
            keyTexts.push_back(QString::fromLatin1(text));
            keyContexts.push_back(QByteArray(context));
        }
    };
    for (const char* key : kKeys)
        addKeys(QByteArray(key));
    for (const QByteArray& text : texts)
        addKeys(text);
    std::vector<Key> keys;
    for (int place = 0; place < int(keyTexts.size()); ++place) {
        const QString& text = keyTexts[std::size_t(place)];
        keys.push_back({SourceTextHash(text.utf16(), std::size_t(text.size())), place});
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.hash < b.hash; });
    const std::vector<TranslationAnswer> answers = AnswerTexts(
        bytes, int(keyTexts.size()), keys.data(), int(keys.size()),
        [&](int place) -> const QString& { return keyTexts[std::size_t(place)]; },
        [&](int place) -> const QByteArray& { return keyContexts[std::size_t(place)]; });
    for (int place = 0; place < int(keyTexts.size()); ++place) {
        const TranslationAnswer& answer = answers[std::size_t(place)];
        if (answer.kind == TranslationAnswer::eAskTranslator)
            continue;
        const QByteArray key = keyTexts[std::size_t(place)].toLatin1();
        const QString expected =
            translator.translate(keyContexts[std::size_t(place)].constData(), key.constData(), nullptr, -1);
        const bool same = answer.kind == TranslationAnswer::eNoText
            ? expected.isNull()
            : !expected.isNull() && AnswerText(bytes, answer) == expected;
        if (!same) {
            std::fprintf(stderr, "fuzz: the answer for a whole table differs from the translator's\n");
            std::abort();
        }
    }
    for (const char* context : kContexts) {
        for (int n : kPluralCounts) {
            for (const char* key : kKeys)
                (void)translator.translate(context, key, nullptr, n);
            for (const QByteArray& text : texts) {
                (void)translator.translate(context, text.constData(), nullptr, n);
                (void)translator.translate(context, text.constData(), "comment", n);
            }
        }
    }
    return 0;
}
