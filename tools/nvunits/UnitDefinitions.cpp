#include "UnitDefinitions.h"

#include <algorithm>
#include <iterator>

namespace nvunits {

namespace {

struct Row {
    int id;
    const char* factor;
    const char* definition;
    const char* source;
    const char* choice;
};

// Generated at build time from the definitions table, in id order.
const Row kRows[] = {
#define NV_DEFINITION(id, factor, offset, factorText, words, source, choice) {id, factorText, words, source, choice},
#include "UnitDefinitionsTable.inc"
#undef NV_DEFINITION
};

} // namespace

bool findDefinition(int id, UnitDefinition* out)
{
    const Row* row = std::lower_bound(std::begin(kRows), std::end(kRows), id,
                                      [](const Row& r, int wanted) { return r.id < wanted; });
    if (row == std::end(kRows) || row->id != id)
        return false;
    *out = {QString::fromUtf8(row->factor), QString::fromUtf8(row->definition), QString::fromUtf8(row->source),
            QString::fromUtf8(row->choice)};
    return true;
}

} // namespace nvunits
