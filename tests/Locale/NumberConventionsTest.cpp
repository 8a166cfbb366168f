// The number conventions table: one row for each locale of the locale
// table, CLDR's figures for the locales people notice first, and the
// look-up of names the table lacks.
#include "Common/LocaleTable.h"
#include "Common/NumberConventions.h"

#include <gtest/gtest.h>

#include <string>

using namespace norvel::platform::core::locale;

namespace {

// Compares the conventions table with the locale table row by row, then looks rows up by name
// through FindNumberConventions, which gives a row or null. Texts go through this helper before
// they are compared: it turns a null pointer, as in the nativeDigits of a locale without any, into
// "(none)", so that absent and present texts can be compared like any others.
std::u16string Text(const char16_t* text)
{
    return text ? std::u16string(text) : std::u16string(u"(none)");
}

TEST(NumberConventionsTest, OneRowForEachLocaleOfTheLocaleTable)
{
    // Asserted, since the loop uses one index for both tables and would read past the end of a
    // shorter one.
    ASSERT_EQ(NumberConventionsSize(), LocaleTableSize());
    for (int i = 0; i < LocaleTableSize(); ++i) {
        const NumberConventions& row = NumberConventionsEntries()[i];
        SCOPED_TRACE(row.locale);
        EXPECT_STREQ(row.locale, LocaleTableEntries()[i].name);
        EXPECT_FALSE(Text(row.decimalSeparator).empty());
        // With equal separators, a text such as "1,234" could not be read in only one way.
        EXPECT_NE(Text(row.decimalSeparator), Text(row.groupSeparator));
        EXPECT_GE(row.minimumGroupingDigits, 1);
        if (row.nativeDigits) {
            // One UTF-16 unit for each digit from 0 to 9; digits that need surrogate pairs would
            // make 20 and fail.
            EXPECT_EQ(Text(row.nativeDigits).size(), 10u);
        }
    }
}

// The name asked for and the name of the row found are kept apart, because a look-up may end at a
// more general locale.
struct ConventionCase {
    const char* asked;
    const char* row;
    const char16_t* decimal;
    const char16_t* group;
    int primary;
    int secondary;
    int minimumGrouping;
    const char16_t* minus;
    const char16_t* digits;
};

TEST(NumberConventionsTest, LocalesFoundWithTheirConventions)
{
    // Parts are taken off the end until a row matches: de-AT-x-private loses "private" and "x" and
    // ends at de-AT, and es-419 ends at es.
    const ConventionCase cases[] = {
        {"en-US", "en-US", u".", u",", 3, 3, 1, u"-", nullptr},
        {"de-DE", "de-DE", u",", u".", 3, 3, 1, u"-", nullptr},
        {"de-CH", "de-CH", u".", u"\u2019", 3, 3, 1, u"-", nullptr},
        {"fr-FR", "fr-FR", u",", u"\u202F", 3, 3, 1, u"-", nullptr},
        {"es-ES", "es-ES", u",", u".", 3, 3, 2, u"-", nullptr},
        {"pl-PL", "pl-PL", u",", u"\u00A0", 3, 3, 2, u"-", nullptr},
        {"hi-IN", "hi-IN", u".", u",", 3, 2, 1, u"-", nullptr},
        {"fi-FI", "fi-FI", u",", u"\u00A0", 3, 3, 1, u"\u2212", nullptr},
        {"ar-EG", "ar-EG", u"\u066B", u"\u066C", 3, 3, 1, u"\u061C-",
         u"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"},
        // by name ignoring case, "_" as "-", and without a last part the table lacks
        {"DE-de", "de-DE", u",", u".", 3, 3, 1, u"-", nullptr},
        {"fr_CA", "fr-CA", u",", u"\u00A0", 3, 3, 1, u"-", nullptr},
        {"de-AT-x-private", "de-AT", u",", u"\u00A0", 3, 3, 1, u"-", nullptr},
        {"es-419", "es", u",", u".", 3, 3, 2, u"-", nullptr},
    };
    for (const ConventionCase& c : cases) {
        SCOPED_TRACE(c.asked);
        const NumberConventions* row = FindNumberConventions(QString::fromLatin1(c.asked));
        // Asserted because the checks below read through the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->locale, c.row);
        EXPECT_EQ(Text(row->decimalSeparator), Text(c.decimal));
        EXPECT_EQ(Text(row->groupSeparator), Text(c.group));
        EXPECT_EQ(row->primaryGroupSize, c.primary);
        EXPECT_EQ(row->secondaryGroupSize, c.secondary);
        EXPECT_EQ(row->minimumGroupingDigits, c.minimumGrouping);
        EXPECT_EQ(Text(row->minusSign), Text(c.minus));
        EXPECT_EQ(Text(row->nativeDigits), Text(c.digits));
    }
}

TEST(NumberConventionsTest, UnknownLocalesHaveNone)
{
    // Shortening a name does not end in a default: "xx-YY" is reduced to "xx", which has no row
    // either, and the result is null. Callers must check for it.
    for (const char* name : {"", "xx", "xx-YY", "-", "qq_QQ"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FindNumberConventions(QString::fromLatin1(name)), nullptr);
    }
}

} // namespace
