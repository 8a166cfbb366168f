// The alternate parse spellings of a locale are collected from the keys that
// its translation file is read to hold, instead of asking the translator for
// every numbered key of every symbol. These tests hold that shortcut to the
// plain way of asking, and the file reader to what it may and may not claim.
#include "NvCoreUnits.h"
#include "NvStringUtil.h"
#include "NvUnitsManager.h"
#include "Common/TranslationFile.h"
#include "TranslationFileBuilder.h"
#include "Units/NvUnitsDisplayNames.h"
#include "Units/UnitsNameTables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

const char kAlternatesFile[] = "NvCoreUnitsUI_units_parsing_alternate_symbols.qm";

// QStringLiteral pastes a prefix onto its argument, so NV_TEST_TRANSLATIONS_DIR has to expand to a
// string literal. The result has no closing slash; callers add one before a file name.
QString LocaleFolder(const char* locale)
{
    return QStringLiteral(NV_TEST_TRANSLATIONS_DIR) + QLatin1Char('/') + QLatin1String(locale);
}

// Every numbered key of the symbol, asked one by one.
QStringList AskEveryKey(const QTranslator& translator, int symbolId)
{
    // The mask keeps bits 12 to 19 of the id, the part that names the symbol's group: 0x2003 gives
    // 0x2000, the group the tests below read as "Length". The bytes are held in a variable because
    // the loop passes a pointer into them on each turn.
    const QByteArray context =
        (QStringLiteral("UnitSymbol_") + StringUtil::GetUnitGlobalName(symbolId & 0xFF000)).toUtf8();
    const std::wstring global = UnitsConfig::GetInstance()->GetGlobalName(symbolId);
    // For the symbol "m" the stem is eSm_Alternate, and the loop makes eSm_Alternate1 to
    // eSm_Alternate10 of it.
    const QString stem = QStringLiteral("eS") + QString::fromStdWString(global) + QStringLiteral("_Alternate");
    QStringList found;
    // A number without a text is passed over and does not end the search, so a file holding only
    // number 2 still gives its spelling. The list comes out in the order of the numbers, which the
    // comparisons rely on. A key numbered 11 is not asked for.
    for (int n = 1; n <= 10; ++n) {
        const QString text =
            translator.translate(context.constData(), (stem + QString::number(n)).toUtf8().constData());
        if (!text.isEmpty())
            found.append(text);
    }
    return found;
}

// The parameter is the name of a locale's folder. The instantiated tests run as
// Locales/AlternateSpellings, apart from the plain tests named AlternateSpellings further down,
// which do not use this fixture.
class AlternateSpellings : public ::testing::TestWithParam<const char*> {};

TEST_P(AlternateSpellings, MatchAskingForEveryKey)
{
    const char* locale = GetParam();
    const QString folder = LocaleFolder(locale);
    QTranslator translator;
    // This translator gives the expected lists without going through UnitsManager. Were the load
    // to fail unnoticed, each expected list would be empty and the comparison would mean nothing.
    ASSERT_TRUE(translator.load(folder + QLatin1Char('/') + QLatin1String(kAlternatesFile)));
    // The folder is state of the shared UnitsManager and has to be set before the names object is
    // made, as objects read their files from the folder set at that time.
    ASSERT_TRUE(UnitsManager::GetInstance()->SetTranslatorFilesPath(folder.toStdWString().c_str()));

    UnitsDisplayNames names(QString::fromLatin1(locale));
    int withSpellings = 0;
    // The table ends with an entry whose id is 0, so 0 cannot stand for a symbol in it.
    for (const UnitSymbolKeyEntry* e = UnitsNameTables::UnitSymbols(); e->id != 0; ++e) {
        const QStringList expected = AskEveryKey(translator, e->id);
        EXPECT_EQ(UnitsDisplayNames::GetAlternateParseSymbols(names.GetLocale(), e->id), expected)
            << locale << " symbol 0x" << std::hex << e->id;
        // Counts symbols that have at least one spelling, not the spellings. Without the check
        // after the loop, two ways that both find nothing would pass as equal.
        withSpellings += expected.isEmpty() ? 0 : 1;
    }
    EXPECT_GT(withSpellings, 0) << "the files hold spellings to compare";
}

// Each value becomes a test of its own, so a locale that fails does not hide the others. A locale
// added here needs a folder of that name holding the alternates file.
INSTANTIATE_TEST_SUITE_P(Locales, AlternateSpellings, ::testing::Values("en-US", "de-DE", "fr-FR"));

using nvtest::TranslationFile;

// Translation files store their texts as UTF-16 with the high byte first, whatever the byte order
// of the machine: U+00E8 becomes 00 E8 and "m" becomes 00 6D. The loop goes over code units, so a
// character outside the basic plane gives its two surrogates, four bytes. An empty text gives no
// bytes.
QByteArray Utf16BigEndian(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() >> 8));
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return bytes;
}

// Spellings are asked for only under the keys a file shows; a file with a
// message a translator finds by its hash alone could answer any key, so
// then every key is asked for. Both ways give the file's spellings, and
// nothing for a symbol the file does not name.
TEST(AlternateSpellings, AFileWithAMessageKnownByItsHashAloneGivesTheSameSpellings)
{
    UnitSymbol meter = 0;
    UnitSymbol kilometer = 0;
    ASSERT_EQ(UnitsUtilities::GetUnitSymbol(L"m", meter), eEOk);
    ASSERT_EQ(UnitsUtilities::GetUnitSymbol(L"km", kilometer), eEOk);
    // Number 2 is used with no number 1 beside it, so a collector that stopped at the first number
    // it misses would fail here.
    const QByteArray key = "eSm_Alternate2";
    const QByteArray context =
        (QStringLiteral("UnitSymbol_") + StringUtil::GetUnitGlobalName(meter & 0xFF000)).toUtf8();
    const QByteArray spelling = TranslationFile::Message(key, Utf16BigEndian(QStringLiteral("metre")), context);
    // With an empty source text the message itself does not show which key it answers; that is
    // known only from the hash it is filed under.
    const QByteArray hashOnly = TranslationFile::Message(QByteArray(), Utf16BigEndian(QStringLiteral("x")), "Other");

    const struct {
        const char* what;
        const char* locale; // spellings are collected once per locale name
        bool withHashOnly;
    } cases[] = {
        {"every message shows its key", "en-ALTA", false},
        {"a message known by its hash alone", "en-ALTB", true},
    };
    for (const auto& c : cases) {
        QByteArray messages = spelling;
        // The offset is 0 because this message is the first in the messages section.
        QByteArray hashes = TranslationFile::HashEntry(TranslationFile::Hash(key), 0);
        if (c.withHashOnly) {
            const quint32 hash = TranslationFile::Hash("another key");
            // The offset is the length of the messages so far, so it has to be taken before the
            // second message is appended below.
            const QByteArray entry = TranslationFile::HashEntry(hash, quint32(messages.size()));
            // A translator finds a hash by binary search, so the table has to rise by hash. The
            // two entries are joined in that order, while the messages stay in the order they were
            // added.
            hashes = hash < TranslationFile::Hash(key) ? entry + hashes : hashes + entry;
            messages += hashOnly;
        }
        const QByteArray file = TranslationFile().Section(TranslationFile::eHashes, hashes)
                                    .Section(TranslationFile::eMessages, messages).Bytes();
        // Shows that the built file passes the data check before it is used, so that a mistake in
        // building it is not taken for a wrong spelling.
        ASSERT_TRUE(CheckTranslationData(file)) << c.what;

        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const char* name : {"NvCoreUnitsUI.qm", "NvCoreUnitsUI_units_symbols.qm"})
            ASSERT_TRUE(QFile::copy(LocaleFolder("en-US") + QLatin1Char('/') + QLatin1String(name),
                                    dir.filePath(QLatin1String(name))));
        QFile alternates(dir.filePath(QLatin1String(kAlternatesFile)));
        ASSERT_TRUE(alternates.open(QIODevice::WriteOnly));
        ASSERT_EQ(alternates.write(file), file.size());
        // QFile buffers what is written; closing brings all of it to disk before the names object
        // reads the file.
        alternates.close();
        ASSERT_TRUE(UnitsManager::GetInstance()->SetTranslatorFilesPath(dir.path().toStdWString().c_str()));

        UnitsDisplayNames names(QString::fromLatin1(c.locale));
        EXPECT_EQ(UnitsDisplayNames::GetAlternateParseSymbols(names.GetLocale(), meter),
                  QStringList{QStringLiteral("metre")}) << c.what;
        // In the second case the kilometer's keys are asked for too, and the message filed under
        // the hash of "another key" must not turn up as one of its spellings.
        EXPECT_TRUE(UnitsDisplayNames::GetAlternateParseSymbols(names.GetLocale(), kilometer).isEmpty()) << c.what;
        UnitsManager::GetInstance()->SetTranslatorFilesPath(L"");
    }
}

// The meter's spellings as a locale (one name per call: spellings are
// collected once per locale name) reads them from an alternates file of
// these bytes beside the en-US names and symbols.
QStringList MeterSpellingsFrom(const QByteArray& file, const char* locale, UnitSymbol meter)
{
    QTemporaryDir dir;
    // ASSERT macros cannot be used in a function that returns a value, so a failed setup is told
    // by a text in parentheses that no case expects. An empty list would not do: one of the cases
    // expects just that and would pass.
    if (!dir.isValid())
        return {QStringLiteral("(no folder)")};
    for (const char* name : {"NvCoreUnitsUI.qm", "NvCoreUnitsUI_units_symbols.qm"})
        QFile::copy(LocaleFolder("en-US") + QLatin1Char('/') + QLatin1String(name), dir.filePath(QLatin1String(name)));
    QFile alternates(dir.filePath(QLatin1String(kAlternatesFile)));
    if (!alternates.open(QIODevice::WriteOnly) || alternates.write(file) != file.size())
        return {QStringLiteral("(not written)")};
    alternates.close();
    UnitsManager::GetInstance()->SetTranslatorFilesPath(dir.path().toStdWString().c_str());
    UnitsDisplayNames names(QString::fromLatin1(locale));
    const QStringList spellings = UnitsDisplayNames::GetAlternateParseSymbols(names.GetLocale(), meter);
    // The spellings are already held in a list of their own, so they outlast the names object and
    // the folder, which is deleted when dir goes out of scope.
    UnitsManager::GetInstance()->SetTranslatorFilesPath(L"");
    return spellings;
}

// Small alternates files, each with one rule of a translator's look-up:
// the spellings collected are the ones a translator gives for each key.
TEST(AlternateSpellings, SmallFilesGiveWhatATranslatorGivesForEachKey)
{
    UnitSymbol meter = 0;
    ASSERT_EQ(UnitsUtilities::GetUnitSymbol(L"m", meter), eEOk);
    const QByteArray context =
        (QStringLiteral("UnitSymbol_") + StringUtil::GetUnitGlobalName(meter & 0xFF000)).toUtf8();
    const auto message = [&](const QByteArray& key, const QString& text, const QByteArray& inContext) {
        return TranslationFile::Message(key, Utf16BigEndian(text), inContext);
    };
    struct Entry {
        QByteArray bytes;
        QByteArray key; // what it is filed under
    };
    // The messages in file order; the hash table sorted by hash, and
    // entries of one hash in the order given.
    const auto file = [](const std::vector<Entry>& entries, const std::vector<int>& tableOrder) {
        QByteArray messages;
        std::vector<quint32> offsets;
        for (const Entry& e : entries) {
            offsets.push_back(quint32(messages.size()));
            messages += e.bytes;
        }
        std::vector<int> order = tableOrder;
        // The sort has to be stable, or entries with equal hashes could lose the order the case
        // asks for.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return TranslationFile::Hash(entries[std::size_t(a)].key) < TranslationFile::Hash(entries[std::size_t(b)].key);
        });
        QByteArray hashes;
        for (int i : order)
            hashes += TranslationFile::HashEntry(TranslationFile::Hash(entries[std::size_t(i)].key), offsets[std::size_t(i)]);
        return TranslationFile().Section(TranslationFile::eHashes, hashes)
            .Section(TranslationFile::eMessages, messages).Bytes();
    };
    const QString metre = QStringLiteral("metre");
    const QString metreAccent = QStringLiteral("m\u00e8tre");
    const QByteArray key1 = "eSm_Alternate1";
    const QByteArray key2 = "eSm_Alternate2";
    const QByteArray key10 = "eSm_Alternate10";
    // The first case has the table order decide: the accented spelling is second among the
    // messages but first in the table, so it is the answer. In the second, the empty text is found
    // first for number 1 and the later "metre" is not reached, which leaves "meters" of number 2.
    // The last case writes its message by hand as source text, translation and end byte, with no
    // context field, so it matches under the meter's context as well.
    const struct {
        const char* what;
        const char* locale;
        QByteArray bytes;
        QStringList spellings;
    } cases[] = {
        {"two messages of one key: the first of the table", "en-ALTC",
         file({{message(key1, metre, context), key1}, {message(key1, metreAccent, context), key1}}, {1, 0}),
         {metreAccent}},
        {"an empty spelling ends its key", "en-ALTD",
         file({{message(key1, QString(), context), key1}, {message(key1, metre, context), key1},
               {message(key2, QStringLiteral("meters"), context), key2}},
              {0, 1, 2}),
         {QStringLiteral("meters")}},
        {"a key under another context", "en-ALTE", file({{message(key1, metre, "UnitSymbol_Mass"), key1}}, {0}), {}},
        {"numbers in order, not in file order", "en-ALTF",
         file({{message(key10, QStringLiteral("c"), context), key10}, {message(key2, QStringLiteral("b"), context), key2},
               {message(key1, QStringLiteral("a"), context), key1}},
              {0, 1, 2}),
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {"a message without its context answers in any", "en-ALTG",
         file({{TranslationFile::Field(6, key1) + TranslationFile::Field(3, Utf16BigEndian(metre)) + QByteArray(1, 1),
                key1}},
              {0}),
         {metre}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(CheckTranslationData(c.bytes)) << c.what;
        QTranslator translator;
        // Loading from memory does not copy the bytes, so they have to outlive the translator;
        // they belong to the cases array, which does.
        ASSERT_TRUE(translator.load(reinterpret_cast<const uchar*>(c.bytes.constData()), c.bytes.size())) << c.what;
        // The expected list is first held against a real translator, then the collected spellings
        // are held against the same list. A failure here means the case is written wrongly; a
        // failure only in the next check points to the collecting.
        EXPECT_EQ(AskEveryKey(translator, meter), c.spellings) << c.what;
        EXPECT_EQ(MeterSpellingsFrom(c.bytes, c.locale, meter), c.spellings) << c.what;
    }
}

// readable is what the scan has to return: true when it vouches for having the source texts of all
// messages, false when the caller cannot rely on the list.
struct ScanCase {
    const char* name;
    QByteArray bytes;
    bool readable;
};

TEST(TranslationFileScan, ClaimsTheTextsOnlyWhenEveryMessageShowsItsOwn)
{
    // The translations hold a zero byte and are given with their length of 3, so a scan that took
    // a zero for the end of a text would lose its place before the second message.
    const QByteArray two = TranslationFile::Message("a_Alternate1", QByteArray("x\0y", 3))
        + TranslationFile::Message("b", QByteArray("z\0w", 3));
    // There is no hash table in this file, and still it has to be readable: the scan takes the
    // texts from the messages themselves.
    const QByteArray whole = TranslationFile().Section(0x69, two).Bytes();
    // The two damaged cases differ. The cut file ends before the section's stated length is
    // reached, while in the file without its end the section's length is right and the last
    // message lacks its closing byte.
    const ScanCase cases[] = {
        {"whole file", whole, true},
        {"a message found by its hash alone",
         TranslationFile().Section(0x69, TranslationFile::Message(QByteArray(), "t")).Bytes(), false},
        {"a file that depends on another", TranslationFile().Section(0x69, two).Section(0x96, "other").Bytes(), false},
        {"a section of unknown kind", TranslationFile().Section(0x69, two).Section(0x55, "?").Bytes(), false},
        {"cut inside a message", whole.left(whole.size() - 3), false},
        {"a message without its end", TranslationFile().Section(0x69, two.left(two.size() - 1)).Bytes(), false},
        {"no messages", TranslationFile().Section(0x42, QByteArray(8, 0)).Bytes(), false},
        {"not a translation file", QByteArray("plain text, long enough to hold a magic number"), false},
        {"empty", QByteArray(), false},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const ScanCase& c : cases) {
        const QString path = dir.filePath(QStringLiteral("case.qm"));
        QFile file(path);
        // All cases write to one path, so the file is truncated; otherwise a short case would keep
        // the tail of a longer one before it, and the empty case would not be empty.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        QSet<QByteArray> texts;
        EXPECT_EQ(ReadTranslationSourceTexts(path, texts), c.readable) << c.name;
        // The texts are compared only where the scan claims them; what the set holds after a false
        // return is left open.
        if (c.readable) {
            EXPECT_EQ(texts, (QSet<QByteArray>{"a_Alternate1", "b"})) << c.name;
        }
        // The walk over bytes in memory claims as much, and reads only them.
        const QByteArray exact(c.bytes.constData(), c.bytes.size());
        std::vector<std::string_view> views;
        EXPECT_EQ(ListSourceTexts(exact, views), c.readable) << c.name;
        if (c.readable) {
            // Unlike the set above, the list also fixes the order of the texts, that of the
            // messages in the file, and would show a text listed twice.
            EXPECT_EQ(views, (std::vector<std::string_view>{"a_Alternate1", "b"})) << c.name;
        }
    }
    QSet<QByteArray> texts;
    EXPECT_FALSE(ReadTranslationSourceTexts(dir.filePath(QStringLiteral("missing.qm")), texts));
}

// If the scan refused the real files, the spelling tests would still pass, since asking for every
// key gives the same lists. This test is what shows that the real alternates file can be read by
// its keys.
TEST(TranslationFileScan, ReadsTheBuildsOwnFiles)
{
    QSet<QByteArray> texts;
    ASSERT_TRUE(ReadTranslationSourceTexts(LocaleFolder("en-US") + QLatin1Char('/') + QLatin1String(kAlternatesFile), texts));
    EXPECT_TRUE(texts.contains("eSmPers2_Alternate1"));
}

} // namespace

namespace {

// Formatters of one locale share the translators of unchanged files; a file
// that changed is loaded anew, and an object keeps what it loaded.
TEST(SharedTranslators, AFileThatChangedIsLoadedAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString english = LocaleFolder("en-US");
    const QString german = LocaleFolder("de-DE");
    for (const char* name : {"NvCoreUnitsUI.qm", "NvCoreUnitsUI_units_symbols.qm", kAlternatesFile})
        ASSERT_TRUE(QFile::copy(english + QLatin1Char('/') + QLatin1String(name), dir.filePath(QLatin1String(name))));
    ASSERT_TRUE(UnitsManager::GetInstance()->SetTranslatorFilesPath(dir.path().toStdWString().c_str()));

    QTranslator germanNames;
    ASSERT_TRUE(germanNames.load(german + QStringLiteral("/NvCoreUnitsUI.qm")));
    // The expected word is taken from the German file itself, so a changed translation does not
    // break the test. An empty answer means the key was not found, which the next line rules out.
    const QString germanLength = germanNames.translate("UnitGroup", "Length");
    ASSERT_FALSE(germanLength.isEmpty());

    UnitsDisplayNames before(QStringLiteral("en-US"));
    const QString englishLength = before.GetUnitGroupName(0x2000);
    // Were the two words the same, the checks below could not tell which file an object had
    // loaded.
    ASSERT_NE(englishLength, germanLength);
    UnitsDisplayNames same(QStringLiteral("en-US"));
    EXPECT_EQ(same.GetUnitGroupName(0x2000), englishLength);

    const QString units = dir.filePath(QStringLiteral("NvCoreUnitsUI.qm"));
    // QFile::copy does not overwrite an existing file, so the old one has to go first.
    ASSERT_TRUE(QFile::remove(units));
    ASSERT_TRUE(QFile::copy(german + QStringLiteral("/NvCoreUnitsUI.qm"), units));
    // The locale is still en-US, so a German name can come only from the new content of the file
    // and not from the locale asked for.
    UnitsDisplayNames after(QStringLiteral("en-US"));
    EXPECT_EQ(after.GetUnitGroupName(0x2000), germanLength);
    EXPECT_EQ(before.GetUnitGroupName(0x2000), englishLength);
}

} // namespace

namespace {

// Writes to the same path rather than removing and copying as the test above does. It returns void
// because the ASSERT macros need that; one that fails ends this function and not the test that
// called it.
void Overwrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives the same empty bytes as an empty file, so the caller checks
// for that.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Objects made one after another in one folder follow its units file
// through every change, a damaged copy counting as no file; each object
// keeps what it found. Each step changes the file's size, so that no step
// rests on the file system telling two writes apart by time alone.
TEST(SharedTranslators, EachObjectFollowsTheFileAsItIsRewrittenInPlace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString english = LocaleFolder("en-US");
    for (const char* name : {"NvCoreUnitsUI.qm", "NvCoreUnitsUI_units_symbols.qm", kAlternatesFile})
        ASSERT_TRUE(QFile::copy(english + QLatin1Char('/') + QLatin1String(name), dir.filePath(QLatin1String(name))));
    ASSERT_TRUE(UnitsManager::GetInstance()->SetTranslatorFilesPath(dir.path().toStdWString().c_str()));
    const QString units = dir.filePath(QStringLiteral("NvCoreUnitsUI.qm"));
    const QByteArray englishBytes = Contents(units);
    const QByteArray germanBytes = Contents(LocaleFolder("de-DE") + QStringLiteral("/NvCoreUnitsUI.qm"));
    ASSERT_FALSE(germanBytes.isEmpty());
    // The steps below swap these two files, and the change of size they count on is there only if
    // the sizes differ.
    ASSERT_NE(germanBytes.size(), englishBytes.size());

    // Half of the German file counts as no file, and the group's name is then the English
    // "Length". As this step follows the German one, it also shows that the German texts are not
    // carried over from the step before.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* length;
    } steps[] = {
        {"the English file", englishBytes, "Length"},
        {"the German file", germanBytes, "L\xC3\xA4nge"},
        {"a damaged file", germanBytes.left(germanBytes.size() / 2), "Length"},
        {"the German file again", germanBytes, "L\xC3\xA4nge"},
        {"the English file again", englishBytes, "Length"},
    };
    // Keeps the object of each step alive until the last rewrite is done, so that the loop at the
    // end can ask them all again.
    std::vector<std::unique_ptr<UnitsDisplayNames>> made;
    for (const auto& step : steps) {
        Overwrite(units, step.bytes);
        made.push_back(std::make_unique<UnitsDisplayNames>(QStringLiteral("en-US")));
        EXPECT_EQ(made.back()->GetUnitGroupName(0x2000), QString::fromUtf8(step.length)) << step.what;
        // Made while the file is unchanged since the object before it, so this one may be given
        // shared translators and has to show the same name.
        UnitsDisplayNames again(QStringLiteral("en-US"));
        EXPECT_EQ(again.GetUnitGroupName(0x2000), QString::fromUtf8(step.length)) << step.what << ", a second object";
    }
    // Each step added one object, so made[i] belongs to steps[i]. The file is English by now, yet
    // made[1] must still answer with the German name it loaded.
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i]->GetUnitGroupName(0x2000), QString::fromUtf8(steps[i].length)) << steps[i].what << ", kept";
    UnitsManager::GetInstance()->SetTranslatorFilesPath(L"");
}

} // namespace
