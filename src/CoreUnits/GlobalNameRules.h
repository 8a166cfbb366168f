// How global names are derived from the catalogue's English names and keys.
// Kept apart from the index so that the rules are stated (and tested) once.
#pragma once

#include <string>

namespace norvel::platform::core::units {

class GlobalNameRules {
public:
    /// ASCII CamelCase of an English name: apostrophes dropped, a dot between
    /// digits read as "Point", every other run of non-alphanumerics a word
    /// break, each word's first letter capitalised ("foot (Clarke's; Cape)" ->
    /// "FootClarkesCape", "calorie (3.98 degree C)" -> "Calorie3Point98DegreeC").
    static std::string CamelCase(const char* englishName);
    /// Global name of a symbol with a translation key: the key without "eS".
    static std::string FromKey(const std::string& key);
    /// Global name of a symbol that shows its unit type's name.
    static std::string ForTypeNameSymbol(const std::string& typeGlobalName, int variant);
    /// Global name of a numeric format; null for a value that is no format.
    static const char* ForNumberFormat(int format);
};

} // namespace norvel::platform::core::units
