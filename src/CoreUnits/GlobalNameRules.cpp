// Global name derivation for groups, unit types, symbols and numeric formats.
#include "CoreUnits/GlobalNameRules.h"

#include "NvCoreUnits.h"

#include <iterator>

namespace norvel::platform::core::units {

namespace {

// Builds global names as plain ASCII text from English names, keys, type names and format numbers,
// keeping no state between calls.
bool isAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string GlobalNameRules::CamelCase(const char* englishName)
{
    std::string out;
    if (!englishName)
        return out;
    bool wordStart = true;
    for (const char* p = englishName; *p; ++p) {
        const char c = *p;
        // Skipped without starting a new word, so "Clarke's" becomes "Clarkes" and not "ClarkeS".
        if (c == '\'')
            continue;
        // The start check keeps p[-1] inside the string, and p[1] is at worst the closing zero. A
        // dot not between digits falls through to the word break below.
        if (c == '.' && p != englishName && isDigit(p[-1]) && isDigit(p[1])) {
            out += "Point";
            continue;
        }
        if (!isAsciiAlnum(c)) {
            wordStart = true;
            continue;
        }
        if (wordStart && c >= 'a' && c <= 'z')
            out += char(c - 'a' + 'A');
        else
            out += c;
        // A digit also uses up the word start, so a letter right after it keeps its case: "4th"
        // stays "4th".
        wordStart = false;
    }
    return out;
}

std::string GlobalNameRules::FromKey(const std::string& key)
{
    // A key that is just "eS" is returned whole, so stripping never yields an empty name.
    if (key.size() > 2 && key[0] == 'e' && key[1] == 'S')
        return key.substr(2);
    return key;
}

std::string GlobalNameRules::ForTypeNameSymbol(const std::string& typeGlobalName, int variant)
{
    // Variant 1 carries no number: "Length" gives "Length_Name", and variant 2 gives
    // "Length_Name2".
    if (variant == 1)
        return typeGlobalName + "_Name";
    return typeGlobalName + "_Name" + std::to_string(variant);
}

const char* GlobalNameRules::ForNumberFormat(int format)
{
    // Index = NumberFormat value. The two exponent-letter forms differ only in case.
    static const char* const kNames[] = {"Exponential", "exponential", "FixedPoint", "General",
                                         "general",     "Number",      "Fraction"};
    // Stops the build when the table's length no longer matches the last format value.
    static_assert(std::size(kNames) == eNFFraction + 1, "one name per numeric format");
    if (format < 0 || format >= int(std::size(kNames)))
        return nullptr;
    return kNames[format];
}

} // namespace norvel::platform::core::units
