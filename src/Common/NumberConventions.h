// How the people of a locale write numbers (separators, grouping, signs and
// digits), as CLDR says: a table generated from it, read without ICU.
#pragma once

#include <QString>

namespace norvel::platform::core::locale {

struct NumberConventions {
    const char* locale;
    const char16_t* decimalSeparator;
    const char16_t* groupSeparator;
    int primaryGroupSize;   // 0: the locale writes no group separators
    int secondaryGroupSize; // size of every group after the first
    int minimumGroupingDigits;
    const char16_t* minusSign;
    const char16_t* plusSign;
    const char16_t* nativeDigits; // the ten digits, or null for 0 to 9
};

/// The conventions of a locale of the locale table, by name ignoring case
/// ("_" read as "-"); a name the table lacks takes those of the name without
/// its last part ("zh-Hant-MO" those of "zh-Hant", then "zh"). Null when
/// neither is in the table.
const NumberConventions* FindNumberConventions(const QString& locale);

/// The rows, one per locale of the locale table, in its order.
const NumberConventions* NumberConventionsEntries();
int NumberConventionsSize();

} // namespace norvel::platform::core::locale
