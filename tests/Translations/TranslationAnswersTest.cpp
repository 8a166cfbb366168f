// The answers worked out for a whole table from one walk of a file's hash
// table, held to what a translator loaded from the same bytes answers for
// each key: over every shipped file the library asks in bulk, and over
// small files that each hold one rule of the look-up (a comment, plural
// forms, a message without context or source text, an empty or odd-sized
// translation, two messages of one key, a context table).
#include "Common/TranslationFile.h"
#include "CoreUnits/UnitIdLayout.h"
#include "TranslationFileBuilder.h"
#include "Units/UnitsNameTables.h"

#include "NvStringUtil.h"

#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace norvel::platform::core::units;
using nvtest::TranslationFile;

namespace {

const QString kLibDir = QStringLiteral(NV_TEST_TRANSLATIONS_DIR);

QStringList ShippedLocales()
{
    return QStringLiteral(NV_TEST_LOCALES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QByteArray Utf16(const QString& text)
{
    QByteArray b;
    for (const QChar c : text)
        b += char(c.unicode() >> 8), b += char(c.unicode() & 0xFF);
    return b;
}

// Every answer against the translator: a text where it gives one (empty
// included), none where it gives a null string. Returns how many keys were
// answered without the translator.
template <typename Key, typename TextAt, typename ContextAt>
int ExpectAnswersOfTranslator(const QByteArray& bytes, int count, const Key* keys, int keyCount,
                              const TextAt& textAt, const ContextAt& contextAt, const char* what)
{
    QTranslator translator;
    EXPECT_TRUE(translator.load(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size())) << what;
    const std::vector<TranslationAnswer> answers = AnswerTexts(bytes, count, keys, keyCount, textAt, contextAt);
    EXPECT_EQ(answers.size(), std::size_t(count)) << what;
    int answered = 0;
    for (int k = 0; k < keyCount; ++k) {
        const int place = keys[k].place;
        const TranslationAnswer& answer = answers[std::size_t(place)];
        if (answer.kind == TranslationAnswer::eAskTranslator)
            continue;
        ++answered;
        const QByteArray key = textAt(place).toUtf8();
        const QString expected = translator.translate(contextAt(place).constData(), key.constData(), nullptr, -1);
        if (answer.kind == TranslationAnswer::eNoText) {
            EXPECT_TRUE(expected.isNull()) << what << ": " << key.constData() << " is " << expected.toStdString();
        } else {
            EXPECT_EQ(AnswerText(bytes, answer), expected) << what << ": " << key.constData();
        }
        EXPECT_EQ(answer.kind == TranslationAnswer::eText, !expected.isNull()) << what << ": " << key.constData();
    }
    return answered;
}

TEST(TranslationAnswers, AreTheTranslatorsForEveryKeyOfTheShippedFiles)
{
    int symbolKeyCount = 0;
    const UnitKeyHash* symbolKeys = UnitsNameTables::SymbolKeysByHash(symbolKeyCount);
    int typeKeyCount = 0;
    const UnitKeyHash* typeKeys = UnitsNameTables::TypeNamesByHash(typeKeyCount);
    ASSERT_GT(symbolKeyCount, 1000);
    ASSERT_EQ(typeKeyCount, UnitsNameTables::kUnitTypeCount);
    // Every listed key is sorted as the files' hash tables are.
    for (int k = 1; k < symbolKeyCount; ++k)
        ASSERT_LE(symbolKeys[k - 1].hash, symbolKeys[k].hash);
    for (int k = 1; k < typeKeyCount; ++k)
        ASSERT_LE(typeKeys[k - 1].hash, typeKeys[k].hash);

    const auto symbolKey = [](int place) -> const QString& { return UnitsNameTables::UnitSymbols()[place].key; };
    const auto symbolContext = [](int place) {
        const int group = GroupOf(UnitsNameTables::UnitSymbols()[place].id);
        return (QStringLiteral("UnitSymbol_") + StringUtil::GetUnitGlobalName(group)).toUtf8();
    };
    const auto typeName = [](int place) -> const QString& { return UnitsNameTables::UnitTypes()[place].name; };
    const auto typeContext = [](int) { return QByteArray("UnitType"); };

    const QStringList locales = ShippedLocales();
    ASSERT_FALSE(locales.isEmpty());
    for (const QString& locale : locales) {
        const QString folder = kLibDir + QLatin1Char('/') + locale + QLatin1Char('/');
        QByteArray symbols;
        ASSERT_TRUE(ReadTranslationFile(folder + QStringLiteral("NvCoreUnitsUI_units_symbols.qm"), symbols))
            << locale.toStdString();
        EXPECT_EQ(ExpectAnswersOfTranslator(symbols, UnitsNameTables::kUnitSymbolCount, symbolKeys, symbolKeyCount,
                                            symbolKey, symbolContext, qPrintable(locale)),
                  symbolKeyCount)
            << locale.toStdString();
        QByteArray units;
        ASSERT_TRUE(ReadTranslationFile(folder + QStringLiteral("NvCoreUnitsUI.qm"), units)) << locale.toStdString();
        EXPECT_EQ(ExpectAnswersOfTranslator(units, UnitsNameTables::kUnitTypeCount, typeKeys, typeKeyCount, typeName,
                                            typeContext, qPrintable(locale)),
                  typeKeyCount)
            << locale.toStdString();
    }
}

// A table of three keys of one context, for the small files.
struct SmallKey {
    quint32 hash;
    int place;
};
const QString kSmallTexts[] = {QStringLiteral("Length"), QStringLiteral("Mass"), QStringLiteral("Time")};

std::vector<SmallKey> SmallKeys()
{
    std::vector<SmallKey> keys;
    for (int place = 0; place < 3; ++place)
        keys.push_back({SourceTextHash(kSmallTexts[place].utf16(), std::size_t(kSmallTexts[place].size())), place});
    std::sort(keys.begin(), keys.end(), [](const SmallKey& a, const SmallKey& b) { return a.hash < b.hash; });
    return keys;
}

QByteArray Field(char tag, const QByteArray& text) { return TranslationFile::Field(tag, text); }
QByteArray Source(const QByteArray& text) { return Field(6, text); }
QByteArray Context(const QByteArray& text = "Context") { return Field(7, text); }
QByteArray Translation(const QString& text) { return Field(3, Utf16(text)); }
QByteArray Comment(const QByteArray& text) { return Field(8, text); }
const QByteArray kEnd(1, 1);

struct Record {
    QByteArray bytes;
    QByteArray hashedAs; // the source text (and comment) a translator files it under
};

// The records in file order, the hash table in the order given (by
// default sorted by hash, records of one hash in file order).
QByteArray SmallFile(const std::vector<Record>& records, std::vector<int> tableOrder = {}, bool contextTable = false)
{
    QByteArray messages;
    std::vector<quint32> offsets;
    for (const Record& r : records) {
        offsets.push_back(quint32(messages.size()));
        messages += r.bytes;
    }
    if (tableOrder.empty()) {
        for (int i = 0; i < int(records.size()); ++i)
            tableOrder.push_back(i);
        std::stable_sort(tableOrder.begin(), tableOrder.end(), [&](int a, int b) {
            return TranslationFile::Hash(records[std::size_t(a)].hashedAs)
                < TranslationFile::Hash(records[std::size_t(b)].hashedAs);
        });
    }
    QByteArray hashes;
    for (int i : tableOrder)
        hashes += TranslationFile::HashEntry(TranslationFile::Hash(records[std::size_t(i)].hashedAs),
                                             offsets[std::size_t(i)]);
    TranslationFile file;
    if (contextTable) {
        // One bucket, whose run of names holds "Context".
        const QByteArray one("\0\1", 2);
        const QByteArray none("\0\0", 2);
        file.Section(TranslationFile::eContexts, one + one + none + QByteArray(1, 7) + "Context" + QByteArray(1, 0));
    }
    return file.Section(TranslationFile::eHashes, hashes).Section(TranslationFile::eMessages, messages).Bytes();
}

struct SmallCase {
    const char* name;
    QByteArray file;
    bool answered;         // worked out without the translator
    const char* lengthIs;  // what "Length" gives: null for no text
};

TEST(TranslationAnswers, FollowEachRuleOfATranslatorsLookUp)
{
    const QString lange = QStringLiteral("L\u00e4nge");
    const Record length{Source("Length") + Context() + Translation(lange) + kEnd, "Length"};
    const Record mass{Source("Mass") + Context() + Translation(QStringLiteral("Masse")) + kEnd, "Mass"};
    const SmallCase cases[] = {
        {"plain", SmallFile({length, mass}), true, "L\u00e4nge"},
        {"an empty comment", SmallFile({{Source("Length") + Comment("") + Context() + Translation(lange) + kEnd, "Length"}}),
         true, "L\u00e4nge"},
        {"a comment after a zero byte",
         SmallFile({{Source("Length") + Comment(QByteArray("\0x", 2)) + Context() + Translation(lange) + kEnd, "Length"}}),
         true, "L\u00e4nge"},
        {"a comment, and the plain message",
         SmallFile({{Source("Length") + Comment("unit") + Context() + Translation(QStringLiteral("X")) + kEnd,
                     QByteArray("Length") + "unit"},
                    length}),
         true, "L\u00e4nge"},
        {"a comment only",
         SmallFile({{Source("Length") + Comment("unit") + Context() + Translation(QStringLiteral("X")) + kEnd,
                     QByteArray("Length") + "unit"}}),
         true, nullptr},
        {"plural forms: the first",
         SmallFile({{Source("Length") + Context() + Translation(lange) + Translation(QStringLiteral("L\u00e4ngen"))
                         + kEnd,
                     "Length"}}),
         true, "L\u00e4nge"},
        {"an odd-sized plural form spoils its message",
         SmallFile({{Source("Length") + Context() + Translation(lange) + Field(3, "abc") + kEnd, "Length"}, length}),
         true, "L\u00e4nge"},
        // Qt 5 reads the whole units of an odd-sized translation; Qt 6 gives no text.
        {"an odd-sized translation alone", SmallFile({{Source("Length") + Context() + Field(3, "abc") + kEnd, "Length"}}),
#if QT_VERSION_MAJOR >= 6
         true, nullptr},
#else
         true, "\u6162"},
#endif
        {"no translation", SmallFile({{Source("Length") + Context() + kEnd, "Length"}, mass}), true, nullptr},
        {"an empty translation ends the look-up",
         SmallFile({{Source("Length") + Context() + Translation(QString()) + kEnd, "Length"}, length}), true, ""},
        {"no context field: any context",
         SmallFile({{Source("Length") + Translation(lange) + kEnd, "Length"}}), true, "L\u00e4nge"},
        {"another context", SmallFile({{Source("Length") + Context("Other") + Translation(lange) + kEnd, "Length"}}),
         true, nullptr},
        {"a stored text ending in a zero byte",
         SmallFile({{Source(QByteArray("Length\0", 7)) + Context(QByteArray("Context\0", 8)) + Translation(lange) + kEnd,
                     "Length"}}),
         true, "L\u00e4nge"},
        {"known by its hash alone", SmallFile({{Context() + Translation(QStringLiteral("Masse")) + kEnd, "Length"}, mass}),
         true, "Masse"},
        {"known by its hash alone, with a comment",
         SmallFile({{Context() + Comment("unit") + Translation(QStringLiteral("X")) + kEnd, "Length"}}), true, nullptr},
        {"two messages of one key: the first of the table",
         SmallFile({length, {Source("Length") + Context() + Translation(QStringLiteral("Lange")) + kEnd, "Length"}},
                   {1, 0}),
         true, "Lange"},
        {"a context table", SmallFile({length, mass}, {}, true), false, "L\u00e4nge"},
    };
    const std::vector<SmallKey> keys = SmallKeys();
    const auto textAt = [](int place) -> const QString& { return kSmallTexts[place]; };
    const auto contextAt = [](int) { return QByteArray("Context"); };
    for (const SmallCase& c : cases) {
        ASSERT_TRUE(CheckTranslationData(c.file)) << c.name;
        const int answered = ExpectAnswersOfTranslator(c.file, 3, keys.data(), int(keys.size()), textAt, contextAt, c.name);
        EXPECT_EQ(answered, c.answered ? 3 : 0) << c.name;
        // What the translator gives, spelled out.
        QTranslator translator;
        ASSERT_TRUE(translator.load(reinterpret_cast<const uchar*>(c.file.constData()), c.file.size())) << c.name;
        const QString length = translator.translate("Context", "Length", nullptr, -1);
        if (c.lengthIs) {
            EXPECT_EQ(length, QString::fromUtf8(c.lengthIs)) << c.name;
        }
        EXPECT_EQ(length.isNull(), c.lengthIs == nullptr) << c.name;
    }
}

} // namespace
