// Every unit symbol of the catalogue formats through the exported Format,
// and none writes past a buffer that is too small for it.
#include "NvCoreUnits.h"
#include "NvUnitsFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

struct SymbolOfUnit {
    int unit;
    int symbol;
};

std::vector<SymbolOfUnit> CatalogueSymbols()
{
    std::vector<SymbolOfUnit> all;
    const UnitsConfig* config = UnitsConfig::GetInstance();
    if (!config)
        return all;
    std::vector<int> groups(config->GetUnitGroups(nullptr));
    config->GetUnitGroups(groups.data());
    for (int group : groups) {
        std::vector<int> types(config->GetUnitTypes(group, nullptr));
        config->GetUnitTypes(group, types.data());
        for (int type : types) {
            std::vector<int> symbols(config->GetUnitSymbols(type, nullptr));
            config->GetUnitSymbols(type, symbols.data());
            for (int symbol : symbols)
                all.push_back({type, symbol});
        }
    }
    return all;
}

} // namespace

TEST(CatalogueFormat, EverySymbolWritesAndNeverOverrunsItsBuffer)
{
    const std::vector<SymbolOfUnit> symbols = CatalogueSymbols();
    ASSERT_GT(symbols.size(), 1000u);
    UnitsFormatter f(L"en-US");
    int failures = 0;
    for (const SymbolOfUnit& s : symbols) {
        for (double value : {0.0, -2.5, 1234.5678}) {
            std::vector<wchar_t> buffer(256);
            double displayed = std::nan("");
            const ErrorCode r = f.Format(value, s.unit, buffer.data(), 256, s.symbol, &displayed);
            if (r != eEOk) {
                ADD_FAILURE() << std::hex << "symbol 0x" << s.symbol << std::dec << " value " << value
                              << " gives " << r;
                if (++failures > 20)
                    return;
                continue;
            }
            // Formatting with the symbol of the value's own unit shows the value itself.
            EXPECT_NEAR(displayed, value, 1e-9 * (1 + std::fabs(value))) << std::hex << s.symbol;
            const std::size_t length = std::wstring(buffer.data()).size();
            ASSERT_LT(length, 256u);
            // Buffers sized exactly to each capacity, so that a write past one
            // is caught: too small fails, large enough gives the same text. (The
            // number's raw text with its explicit signs may need up to two more.)
            for (std::size_t capacity = 0; capacity <= length + 3; ++capacity) {
                std::vector<wchar_t> sized(capacity);
                const ErrorCode rc = f.Format(value, s.unit, capacity ? sized.data() : nullptr,
                                              static_cast<unsigned int>(capacity), s.symbol, nullptr);
                if (capacity <= length) {
                    EXPECT_NE(rc, eEOk) << std::hex << s.symbol << std::dec << " capacity " << capacity;
                } else if (rc == eEOk) {
                    EXPECT_EQ(std::wstring(sized.data()), std::wstring(buffer.data()));
                } else {
                    EXPECT_LT(capacity, length + 3) << std::hex << s.symbol;
                }
            }
        }
    }
}
