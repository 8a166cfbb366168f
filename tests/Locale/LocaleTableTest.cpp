// The locale table and the conversions among locale names, identifiers,
// three-letter language names and Qt locale names.
#include "Common/LocaleTable.h"
#include "NvLocaleUtil.h"

#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace norvel::platform::core::locale;

namespace {

// Sets LANG (and clears the variables that take precedence) for one test.
class UserLocale {
public:
    // Each value is copied into a std::string before its variable is unset, since the pointer from
    // getenv need not stay valid after the environment changes. A null lang leaves all three
    // variables unset.
    explicit UserLocale(const char* lang)
    {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            m_saved.push_back({name, value ? value : "", value != nullptr});
            ::unsetenv(name);
        }
        if (lang)
            ::setenv("LANG", lang, 1);
    }
    // Puts back what this object found, which may be the setting of another UserLocale. Objects
    // that overlap must therefore end in reverse order of creation, as locals in one scope do.
    ~UserLocale()
    {
        for (const Saved& saved : m_saved) {
            if (saved.present)
                ::setenv(saved.name, saved.value.c_str(), 1);
            else
                ::unsetenv(saved.name);
        }
    }

private:
    struct Saved {
        // Points to a string literal from the constructor's loop, so it needs no copy.
        const char* name;
        std::string value;
        // Tells a variable that was set to nothing from one that was not set, so the first comes
        // back empty and the second stays unset.
        bool present;
    };
    std::vector<Saved> m_saved;
};

} // namespace

TEST(LocaleTable, HoldsDistinctWellFormedEntries)
{
    ASSERT_EQ(LocaleTableSize(), 234);
    // A duplicate would leave the set smaller than the table, so the size checks after the loop
    // prove the entries distinct. Names go in as lower case, because look-ups ignore case and two
    // names differing only in case would clash.
    QSet<QString> names;
    QSet<quint32> ids;
    // Some entries have a two-letter name in the three-letter field, such as "hr" for hr-BA. Their
    // number is checked so that a change to one of them is noticed.
    int twoLetterNames = 0;
    for (int i = 0; i < LocaleTableSize(); ++i) {
        const LocaleEntry& entry = LocaleTableEntries()[i];
        const size_t nameLength = std::strlen(entry.name);
        const size_t threeLength = std::strlen(entry.threeLetterName);
        EXPECT_GE(nameLength, 2u) << i;
        EXPECT_LE(nameLength, 10u) << i;
        EXPECT_TRUE(threeLength == 2 || threeLength == 3) << entry.name;
        twoLetterNames += threeLength == 2;
        names.insert(QString::fromLatin1(entry.name).toLower());
        ids.insert(entry.lcid);
    }
    EXPECT_EQ(names.size(), 234);
    EXPECT_EQ(ids.size(), 234);
    EXPECT_EQ(twoLetterNames, 20);
}

TEST(LocaleTable, KeepsItsOrderAndSpotValues)
{
    struct Case {
        int index;
        const char* name;
        const char* threeLetter;
        quint32 lcid;
    };
    // Rows spread from the first index to the last: an entry added or removed in the middle shifts
    // the later ones, so en-US would no longer be at 57.
    const Case cases[] = {
        {0, "af", "afr", 0x0036},           {13, "arn-CL", "arn", 0x047A}, {27, "bs-Cyrl-BA", "bs", 0x201A},
        {47, "en-029", "eng", 0x2409},      {57, "en-US", "eng", 0x0409},  {109, "hr-BA", "hr", 0x101A},
        {193, "sr", "srp", 0x7C1A},         {194, "sr-Cyrl-BA", "sr", 0x1C1A}, {227, "zh-CHT", "cht", 0x7C04},
        {233, "zu-ZA", "zu", 0x0435},
    };
    for (const Case& c : cases) {
        const LocaleEntry& entry = LocaleTableEntries()[c.index];
        EXPECT_STREQ(entry.name, c.name) << c.index;
        EXPECT_STREQ(entry.threeLetterName, c.threeLetter) << c.index;
        EXPECT_EQ(entry.lcid, c.lcid) << c.index;
    }
}

TEST(LocaleTable, EveryEntryConvertsBothWays)
{
    for (int i = 0; i < LocaleTableSize(); ++i) {
        const LocaleEntry& entry = LocaleTableEntries()[i];
        const QString name = QString::fromLatin1(entry.name);
        // EXPECT_STREQ compares characters, while the EXPECT_EQ on the same call at the end of the
        // loop compares addresses. Returning a copy would pass here and fail there.
        EXPECT_STREQ(LocaleUtil::LCIDToLocaleName(entry.lcid), entry.name);
        EXPECT_STREQ(LCIDUtil::LCIDToLocaleName(entry.lcid), entry.name);
        EXPECT_STREQ(LocaleUtil::LCIDToThreeLetterISOLanguageName(entry.lcid), entry.threeLetterName);
        EXPECT_EQ(LocaleUtil::LocaleNameToLCID(name), entry.lcid) << entry.name;
        // Upper case here and lower case below show that names are found whatever their case.
        EXPECT_EQ(LocaleUtil::LocaleNameToLCID(name.toUpper()), entry.lcid) << entry.name;
        EXPECT_STREQ(LocaleUtil::LocaleNameToThreeLetterISOLanguageName(name.toLower()), entry.threeLetterName);
        // The strings handed out are the table's own, valid for the library's lifetime.
        EXPECT_EQ(LocaleUtil::LCIDToLocaleName(entry.lcid), entry.name);
    }
}

TEST(LocaleConversions, IdentifierToName)
{
    struct Case {
        unsigned long lcid;
        const char* name;
        const char* threeLetter;
    };
    // The last three identifiers have no entry of their own and fall back to en-US and "eng",
    // whatever the size of the number.
    const Case cases[] = {
        {0x0C0A, "es-ES", "esp"}, {0x0004, "zh-CHS", "chs"}, {0x0405, "cs-CZ", "csy"}, {0x0415, "pl-PL", "plk"},
        {0, "en-US", "eng"},      {0x0C00, "en-US", "eng"},  {0xFFFFFFFFul, "en-US", "eng"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(LocaleUtil::LCIDToLocaleName(c.lcid), c.name) << std::hex << c.lcid;
        EXPECT_STREQ(LCIDUtil::LCIDToLocaleName(c.lcid), c.name) << std::hex << c.lcid;
        EXPECT_STREQ(LocaleUtil::LCIDToThreeLetterISOLanguageName(c.lcid), c.threeLetter) << std::hex << c.lcid;
    }
}

TEST(LocaleConversions, NameToIdentifierFallsBackToTheUsersLocale)
{
    // Makes the fallback recognisable: with a German user locale, a name that is not found gives
    // 0x0407, which cannot be mistaken for the en-US default.
    UserLocale german("de_DE.UTF-8");
    struct Case {
        const char* name;
        unsigned long lcid;
    };
    // Apart from case, a name must match exactly. "en_US" with an underscore and "en-US " with a
    // trailing space are not found and give the German identifier, while "en" has an entry of its
    // own, 0x0009.
    const Case cases[] = {
        {"en-US", 0x0409}, {"EN-us", 0x0409}, {"eN-Us", 0x0409}, {"zh-CHS", 0x0004}, {"az-latn-az", 0x042C},
        {"C", 0x0407},     {"c", 0x0407},     {"", 0x0407},      {"xx-YY", 0x0407}, {"en_US", 0x0407},
        {"en-US ", 0x0407}, {"en", 0x0009},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocaleUtil::LocaleNameToLCID(QLatin1String(c.name)), c.lcid) << '"' << c.name << '"';

    // Hides the German setting while both objects live. With no user locale either, a null name
    // ends at en-US, 0x0409.
    UserLocale unset(nullptr);
    EXPECT_EQ(LocaleUtil::LocaleNameToLCID(QString()), 0x0409ul);
}

TEST(LocaleConversions, NameToThreeLetterName)
{
    struct Case {
        const char* name;
        const char* threeLetter;
    };
    // The name depends on the whole entry and not just the language: hr-BA gives "hr" but hr-HR
    // gives "hrv". Names without an entry give "eng".
    const Case cases[] = {
        {"pt-PT", "ptb"}, {"pt-BR", "ptb"}, {"zu-ZA", "zu"}, {"hr-BA", "hr"}, {"hr-HR", "hrv"},
        {"es-mx", "esp"}, {"C", "eng"},     {"", "eng"},     {"xx", "eng"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(LocaleUtil::LocaleNameToThreeLetterISOLanguageName(QLatin1String(c.name)), c.threeLetter)
            << c.name;
}

TEST(LocaleConversions, QtLocaleName)
{
    struct Case {
        const char* name;
        const char* qtName;
    };
    // Hyphens become underscores, and when the first two parts are equal ignoring case only the
    // first is kept, in its own spelling. So de-DE gives "de", pt-BR gives "pt_BR", and "-DE"
    // keeps its empty first part because that differs from "DE".
    const Case cases[] = {
        {"de-DE", "de"},
        {"fr-FR", "fr"},
        {"pt-BR", "pt_BR"},
        {"en-US", "en_US"},
        {"az-Latn-AZ", "az_Latn_AZ"},
        {"de", "de"},
        {"C", "C"},
        {"", ""},
        {"-DE", "_DE"},
        {"de-de", "de"},
        {"DE-de-x", "DE"}, // only the first two parts are compared
        {"de_DE", "de"},
        {"a--b", "a__b"},
        {"-", ""}, // both parts empty, hence equal
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocaleUtil::LocaleNameToQtLocaleName(QLatin1String(c.name)), QLatin1String(c.qtName)) << c.name;
}

TEST(LocaleConversions, CurrentSystemLocale)
{
    struct Case {
        const char* lang;
        const char* expected;
    };
    // The encoding after the dot is dropped and the underscore becomes a hyphen: de_DE.UTF-8 gives
    // de-DE. "C", an unset variable and an unknown locale all give en-US.
    const Case cases[] = {
        {"de_DE.UTF-8", "de-DE"}, {"fr_CA", "fr-CA"}, {"C", "en-US"}, {nullptr, "en-US"}, {"xx_YY", "en-US"},
    };
    for (const Case& c : cases) {
        // Made inside the loop, so each row's setting is undone before the next row saves the
        // environment.
        UserLocale user(c.lang);
        EXPECT_EQ(LocaleUtil::GetCurrentSystemLocale(), QLatin1String(c.expected)) << (c.lang ? c.lang : "(unset)");
    }
}
