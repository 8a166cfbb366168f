// The parse index made when the library is built: for every shipped locale,
// what the first build of that locale in a process makes from its shipped
// translation files (the first parse layer, with the built-in texts, and
// the display texts of every symbol by group), as constant data. Each entry
// is keyed to the files it was made from, by name, size and digest: a
// locale whose loaded files are exactly those uses it, any other (a host's
// own files, a changed or missing file, a locale not shipped) is built from
// its files as before.
#pragma once

#include "Parser/FlatTextTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace norvel::platform::core::units {

class UnitsDisplayNames;

/// A symbol that claims a parse text: a built-in one (group < 0, position
/// its index among the built-ins) or a catalogue symbol by group index and
/// position in its group.
struct ParseClaimant
{
    std::int32_t group = -1;
    std::int32_t position = 0;
    bool operator==(const ParseClaimant& other) const { return group == other.group && position == other.position; }
};

/// The display texts of a group, by position: count texts, the one at p
/// ending at ends[p] in pool (and starting where the one before it ends).
struct ParseIndexTexts
{
    const char16_t* pool = nullptr;
    const std::uint32_t* ends = nullptr;
    std::uint32_t count = 0;

    /// The text at position; empty outside the group.
    std::u16string_view At(int position) const
    {
        if (position < 0 || static_cast<std::uint32_t>(position) >= count)
            return {};
        const std::size_t p = static_cast<std::size_t>(position);
        const std::uint32_t begin = p == 0 ? 0 : ends[p - 1];
        return std::u16string_view(pool + begin, ends[p] - begin);
    }
};

/// Where a group's texts are in its locale's texts and ends: offsets, not
/// pointers, so that the index needs no relocation when the library loads.
struct ParseIndexGroup
{
    std::uint32_t pool = 0; // its first text's start in the locale's texts
    std::uint32_t ends = 0; // its first position in the locale's ends
    std::uint32_t count = 0;
};

/// One translation file a locale's texts were read from.
struct ParseIndexFile
{
    const char* name = nullptr; // its file name, without a folder
    bool present = false;       // false: none was loaded (size and digest 0)
    std::uint64_t size = 0;
    std::uint64_t digest = 0;   // ContentDigest of its bytes
};

/// A text of the first layer that more symbols claim: the claimants
/// [first, first + count) of the index's shared claimants, in the order
/// they were entered, after the one the layer gives it to.
struct ParseIndexShared
{
    std::uint32_t offset = 0; // the text: size code units of the layer's pool
    std::uint32_t size = 0;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// What the index holds for one locale.
struct ParseIndexLocale
{
    const char* locale = nullptr; // the locale whose files were loaded
    const ParseIndexFile* files = nullptr; // units, symbols, alternate spellings
    std::uint32_t fileCount = 0;
    // The plan the texts were placed by: the catalogue's group id at each
    // group index (0 for none).
    const std::int32_t* groupIds = nullptr;
    const ParseIndexGroup* groups = nullptr; // by group index
    std::uint32_t groupCount = 0;
    const char16_t* texts = nullptr;      // every group's texts, one after another
    const std::uint32_t* ends = nullptr;  // every group's ends, each from its own start

    /// The texts of group index g (below groupCount).
    ParseIndexTexts TextsOf(std::uint32_t g) const
    {
        return {texts + groups[g].pool, ends + groups[g].ends, groups[g].count};
    }
    // The first parse layer: its table, whose values index claimants, and
    // the texts that more symbols claim, sorted by text.
    FlatTextTable::Arrays layer;
    const ParseClaimant* claimants = nullptr;
    std::uint32_t claimantCount = 0;
    const ParseIndexShared* shared = nullptr;
    std::uint32_t sharedCount = 0;
    const ParseClaimant* sharedClaimants = nullptr;
};

/// An entry of the index as the generator makes it from a locale's files,
/// in arrays of its own; tests compare it with the entry in the index.
struct ParseIndexMade
{
    std::u16string pool;
    std::vector<FlatTextTable::Node> nodes;
    std::vector<char16_t> first;
    std::vector<std::uint32_t> rootIndex;
    int count = 0;
    std::vector<ParseClaimant> claimants;
    struct Shared
    {
        std::u16string text;
        std::vector<ParseClaimant> claimants;
    };
    std::vector<Shared> shared; // sorted by text
    std::vector<std::int32_t> groupIds;
    std::vector<std::u16string> groupPools;             // by group index
    std::vector<std::vector<std::uint32_t>> groupEnds;  // by group index
};

/// The index's locales (none in a build without the index). Defined by
/// the generated data, or by the stand-in of a build without it.
const ParseIndexLocale* ParseIndexLocales(std::size_t& count);

/// The index entry of the locale of names when the files names loaded are
/// exactly those it was made from, else null.
const ParseIndexLocale* FindParseIndex(const UnitsDisplayNames& names);

/// For tests: false makes FindParseIndex find nothing, so that locales are
/// built from their files; true again by default.
void SetParseIndexEnabled(bool enabled);

} // namespace norvel::platform::core::units
