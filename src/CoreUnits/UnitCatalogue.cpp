// Expands the catalogue data files into the row arrays.
#include "CoreUnits/UnitCatalogue.h"

namespace norvel {
namespace platform {
namespace core {
namespace units {
namespace catalogue {

namespace {

// A factor not yet filled in reads 0 so that tests can find it.
#define NV_FACTOR_TODO 0.0

const GroupRow kGroups[] = {
#define NV_GROUP(k, name, global, l, m, t, i, th, n, j) \
    {k, name, global, {l, m, t, i, th, n, j}},
#include "CoreUnits/UnitCatalogueGroups.inc"
#undef NV_GROUP
};

const UnitRow kUnits[] = {
#define NV_UNIT(id, name, keys, factor, offset) {id, name, keys, factor, offset},
#include "CoreUnits/UnitCatalogueUnitsA.inc"
#include "CoreUnits/UnitCatalogueUnitsB.inc"
#undef NV_UNIT
};

#undef NV_FACTOR_TODO

} // namespace

const GroupRow* Groups(int* count)
{
    if (count)
        *count = int(sizeof(kGroups) / sizeof(kGroups[0]));
    return kGroups;
}

const UnitRow* Units(int* count)
{
    if (count)
        *count = int(sizeof(kUnits) / sizeof(kUnits[0]));
    return kUnits;
}

} // namespace catalogue
} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
