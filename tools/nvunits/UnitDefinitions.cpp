#include "UnitDefinitions.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <vector>

namespace nvunits {

namespace {

// Generated at build time from the definitions table, in id order. The
// texts are one array of terminated strings, four a row, rather than a
// table of pointers: pointers in the program's data would be relocated by
// the loader at every start of the tool, for the few runs that print them.
const int kIds[] = {
#define NV_DEFINITION(id, factor, offset, factorText, words, source, choice) id,
#include "UnitDefinitionsTable.inc"
#undef NV_DEFINITION
};

const char kTexts[] =
#define NV_DEFINITION(id, factor, offset, factorText, words, source, choice) \
    factorText "\0" words "\0" source "\0" choice "\0"
#include "UnitDefinitionsTable.inc"
#undef NV_DEFINITION
    ;

constexpr int kTextsPerRow = 4;
constexpr size_t kRows = std::size(kIds);

// Where each row's texts start, found once at the first look-up.
const std::vector<std::array<const char*, kTextsPerRow>>& rowTexts()
{
    static const std::vector<std::array<const char*, kTextsPerRow>> rows = [] {
        std::vector<std::array<const char*, kTextsPerRow>> out(kRows);
        const char* p = kTexts;
        for (auto& row : out)
            for (const char*& text : row) {
                text = p;
                p += std::strlen(p) + 1;
            }
        return out;
    }();
    return rows;
}

} // namespace

bool findDefinition(int id, UnitDefinition* out)
{
    const int* found = std::lower_bound(std::begin(kIds), std::end(kIds), id);
    if (found == std::end(kIds) || *found != id)
        return false;
    const auto& texts = rowTexts()[size_t(found - std::begin(kIds))];
    *out = {QString::fromUtf8(texts[0]), QString::fromUtf8(texts[1]), QString::fromUtf8(texts[2]),
            QString::fromUtf8(texts[3])};
    return true;
}

} // namespace nvunits
