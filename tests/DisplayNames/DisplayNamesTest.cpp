// Display names of groups, unit types, numeric formats and symbols, read
// from the build's translations of en-US, de-DE and fr-FR and from small
// fixture translations; the locale fallback and the alternate spellings.
#include "Units/NvUnitsDisplayNames.h"
#include "Units/UnitsNameTables.h"

#include "NvUnitsManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>

using namespace norvel::platform::core::units;

namespace {

const QString kFixtureDir = QStringLiteral(NV_TEST_FIXTURE_DIR);

std::wstring Wide(const QString& text)
{
    return text.toStdWString();
}

QString ManagerLocale()
{
    wchar_t buffer[64] = {};
    const int n = UnitsManager::GetInstance()->GetCurrentLocale(buffer, 64);
    return QString::fromWCharArray(buffer, n);
}

// Sets the manager's locale and translator files path for one test and puts
// back the defaults the other tests expect (en-US, no path).
class ManagerState {
public:
    ManagerState(const QString& locale, const QString& path)
    {
        UnitsManager* manager = UnitsManager::GetInstance();
        manager->SetCurrentLocale(Wide(locale).c_str());
        manager->SetTranslatorFilesPath(Wide(path).c_str());
    }
    ~ManagerState()
    {
        UnitsManager* manager = UnitsManager::GetInstance();
        manager->SetCurrentLocale(L"en-US");
        manager->SetTranslatorFilesPath(L"");
    }
    ManagerState(const ManagerState&) = delete;
    ManagerState& operator=(const ManagerState&) = delete;
};

class DisplayNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UnitsManager* manager = UnitsManager::GetInstance();
        manager->SetCurrentLocale(L"en-US");
        manager->SetTranslatorFilesPath(L"");
    }
};

struct NameCase {
    const char* locale;
    int groupId;
    const char* group;
    int typeId;
    const char* type;
    NumberFormat format;
    const char* formatName;
};

// The real files are found next to the executable, in its locale folders.
TEST_F(DisplayNamesTest, NamesOfGroupsTypesAndFormatsInEachLocale)
{
    const NameCase cases[] = {
        {"en-US", 0x2000, "Length", 0x2001, "meter", eNFFixedPoint, "Fixed Point"},
        {"en-US", 0x49000, "Specific Heat of Vaporization", 0x30001, "meter per second squared", eNFExponential, "Exponential"},
        {"en-US", 0x8000, "Angle", 0x2036, "mil (Sweden and Norway)", eNFExponentialLower, "exponential"},
        {"de-DE", 0x2000, "Länge", 0x2001, "Meter", eNFFixedPoint, "Festkomma"},
        {"de-DE", 0x2C000, "Zeit", 0x2C017, "Stunde", eNFExponential, "Exponentiell"},
        {"de-DE", 0x49000, "Spezifische Verdampfungswärme", 0x28009, "Kilometer pro Stunde", eNFExponentialLower, "exponentiell"},
        {"de-DE", 0x3000, "Fläche", 0x3001, "Quadratmeter", eNFNumber, "Zahl"},
        {"fr-FR", 0x2000, "Longueur", 0x2017, "pied", eNFFixedPoint, "Virgule fixe"},
        {"fr-FR", 0x2C000, "Temps", 0x2C017, "heure", eNFGeneral, "Général"},
        {"fr-FR", 0x4000, "Volume", 0x4018, "mètre cube", eNFGeneralLower, "général"},
        {"fr-FR", 0x5000, "Masse", 0x5001, "kilogramme", eNFFraction, "Fraction"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.group);
        UnitsDisplayNames names(QString::fromLatin1(c.locale));
        EXPECT_EQ(names.GetLocale(), QString::fromLatin1(c.locale));
        EXPECT_EQ(names.GetUnitGroupName(c.groupId), QString::fromUtf8(c.group));
        EXPECT_EQ(names.GetUnitTypeName(c.typeId), QString::fromUtf8(c.type));
        EXPECT_EQ(names.GetNumberFormatName(c.format), QString::fromUtf8(c.formatName));
    }
}

struct SymbolCase {
    const char* locale;
    int symbolId;
    const char* text;
};

TEST_F(DisplayNamesTest, SymbolTextsOfKeysAndOfTypeNames)
{
    const SymbolCase cases[] = {
        {"en-US", 0x202001, "m"},
        {"en-US", 0x230001, "m/s²"},
        {"en-US", 0x430001, "㎨"},
        {"en-US", 0x302016, "\""},
        {"en-US", 0x22A002, "°C"},
        {"en-US", 0x42A002, "℃"},
        {"en-US", 0x211001, "kg/m³"}, // the key reads eSkmPerm3: the text follows the unit
        {"en-US", 0x22C016, "min"},
        {"en-US", 0x20200F, "µm"},
        // kind 1: the unit type's name
        {"en-US", 0x102001, "meter"},
        {"en-US", 0x302036, "mil (Sweden and Norway)"},
        {"en-US", 0x130003, "survey foot per second squared"},
        {"de-DE", 0x202001, "m"},
        {"de-DE", 0x102001, "Meter"},
        {"de-DE", 0x12C017, "Stunde"},
        {"fr-FR", 0x202016, "po"},
        {"fr-FR", 0x202017, "pi"},
        {"fr-FR", 0x229001, "o"},
        {"fr-FR", 0x102017, "pied"},
    };
    for (const SymbolCase& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.symbolId));
        UnitsDisplayNames names(QString::fromLatin1(c.locale));
        EXPECT_EQ(names.GetUnitSymbolText(c.symbolId), QString::fromUtf8(c.text));
    }
}

// A caller that gathers many texts appends them: each must be the text
// asked for alone, up to its first zero, whether it comes from the locale's
// own file, the English one or the key, and before as well as after a file's
// answers for a whole table are worked out (after the first few texts).
TEST_F(DisplayNamesTest, AppendedSymbolTextsAreTheTextsAskedAlone)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    struct Files {
        const char* locale;
        QString path; // the manager's translator files path; empty for the shipped files
    };
    const Files cases[] = {
        {"en-US", QString()},
        {"de-DE", QString()},
        {"fr-FR", QString()},
        {"xx-PART", QString()}, // a partial translation: English texts for the rest
        {"qq-QQ", empty.path()}, // no files: keys and English names
    };
    for (const Files& c : cases) {
        SCOPED_TRACE(c.locale);
        ManagerState state(QString::fromLatin1(c.locale), c.path);
        UnitsDisplayNames names(QString::fromLatin1(c.locale));
        std::u16string pool;
        int compared = 0;
        for (const UnitSymbolKeyEntry* e = UnitsNameTables::UnitSymbols(); e->id != 0; ++e) {
            const std::size_t start = pool.size();
            names.AppendUnitSymbolText(e->id, pool);
            const QString alone = names.GetUnitSymbolText(e->id);
            const qsizetype zero = alone.indexOf(QChar(0));
            const QString expected = zero < 0 ? alone : alone.left(zero);
            const QString appended =
                QString(reinterpret_cast<const QChar*>(pool.data() + start), qsizetype(pool.size() - start));
            EXPECT_EQ(appended, expected) << std::hex << e->id;
            ++compared;
        }
        EXPECT_EQ(compared, UnitsNameTables::kUnitSymbolCount);
        // An id outside the tables appends nothing.
        const std::size_t size = pool.size();
        names.AppendUnitSymbolText(0x7FFFFFF, pool);
        EXPECT_EQ(pool.size(), size);
    }
}

TEST_F(DisplayNamesTest, UnknownIdsGiveEmptyNames)
{
    UnitsDisplayNames names(QStringLiteral("en-US"));
    EXPECT_EQ(names.GetUnitGroupName(0x4A000), QString()); // there is no group 74
    EXPECT_EQ(names.GetUnitGroupName(0), QString());
    EXPECT_EQ(names.GetUnitGroupName(0x2001), QString()); // a unit type is no group
    EXPECT_EQ(names.GetUnitTypeName(0x2000), QString());
    EXPECT_EQ(names.GetUnitTypeName(0x2043), QString()); // Length has 66 unit types
    EXPECT_EQ(names.GetUnitTypeName(0x102001), QString()); // a symbol is no unit type
    EXPECT_EQ(names.GetNumberFormatName(static_cast<NumberFormat>(7)), QString());
    EXPECT_EQ(names.GetNumberFormatName(static_cast<NumberFormat>(-1)), QString());
    EXPECT_EQ(names.GetUnitSymbolText(0), QString());
    EXPECT_EQ(names.GetUnitSymbolText(0x2001), QString());
    EXPECT_EQ(names.GetUnitSymbolText(0x230003), QString()); // only variant 1 exists
    EXPECT_EQ(names.GetUnitSymbolText(0xB02016), QString()); // inch has 10 variants
    EXPECT_EQ(names.GetUnitSymbolText(-1), QString());
}

TEST_F(DisplayNamesTest, NullOrEmptyLocaleTakesTheManagersLocale)
{
    ManagerState state(QStringLiteral("de-DE"), QString());
    UnitsDisplayNames fromNull(static_cast<const wchar_t*>(nullptr));
    UnitsDisplayNames fromEmptyWide(L"");
    UnitsDisplayNames fromEmptyString{QString()};
    for (const UnitsDisplayNames* names : {&fromNull, &fromEmptyWide, &fromEmptyString}) {
        EXPECT_EQ(names->GetLocale(), QStringLiteral("de-DE"));
        EXPECT_EQ(names->GetUnitGroupName(0x2000), QStringLiteral("Länge"));
    }
    UnitsDisplayNames wide(L"fr-FR");
    EXPECT_EQ(wide.GetLocale(), QStringLiteral("fr-FR"));
    EXPECT_EQ(wide.GetUnitGroupName(0x2000), QStringLiteral("Longueur"));
}

// A manager locale of ten or more characters is taken whole, not cut to a
// name that no locale has. (A host folder answers for any locale, so the
// name is kept rather than falling back to a shipped one.)
TEST_F(DisplayNamesTest, LongManagerLocaleIsTakenWhole)
{
    for (const QString& locale : {QStringLiteral("az-Latn-AZ"), QStringLiteral("sr-Cyrl-CS"),
                                  QStringLiteral("uz-Cyrl-UZ")}) {
        SCOPED_TRACE(locale.toStdString());
        ManagerState state(locale, kFixtureDir + QStringLiteral("/gap"));
        ASSERT_EQ(ManagerLocale(), locale);
        UnitsDisplayNames fromNull(static_cast<const wchar_t*>(nullptr));
        UnitsDisplayNames fromEmpty{QString()};
        EXPECT_EQ(fromNull.GetLocale(), locale);
        EXPECT_EQ(fromEmpty.GetLocale(), locale);
        EXPECT_EQ(fromNull.GetRequestedLocale(), locale);
        EXPECT_EQ(fromNull.GetUnitGroupName(0x2000), QStringLiteral("fixture length"));
    }
}

struct FallbackCase {
    const char* requested;
    const char* donor;
    const char* group;  // the donor's name of Length
    const char* symbol; // the donor's text of the foot (0x202017)
};

// A locale without files of its own takes those of the nearest shipped
// locale of its language, else en-US, whatever the manager's locale is, and
// then uses all three files of that locale and keys its data by it.
TEST_F(DisplayNamesTest, LocaleWithoutFilesTakesTheNearestShippedLocale)
{
    ManagerState state(QStringLiteral("de-DE"), QString());
    const FallbackCase cases[] = {
        {"en-GB", "en-US", "Length", "ft"},       {"en-AU", "en-US", "Length", "ft"},
        {"en-IN", "en-US", "Length", "ft"},       {"de-AT", "de-DE", "Länge", "ft"},
        {"de-CH", "de-DE", "Länge", "ft"},        {"fr-CA", "fr-FR", "Longueur", "pi"},
        {"fr-BE", "fr-FR", "Longueur", "pi"},     {"fr", "fr-FR", "Longueur", "pi"},
        {"fr_CH", "fr-FR", "Longueur", "pi"},     {"es-MX", "es-ES", "Longitud", "ft"},
        {"pt-PT", "pt-BR", "Comprimento", "ft"},  {"zh-SG", "zh-CN", "长度", "ft"},
        {"zh-HK", "zh-TW", "長度", "ft"},          {"zh-Hant-MO", "zh-TW", "長度", "ft"},
        {"zh", "zh-CN", "长度", "ft"},             {"nl-NL", "en-US", "Length", "ft"},
        {"xx", "en-US", "Length", "ft"},
    };
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.requested);
        const QString requested = QString::fromLatin1(c.requested);
        UnitsDisplayNames names(requested);
        EXPECT_EQ(names.GetLocale(), QString::fromLatin1(c.donor));
        EXPECT_EQ(names.GetRequestedLocale(), requested);
        EXPECT_EQ(names.GetUnitGroupName(0x2000), QString::fromUtf8(c.group));
        EXPECT_EQ(names.GetUnitSymbolText(0x202017), QString::fromUtf8(c.symbol));
        EXPECT_TRUE(UnitsDisplayNames::GetAlternateParseSymbols(requested, 0x202017).isEmpty());
        EXPECT_FALSE(UnitsDisplayNames::GetAlternateParseSymbols(names.GetLocale(), 0x202017).isEmpty());
    }
}

// A text that a locale's own files lack is the en-US text, never its key.
TEST_F(DisplayNamesTest, TextsMissingFromATranslationAreTheEnglishOnes)
{
    UnitsDisplayNames names(QStringLiteral("xx-PART"));
    ASSERT_EQ(names.GetLocale(), QStringLiteral("xx-PART"));
    EXPECT_EQ(names.GetUnitGroupName(0x2000), QStringLiteral("partial length"));
    EXPECT_EQ(names.GetUnitGroupName(0x3000), QStringLiteral("Area"));
    EXPECT_EQ(names.GetUnitSymbolText(0x202001), QStringLiteral("partial-m"));
    EXPECT_EQ(names.GetUnitSymbolText(0x230001), QStringLiteral("m/s²"));
    EXPECT_EQ(names.GetUnitSymbolText(0x202017), QStringLiteral("ft"));
}

TEST_F(DisplayNamesTest, MissingFilesShowEnglishNamesAndKeys)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    ManagerState state(QStringLiteral("qq-QQ"), empty.path());
    UnitsDisplayNames names(QStringLiteral("qq-QQ"));
    EXPECT_EQ(names.GetLocale(), QStringLiteral("qq-QQ"));
    EXPECT_EQ(names.GetUnitGroupName(0x2000), QStringLiteral("Length"));
    EXPECT_EQ(names.GetUnitTypeName(0x2C017), QStringLiteral("hour"));
    EXPECT_EQ(names.GetNumberFormatName(eNFNumber), QStringLiteral("Number"));
    EXPECT_EQ(names.GetUnitSymbolText(0x230001), QStringLiteral("eSmPers2"));
    EXPECT_EQ(names.GetUnitSymbolText(0x130001), QStringLiteral("meter per second squared"));
    EXPECT_TRUE(UnitsDisplayNames::GetAlternateParseSymbols(QStringLiteral("qq-QQ"), 0x202001).isEmpty());
}

// Alternate keys are numbered 1 to 10; a gap does not end the list, key 11
// is never read, and another group's context is not this symbol's.
TEST_F(DisplayNamesTest, AlternatesKeepTheirOrderAcrossGaps)
{
    ManagerState state(QStringLiteral("en-US"), kFixtureDir + QStringLiteral("/gap"));
    UnitsDisplayNames names(QStringLiteral("xx-GAP"));
    EXPECT_EQ(names.GetLocale(), QStringLiteral("xx-GAP"));
    EXPECT_EQ(UnitsDisplayNames::GetAlternateParseSymbols(QStringLiteral("xx-GAP"), 0x202001),
              QStringList({QStringLiteral("m-one"), QStringLiteral("m-three")}));
    EXPECT_EQ(UnitsDisplayNames::GetAlternateParseSymbols(QStringLiteral("xx-GAP"), 0x202009),
              QStringList({QStringLiteral("km-ten")}));
    EXPECT_TRUE(UnitsDisplayNames::GetAlternateParseSymbols(QStringLiteral("xx-GAP"), 0x203001).isEmpty());
    // The fixture's own texts, and English where it has none.
    EXPECT_EQ(names.GetUnitGroupName(0x2000), QStringLiteral("fixture length"));
    EXPECT_EQ(names.GetUnitGroupName(0x3000), QStringLiteral("Area"));
    EXPECT_EQ(names.GetUnitSymbolText(0x202001), QStringLiteral("fixture-m"));
    EXPECT_EQ(names.GetUnitSymbolText(0x102001), QStringLiteral("fixture meter"));
    EXPECT_EQ(names.GetUnitSymbolText(0x202009), QStringLiteral("eSkm"));
}

// Alternates are collected once per exact locale name: letter case makes a
// second entry, and later files do not change a collected locale.
TEST_F(DisplayNamesTest, AlternatesAreCachedPerExactLocaleName)
{
    UnitsDisplayNames lower(QStringLiteral("en-US"));
    const QStringList& before = UnitsDisplayNames::GetAlternateParseSymbols(QStringLiteral("en-US"), 0x202001);
    EXPECT_TRUE(before.contains(QStringLiteral("metre")));
    {
        ManagerState state(QStringLiteral("en-US"), kFixtureDir + QStringLiteral("/gap"));
        UnitsDisplayNames upper(QStringLiteral("EN-US"));
        UnitsDisplayNames again(QStringLiteral("en-US"));
        EXPECT_EQ(UnitsDisplayNames::GetAlternateParseSymbols(QStringLiteral("EN-US"), 0x202001),
                  QStringList({QStringLiteral("m-one"), QStringLiteral("m-three")}));
        // The translators of the new object come from the fixture, the
        // alternates of en-US stay those collected first.
        EXPECT_EQ(again.GetUnitGroupName(0x2000), QStringLiteral("fixture length"));
        EXPECT_TRUE(UnitsDisplayNames::GetAlternateParseSymbols(QStringLiteral("en-US"), 0x202001)
                        .contains(QStringLiteral("metre")));
    }
    // The list is one object for the library's lifetime.
    EXPECT_EQ(&before, &UnitsDisplayNames::GetAlternateParseSymbols(QStringLiteral("en-US"), 0x202001));
    EXPECT_TRUE(UnitsDisplayNames::GetAlternateParseSymbols(QStringLiteral("en-us"), 0x202001).isEmpty());
    EXPECT_TRUE(UnitsDisplayNames::GetAlternateParseSymbols(QStringLiteral("en-US"), 0x2001).isEmpty());
}

struct AlternateCase {
    const char* locale;
    int symbolId;
    const char* spelling;
};

TEST_F(DisplayNamesTest, AlternateSpellingsOfEachLocale)
{
    const AlternateCase cases[] = {
        {"en-US", 0x22C001, "secs"}, {"en-US", 0x22C001, "seconds"}, {"en-US", 0x202016, "in."},
        {"en-US", 0x202017, "feet"}, {"en-US", 0x22C017, "hrs"}, {"en-US", 0x22800A, "mi/hr"},
        {"en-US", 0x20200F, "μm"}, {"en-US", 0x20200F, "um"}, {"en-US", 0x226001, "ohm"},
        {"en-US", 0x226001, "\u2126"}, {"en-US", 0x204001, "l"},
        {"de-DE", 0x202017, "Fuß"}, {"de-DE", 0x202016, "Zoll"}, {"de-DE", 0x22C017, "Stunde"},
        {"de-DE", 0x202001, "Meter"}, {"de-DE", 0x22C017, "hours"},
        {"fr-FR", 0x202001, "mètre"}, {"fr-FR", 0x202017, "pied"}, {"fr-FR", 0x202016, "pouce"},
        {"fr-FR", 0x22C017, "heure"}, {"fr-FR", 0x202016, "in"}, {"fr-FR", 0x202017, "ft"},
    };
    for (const AlternateCase& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.spelling);
        UnitsDisplayNames names(QString::fromLatin1(c.locale));
        EXPECT_TRUE(UnitsDisplayNames::GetAlternateParseSymbols(names.GetLocale(), c.symbolId)
                        .contains(QString::fromUtf8(c.spelling)));
    }
}

// Without a units translator the application's translators answer; a
// loaded translator that lacks a text answers with the source text.
TEST_F(DisplayNamesTest, ApplicationTranslatorsAnswerOnlyForEmptyTranslators)
{
    QTranslator application;
    ASSERT_TRUE(application.load(kFixtureDir + QStringLiteral("/app/NvTestApplication.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&application));
    {
        QTemporaryDir empty;
        ManagerState state(QStringLiteral("xx-APP"), empty.path());
        UnitsDisplayNames none(QStringLiteral("xx-APP"));
        EXPECT_EQ(none.GetUnitGroupName(0x3000), QStringLiteral("application area"));
        EXPECT_EQ(none.GetUnitSymbolText(0x230001), QStringLiteral("application m/s²"));
    }
    {
        ManagerState state(QStringLiteral("en-US"), kFixtureDir + QStringLiteral("/unitsonly"));
        UnitsDisplayNames unitsOnly(QStringLiteral("xx-UNITS"));
        EXPECT_EQ(unitsOnly.GetLocale(), QStringLiteral("xx-UNITS"));
        EXPECT_EQ(unitsOnly.GetUnitGroupName(0x2000), QStringLiteral("units-only length"));
        EXPECT_EQ(unitsOnly.GetUnitGroupName(0x3000), QStringLiteral("Area"));
        // The symbols file is missing, so its empty translator defers.
        EXPECT_EQ(unitsOnly.GetUnitSymbolText(0x230001), QStringLiteral("application m/s²"));
    }
    QCoreApplication::removeTranslator(&application);
}

} // namespace
