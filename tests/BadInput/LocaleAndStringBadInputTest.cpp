// The exported helpers beside the formatter, given bad input: the units
// manager's buffer getters and setters, the locale table's conversions and
// translation-file helpers, StringUtil's conversions and name look-ups, and
// the core library's catalogue and global-name functions. Out values must
// stay untouched on failure and nothing may be written past a capacity.
#include "BadInputSupport.h"

#include "NvCoreUnits.h"
#include "NvLocaleUtil.h"
#include "NvStringUtil.h"
#include "NvUnitsManager.h"

#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;
using norvel::platform::core::locale::LCIDUtil;
using norvel::platform::core::locale::LocaleUtil;
using badinput::ExactCopy;
using badinput::MarkedBuffer;
using badinput::MillionOf;

namespace {

// Ids that no look-up may resolve, used by the StringUtil and the catalogue tests alike. Some
// guard against masking: 0xFE02001 has the same low 20 bits as 0x2001, and 0x1000000 has the same
// as 0, so a look-up that dropped the high bits would mistake them for other ids.
const int kOutOfRangeIds[] = {0, -1, INT_MIN, INT_MAX, 0x2FFF, 0xFE000, 0xFE001, 0xFE02001, 0x1000000};

QString Million(const QString& piece)
{
    return QString::fromStdWString(MillionOf(piece.toStdWString()));
}

} // namespace

// Runs one set of checks over both getters through a table of member pointers, so the locale and
// the path have to obey the same rules for null, zero, short, exact and negative capacities.
TEST(BadInputManager, BufferGettersFollowTheCapacityRules)
{
    UnitsManager* manager = UnitsManager::GetInstance();
    // The manager is one shared object that keeps its state between tests, so both values are set
    // here first. The lengths 5 and 0 in the table depend on them, hence ASSERT.
    ASSERT_TRUE(manager->SetCurrentLocale(L"en-US"));
    ASSERT_TRUE(manager->SetTranslatorFilesPath(L""));
    using Getter = int (UnitsManager::*)(wchar_t*, int) const;
    // The path is empty; the locale is "en-US".
    const struct {
        const char* what;
        Getter get;
        // Counted without the terminator, so the whole text needs length + 1 elements.
        int length;
    } getters[] = {
        {"locale", &UnitsManager::GetCurrentLocale, 5},
        {"path", &UnitsManager::GetTranslatorFilesPath, 0},
    };
    for (const auto& g : getters) {
        // With a null buffer the call only asks for the length, and the capacity plays no part.
        EXPECT_EQ((manager->*g.get)(nullptr, 0), g.length) << g.what;
        EXPECT_EQ((manager->*g.get)(nullptr, -1), g.length) << g.what;
        MarkedBuffer zero(0);
        // A real buffer with capacity 0 is not a length query: the answer is 0, and not even a
        // terminator is written.
        EXPECT_EQ((manager->*g.get)(zero.get(), 0), 0) << g.what;
        EXPECT_TRUE(zero.Untouched()) << g.what;
        for (int capacity : {1, 3, g.length, g.length + 1}) {
            // For the empty path g.length is 0, which would repeat the zero-capacity case above.
            if (capacity < 1)
                continue;
            MarkedBuffer buffer(static_cast<unsigned int>(capacity));
            const int written = (manager->*g.get)(buffer.get(), capacity);
            // A short buffer gets a cut text, and the result counts what was written. For the
            // locale, capacity 3 gives 2 characters, 5 gives 4, and 6 holds all 5; for the path,
            // capacity 1 gives 0.
            EXPECT_EQ(written, capacity > g.length ? g.length : capacity - 1) << g.what << ' ' << capacity;
            EXPECT_TRUE(buffer.Terminated()) << g.what << ' ' << capacity;
        }
        // A negative capacity sets no limit and the full length comes back, so the buffer has to
        // be big enough for the whole text and its terminator.
        for (int capacity : {-1, -7, INT_MIN}) {
            MarkedBuffer buffer(static_cast<unsigned int>(g.length + 1));
            EXPECT_EQ((manager->*g.get)(buffer.get(), capacity), g.length) << g.what << ' ' << capacity;
        }
    }
}

// Stores each text and reads it back unchanged, which shows that the setters do not validate names
// or paths. The language name must still be available whatever locale is current.
TEST(BadInputManager, SettersTakeAnyTextAndNullMeansTheDefault)
{
    UnitsManager* manager = UnitsManager::GetInstance();
    const std::wstring million = MillionOf(L"a");
    const std::wstring names[] = {L"xx-XX", L"\xD800", L"de-DE\xDFFF", L"-", L"C", million};
    for (const std::wstring& name : names) {
        EXPECT_TRUE(manager->SetCurrentLocale(ExactCopy(name).get())) << name.size();
        std::vector<wchar_t> back(name.size() + 1);
        EXPECT_EQ(manager->GetCurrentLocale(back.data(), static_cast<int>(back.size())), static_cast<int>(name.size()));
        EXPECT_EQ(std::wstring(back.data()), name);
        ASSERT_NE(manager->GetCurrentLocaleThreeLetterISOLanguageName(), nullptr);
    }
    // The loop leaves the million-character name current, so this is the fallback for an unknown
    // name and not the answer for en-US.
    EXPECT_STREQ(manager->GetCurrentLocaleThreeLetterISOLanguageName(), "eng");
    // Null and empty select the system's locale, which is never empty.
    for (const wchar_t* name : {static_cast<const wchar_t*>(nullptr), L""}) {
        EXPECT_TRUE(manager->SetCurrentLocale(name));
        // The system's locale differs between machines, so only a non-empty length can be
        // expected.
        EXPECT_GT(manager->GetCurrentLocale(nullptr, 0), 0);
    }
    for (const std::wstring& path : {std::wstring(L"/no/such/folder"), std::wstring(L"\xDBFF"), million}) {
        EXPECT_TRUE(manager->SetTranslatorFilesPath(ExactCopy(path).get())) << path.size();
        EXPECT_EQ(manager->GetTranslatorFilesPath(nullptr, 0), static_cast<int>(path.size()));
    }
    // Null clears the path, whereas a null locale name selects the system's locale.
    EXPECT_TRUE(manager->SetTranslatorFilesPath(nullptr));
    EXPECT_EQ(manager->GetTranslatorFilesPath(nullptr, 0), 0);
    // Later tests share this manager, so the en-US that main set before the run is put back.
    EXPECT_TRUE(manager->SetCurrentLocale(L"en-US"));
}

TEST(BadInputLocale, ConversionsOfUnknownIdentifiersAndNamesFallBack)
{
    // Where unsigned long has 64 bits, the last value differs from 0xFFFFFFFF because its upper
    // half is set too.
    for (unsigned long lcid : {0ul, 0xABCDul, 0xFFFFul, 0xFFFFFFFFul, static_cast<unsigned long>(-1)}) {
        EXPECT_STREQ(LocaleUtil::LCIDToLocaleName(lcid), "en-US") << lcid;
        EXPECT_STREQ(LCIDUtil::LCIDToLocaleName(lcid), "en-US") << lcid;
        EXPECT_STREQ(LocaleUtil::LCIDToThreeLetterISOLanguageName(lcid), "eng") << lcid;
    }
    // The answer for an empty name depends on the machine, so it is read here and used as the
    // expected value for the unknown names.
    const unsigned long userDefault = LocaleUtil::LocaleNameToLCID(QString());
    const QString names[] = {QStringLiteral("xx-XX"), QString(QChar(0xD800)), QStringLiteral("-"), Million("a"),
                             QStringLiteral("en-US").append(QChar(0xDC00))};
    for (const QString& name : names) {
        EXPECT_EQ(LocaleUtil::LocaleNameToLCID(name), userDefault) << name.size();
        EXPECT_STREQ(LocaleUtil::LocaleNameToThreeLetterISOLanguageName(name), "eng") << name.size();
        (void)LocaleUtil::LocaleNameToQtLocaleName(name);
    }
    // An empty name stays empty here, while LocaleNameToLCID turns it into a default.
    EXPECT_EQ(LocaleUtil::LocaleNameToQtLocaleName(QString()), QString());
    EXPECT_FALSE(LocaleUtil::GetCurrentSystemLocale().isEmpty());
}

TEST(BadInputLocale, TranslationFileHelpersGiveEmptyOrUnchangedAnswers)
{
    // No module, no such file, any folder: no path.
    const QString modules[] = {QString(), QStringLiteral("NoSuchModule"), Million("m"), QString(QChar(0xD800))};
    for (const QString& module : modules) {
        EXPECT_TRUE(LocaleUtil::ResolveTranslatorFile(module, QString(), QStringLiteral("en-US"), QString()).isEmpty());
        EXPECT_TRUE(LocaleUtil::ResolveTranslatorFile(module, QStringLiteral("x.qm"), Million("l"),
                                                      QStringLiteral("/no/such/folder"))
                        .isEmpty());
    }
    // A path that is no link comes back as it was.
    for (const QString& path : {QString(), QStringLiteral("/no/such/file"), Million("p"), QString(QChar(0xDFFF))})
        EXPECT_EQ(LocaleUtil::GetSymbolicLinkTarget(path), path) << path.size();
    // An empty translator leaves the text untranslated.
    QTranslator empty;
    EXPECT_EQ(LocaleUtil::Translate(empty, QString(), QStringLiteral("meter")), QStringLiteral("meter"));
    EXPECT_EQ(LocaleUtil::Translate(empty, Million("c"), QString()), QString());
}

TEST(BadInputStrings, WideConversionsOfNullShortAndStrangeTexts)
{
    EXPECT_TRUE(StringUtil::WcharToQString(nullptr).isEmpty());
    EXPECT_TRUE(StringUtil::WcharToQString(nullptr, 5).isEmpty());
    EXPECT_TRUE(StringUtil::WcharToQString(nullptr, -1).isEmpty());
    // Length 0 means no characters even though the text has some, while -1 below means read up to
    // the terminator.
    EXPECT_TRUE(StringUtil::WcharToQString(ExactCopy(L"abc").get(), 0).isEmpty());
    EXPECT_EQ(StringUtil::WcharToQString(ExactCopy(L"abc").get(), -1), QStringLiteral("abc"));
    // Unpaired surrogates pass through; an element above 0xFFFF is its code point.
    EXPECT_EQ(StringUtil::WcharToQString(ExactCopy(L"\xD800").get()), QString(QChar(0xD800)));
    // With a 32-bit wchar_t this is a single element, but a QString holds it as two UTF-16 units,
    // so the expected value is built with fromUcs4 and not from one QChar.
    const wchar_t astral[] = {static_cast<wchar_t>(0x1F600), 0};
    EXPECT_EQ(StringUtil::WcharToQString(astral), QString::fromUcs4(U"\U0001F600"));
    // This lies above 0x10FFFF, the last Unicode code point. What replaces it is left open; the
    // result just may not be empty.
    const wchar_t noCodePoint[] = {static_cast<wchar_t>(0x7FFFFFFF), L'x', 0};
    EXPECT_FALSE(StringUtil::WcharToQString(noCodePoint).isEmpty());
    EXPECT_EQ(StringUtil::WcharToQString(Million("a").toStdWString().c_str()).size(), 1000000);

    const QString source = QStringLiteral("en-US");
    const struct {
        int capacity;
        int result;
        const wchar_t* written;
    } cases[] = {{6, 5, L"en-US"}, {5, 4, L"en-U"}, {1, 0, L""}, {-1, 5, L"en-US"}, {-7, 5, L"en-US"},
                 {INT_MIN, 5, L"en-US"}, {INT_MAX, 5, L"en-US"}};
    // The text is checked before QStringToWchar2 writes to the same buffer, so it is the first
    // call's output that is compared.
    for (const auto& c : cases) {
        // Small positive capacities get a buffer of just that size. The others get 6 elements,
        // five characters and the terminator, so with INT_MAX the conversion may write only what
        // the text needs and must not fill up to the capacity.
        MarkedBuffer buffer(c.capacity > 0 && c.capacity < 100 ? static_cast<unsigned int>(c.capacity) : 6u);
        EXPECT_EQ(StringUtil::QStringToWchar(source, buffer.get(), c.capacity), c.result) << c.capacity;
        EXPECT_EQ(buffer.Text(), c.written) << c.capacity;
        EXPECT_EQ(StringUtil::QStringToWchar2(source, buffer.get(), c.capacity), buffer.get()) << c.capacity;
    }
    MarkedBuffer zero(0);
    EXPECT_EQ(StringUtil::QStringToWchar(source, zero.get(), 0), 0);
    EXPECT_TRUE(zero.Untouched());
    // A null target returns the full length 5, not one cut to the capacity 3; QStringToWchar2
    // returns its target pointer, so it gives null.
    EXPECT_EQ(StringUtil::QStringToWchar(source, nullptr, 3), 5);
    EXPECT_EQ(StringUtil::QStringToWchar2(source, nullptr, 3), nullptr);
    MarkedBuffer emptySource(4);
    EXPECT_EQ(StringUtil::QStringToWchar(QString(), emptySource.get(), 4), 0);
    // An empty source still writes the terminator, and that is the one element counted.
    EXPECT_EQ(emptySource.Written(), 1u);
}

TEST(BadInputStrings, ComparisonAndNameLookUpsLeaveOutValuesOnFailure)
{
    // An empty text on either side compares as 0, so a result of 0 does not prove that the two
    // texts are equal.
    EXPECT_EQ(StringUtil::LocaleAwareCompare(QString(), QStringLiteral("a")), 0);
    EXPECT_EQ(StringUtil::LocaleAwareCompare(QStringLiteral("a"), QString()), 0);
    (void)StringUtil::LocaleAwareCompare(QString(QChar(0xD800)), Million("b"));

    EXPECT_TRUE(StringUtil::GetGlobalName(static_cast<NumberFormat>(7)).isEmpty());
    for (int id : kOutOfRangeIds)
        EXPECT_TRUE(StringUtil::GetUnitGlobalName(id).isEmpty()) << std::hex << id;

    const QString names[] = {QString(), QStringLiteral("NoSuchName"), QString(QChar(0xDC00)), Million("Z"),
                             QStringLiteral("meter"), QStringLiteral("Length ")};
    for (const QString& name : names) {
        // Each out value starts with a recognisable value, set afresh for every name, so a failed
        // look-up that wrote to it shows up in the comparisons below.
        NumberFormat format = eNFFraction;
        ndp::IDesignPropertyUnits::teGroup group = ndp::IDesignPropertyUnits::eGroupTime;
        UnitSymbol symbol = 0x7777;
        ndp::IDesignPropertyUnits::teType type = ndp::IDesignPropertyUnits::eTypeHour;
        EXPECT_EQ(StringUtil::GetNumberFormatId(name, format), eEFailed) << name.size();
        EXPECT_EQ(StringUtil::GetUnitGroup(name, group), eEFailed) << name.size();
        EXPECT_EQ(StringUtil::GetUnitSymbol(name, symbol), eEFailed) << name.size();
        EXPECT_EQ(StringUtil::GetUnitType(name, type), eEFailed) << name.size();
        EXPECT_EQ(format, eNFFraction);
        EXPECT_EQ(group, ndp::IDesignPropertyUnits::eGroupTime);
        EXPECT_EQ(symbol, 0x7777);
        EXPECT_EQ(type, ndp::IDesignPropertyUnits::eTypeHour);
    }
}

TEST(BadInputCoreUnits, CatalogueQueriesOfUnknownIdsAnswerNothing)
{
    const UnitsConfig* config = UnitsConfig::GetInstance();
    ASSERT_NE(config, nullptr);
    for (int id : kOutOfRangeIds) {
        EXPECT_EQ(config->FindConverter(id), nullptr) << std::hex << id;
        // A null array asks for the count alone, which is 0 for an unknown group.
        EXPECT_EQ(config->GetUnitTypes(id, nullptr), 0) << std::hex << id;
        EXPECT_TRUE(config->GetGlobalName(id).empty()) << std::hex << id;
        unsigned int length = 99;
        EXPECT_EQ(UnitsUtilities::GetGlobalNameLength(id, length), eEFailed) << std::hex << id;
        MarkedBuffer buffer(8);
        EXPECT_EQ(UnitsUtilities::GetGlobalName(id, buffer.get(), 8), eEFailed) << std::hex << id;
    }
    // A unit with no symbols has an empty list; a strange tag has no group.
    EXPECT_EQ(config->GetUnitSymbols(0, nullptr), 0);
    EXPECT_EQ(config->FindUnitGroup(DimensionTag(INT_MAX, INT_MIN, 7, -7, 1, 1, 1)), 0);
    const DimensionTag tag(1, 2, 3, 4, 5, 6, 7);
    // The valid indices are 0 to 6, and -1 and 7 lie just outside. The tag's exponents are all
    // non-zero, so a 0 cannot be one of them read by mistake.
    for (int k : {-1, 7, INT_MIN, INT_MAX})
        EXPECT_EQ(tag[k], 0) << k;

    // The global-name buffer getters: null, 0, the length and one more.
    unsigned int length = 0;
    ASSERT_EQ(UnitsUtilities::GetGlobalNameLength(0x2000, length), eEOk);
    // Keeps length - 1 above zero, so the short buffer below is a different case from the empty
    // one.
    ASSERT_GT(length, 1u);
    // Here a null buffer is a failure and not a length query as in the manager's getters; the
    // length has its own function.
    EXPECT_EQ(UnitsUtilities::GetGlobalName(0x2000, nullptr, length), eEFailed);
    MarkedBuffer zero(0);
    EXPECT_EQ(UnitsUtilities::GetGlobalName(0x2000, zero.get(), 0), eEFailed);
    EXPECT_TRUE(zero.Untouched());
    MarkedBuffer small(length - 1);
    // One element too few is refused outright, where the manager's getters would cut the text. The
    // reported length is itself a sufficient capacity, as the next call shows.
    EXPECT_EQ(UnitsUtilities::GetGlobalName(0x2000, small.get(), length - 1), eEFailed);
    MarkedBuffer fits(length);
    EXPECT_EQ(UnitsUtilities::GetGlobalName(0x2000, fits.get(), length), eEOk);
    EXPECT_EQ(fits.Text(), L"Length");
    // The cast selects the overload for number formats; a plain 7 would be taken as a unit id.
    EXPECT_EQ(UnitsUtilities::GetGlobalNameLength(static_cast<NumberFormat>(7), length), eEFailed);
    MarkedBuffer format(16);
    EXPECT_EQ(UnitsUtilities::GetGlobalName(static_cast<NumberFormat>(7), format.get(), 16), eEFailed);

    // Look-ups by name: null, empty, unknown, case and stray characters.
    const std::wstring million = MillionOf(L"L");
    // "Length" is the real name of 0x2000, so "length" and "Length " show that look-ups heed case
    // and do not trim spaces.
    const wchar_t* names[] = {nullptr, L"", L"length", L"Length ", L"\xD800", million.c_str()};
    for (const wchar_t* name : names) {
        ndp::IDesignPropertyUnits::teGroup group = ndp::IDesignPropertyUnits::eGroupTime;
        ndp::IDesignPropertyUnits::teType type = ndp::IDesignPropertyUnits::eTypeHour;
        UnitSymbol symbol = 0x7777;
        NumberFormat numberFormat = eNFFraction;
        EXPECT_EQ(UnitsUtilities::GetUnitGroup(name, group), eEFailed);
        EXPECT_EQ(UnitsUtilities::GetUnitType(name, type), eEFailed);
        EXPECT_EQ(UnitsUtilities::GetUnitSymbol(name, symbol), eEFailed);
        EXPECT_EQ(UnitsUtilities::GetNumericFormat(name, numberFormat), eEFailed);
        EXPECT_EQ(group, ndp::IDesignPropertyUnits::eGroupTime);
        EXPECT_EQ(type, ndp::IDesignPropertyUnits::eTypeHour);
        EXPECT_EQ(symbol, 0x7777);
        EXPECT_EQ(numberFormat, eNFFraction);
    }
}
