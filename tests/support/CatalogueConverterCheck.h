// The check that a converter of the core library is the one its catalogue
// row describes: its unit, factor, offset and the dimension of its group.
#pragma once

#include "CoreUnits/UnitCatalogue.h"
#include "NvCoreUnits.h"

#include <gtest/gtest.h>

inline void ExpectConverterOfRow(const norvel::platform::core::units::UnitConverter& converter,
                                 const norvel::platform::core::units::catalogue::UnitRow& row,
                                 const norvel::platform::core::units::catalogue::GroupRow* groups)
{
    using norvel::platform::core::units::DimensionTag;
    const norvel::platform::core::units::catalogue::GroupRow& group = groups[(row.id >> 12) - 1];
    EXPECT_EQ(converter.GetUnitId(), row.id);
    EXPECT_EQ(converter.GetFactor(), row.factor) << row.name();
    EXPECT_EQ(converter.GetOffset(), row.offset) << row.name();
    EXPECT_EQ(converter.GetDimTag(), DimensionTag(group.dim[0], group.dim[1], group.dim[2], group.dim[3],
                                                  group.dim[4], group.dim[5], group.dim[6]))
        << row.name();
}
