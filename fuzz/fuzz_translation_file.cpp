// Whole translation files: any bytes are checked, and bytes that pass the
// check are loaded into a translator from memory and asked for every
// source text they hold, under several contexts and plural counts. The
// translator reads the fuzzer's own buffer, so a read past what the check
// allowed is caught at once.
#include "Common/TranslationFile.h"

#include <QByteArray>
#include <QSet>
#include <QTranslator>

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
