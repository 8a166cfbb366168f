// Global names: every id's name looks up back to that id, names are unique
// ASCII without spaces, and the wide-buffer protocol honours its capacity.
#include "CoreUnits/GlobalNameRules.h"
#include "NvCoreUnits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;
using ndp::IDesignPropertyUnits;

namespace {

// Fetches a name in two calls: the length query first, then the copy with that length as capacity,
// which works because the length already counts the terminator. A failure of either call comes
// back as a bracketed text containing a space, so isPlainAscii refuses it and the caller's ASSERT
// stops the test.
std::wstring nameOf(int id)
{
    unsigned int length = 0;
    if (UnitsUtilities::GetGlobalNameLength(id, length) != eEOk)
        return L"<no length>";
    std::vector<wchar_t> buffer(length, L'#');
    if (UnitsUtilities::GetGlobalName(id, buffer.data(), length) != eEOk)
        return L"<no name>";
    // Reads up to the first null, so the terminator that length counts does not become part of the
    // string.
    return std::wstring(buffer.data());
}

// Accepts 0x21 to 0x7E, which shuts out the space, control characters, DEL and everything beyond
// ASCII. An empty name is refused too, since the loop alone would let it pass.
bool isPlainAscii(const std::wstring& name)
{
    for (wchar_t c : name) {
        if (c <= 0x20 || c >= 0x7F)
            return false;
    }
    return !name.empty();
}

// Cuts each element to a char for use in failure messages. This keeps the text intact for ASCII
// only, so a name that has just failed isPlainAscii may print garbled.
std::string narrow(const std::wstring& w)
{
    return std::string(w.begin(), w.end());
}

} // namespace

// Walks the catalogue from groups to their types to their symbols, and at each level goes from id
// to name and back to id. The three sets live outside the loops, so uniqueness holds over the
// whole catalogue but separately for each kind: a unit and a symbol may share a name, as Torr
// does.
TEST(GlobalNames, EveryIdRoundTrips)
{
    UnitsConfig* config = UnitsConfig::GetInstance();
    std::set<std::wstring> groupNames, typeNames, symbolNames;
    // A null array asks for the count alone; the vector sized from it is then filled by the second
    // call. The type and symbol levels below work the same way.
    std::vector<int> groups(config->GetUnitGroups(nullptr));
    config->GetUnitGroups(groups.data());
    for (int g : groups) {
        const std::wstring gn = nameOf(g);
        ASSERT_TRUE(isPlainAscii(gn)) << narrow(gn);
        EXPECT_EQ(gn, config->GetGlobalName(g));
        // The second member of insert's result is false when the name was already in the set,
        // which is how a duplicate shows.
        EXPECT_TRUE(groupNames.insert(gn).second) << narrow(gn);
        IDesignPropertyUnits::teGroup group = IDesignPropertyUnits::eGroupNone;
        ASSERT_EQ(UnitsUtilities::GetUnitGroup(gn.c_str(), group), eEOk) << narrow(gn);
        EXPECT_EQ(int(group), g);

        std::vector<int> types(config->GetUnitTypes(g, nullptr));
        config->GetUnitTypes(g, types.data());
        for (int t : types) {
            const std::wstring tn = nameOf(t);
            ASSERT_TRUE(isPlainAscii(tn)) << std::hex << t;
            EXPECT_TRUE(typeNames.insert(tn).second) << narrow(tn);
            IDesignPropertyUnits::teType type = IDesignPropertyUnits::eTypeNone;
            ASSERT_EQ(UnitsUtilities::GetUnitType(tn.c_str(), type), eEOk) << narrow(tn);
            EXPECT_EQ(int(type), t);

            std::vector<int> symbols(config->GetUnitSymbols(t, nullptr));
            config->GetUnitSymbols(t, symbols.data());
            for (int s : symbols) {
                const std::wstring sn = nameOf(s);
                ASSERT_TRUE(isPlainAscii(sn)) << std::hex << s;
                EXPECT_EQ(sn, config->GetGlobalName(s));
                EXPECT_TRUE(symbolNames.insert(sn).second) << narrow(sn);
                // Zero is no symbol id, so a look-up that reported success without writing its
                // result would fail the comparison below.
                UnitSymbol symbol = 0;
                ASSERT_EQ(UnitsUtilities::GetUnitSymbol(sn.c_str(), symbol), eEOk) << narrow(sn);
                EXPECT_EQ(symbol, s);
            }
        }
    }
    // An enumeration that came back empty or short would pass every check inside the loops, so the
    // totals are pinned here. Adding a unit or symbol to the catalogue means raising them.
    EXPECT_EQ(groupNames.size(), 73u);
    EXPECT_EQ(typeNames.size(), 806u);
    EXPECT_EQ(symbolNames.size(), 1912u);
}

// Pins names by literal id. The low 12 bits number the unit, the bits above them the group, and
// from bit 20 up the symbol variant: 0x230001 is variant 2 of unit 0x30001. With the low 12 bits
// zero the id is a group, with variant zero a unit.
TEST(GlobalNames, ChosenForms)
{
    struct Case {
        int id;
        const wchar_t* name;
    };
    const Case cases[] = {
        {0x2000, L"Length"},
        {0x6000, L"LinearWeight"},
        {0x49000, L"SpecificHeatOfVaporization"},
        {0x30001, L"MeterPerSecondSquared"},
        {0x230001, L"mPers2"},          // key without its prefix
        {0x430001, L"mPers2_OneChar"},
        {0x130001, L"MeterPerSecondSquared_Name"},
        {0x2019, L"FootClarkesCape"},
        {0x13022, L"Calorie3Point98DegreeC"},
        {0x202036, L"thou_SwedenNorway"},
        {0x302036, L"MilSwedenAndNorway_Name3"},
        {0x121015, L"Torr_Name"},       // differs from the key-derived "Torr"
        {0x221015, L"Torr"},
    };
    UnitsConfig* config = UnitsConfig::GetInstance();
    for (const Case& c : cases)
        EXPECT_EQ(config->GetGlobalName(c.id), std::wstring(c.name)) << std::hex << c.id;
}

TEST(GlobalNames, UnknownIdsHaveNone)
{
    UnitsConfig* config = UnitsConfig::GetInstance();
    // In turn: nothing, a group one past the 73rd, a number past the last length unit, variant 11
    // of the inch, which has 10, a unit number far beyond group 1, and a negative id.
    for (int id : {0, 0x4A000, 0x2043, 0xB02016, 0x1800, -5}) {
        EXPECT_TRUE(config->GetGlobalName(id).empty()) << std::hex << id;
        // The 99 must survive the call: a failed query leaves the caller's variable alone instead
        // of zeroing it.
        unsigned int length = 99;
        EXPECT_EQ(UnitsUtilities::GetGlobalNameLength(id, length), eEFailed) << std::hex << id;
        EXPECT_EQ(length, 99u);
        wchar_t buffer[64] = {L'x'};
        EXPECT_EQ(UnitsUtilities::GetGlobalName(id, buffer, 64), eEFailed);
        EXPECT_EQ(buffer[0], L'x');
    }
}

TEST(GlobalNames, CapacityMustHoldNameAndTerminator)
{
    unsigned int length = 0;
    ASSERT_EQ(UnitsUtilities::GetGlobalNameLength(0x2000, length), eEOk);
    // Lengths and capacities count elements including the terminator, so the six letters need 7.
    EXPECT_EQ(length, 7u); // "Length" and its terminator

    // One element larger than needed, so that buffer[7] can show a write past the terminator.
    wchar_t buffer[8];
    std::fill(buffer, buffer + 8, L'#');
    // Six elements would hold the letters but not the terminator; the call has to fail outright,
    // not truncate.
    EXPECT_EQ(UnitsUtilities::GetGlobalName(0x2000, buffer, 6), eEFailed);
    EXPECT_EQ(buffer[0], L'#') << "a failed call writes nothing";
    EXPECT_EQ(UnitsUtilities::GetGlobalName(0x2000, buffer, 0), eEFailed);
    EXPECT_EQ(UnitsUtilities::GetGlobalName(0x2000, nullptr, 100), eEFailed);
    ASSERT_EQ(UnitsUtilities::GetGlobalName(0x2000, buffer, 7), eEOk);
    EXPECT_EQ(std::wstring(buffer), L"Length");
    EXPECT_EQ(buffer[7], L'#') << "nothing past the terminator";
}

TEST(GlobalNames, NumberFormats)
{
    // Indexed by the enum value itself, so the order must follow NumberFormat from eNFExponential
    // to eNFFraction. A new format needs its name added here, and the out-of-range value 7 below
    // moved up.
    const wchar_t* const expected[] = {L"Exponential", L"exponential", L"FixedPoint", L"General",
                                       L"general",     L"Number",      L"Fraction"};
    for (int f = eNFExponential; f <= eNFFraction; ++f) {
        const NumberFormat format = static_cast<NumberFormat>(f);
        unsigned int length = 0;
        ASSERT_EQ(UnitsUtilities::GetGlobalNameLength(format, length), eEOk);
        std::vector<wchar_t> buffer(length);
        ASSERT_EQ(UnitsUtilities::GetGlobalName(format, buffer.data(), length), eEOk);
        EXPECT_EQ(std::wstring(buffer.data()), expected[f]);
        // One element short: the text would fit, its terminator would not.
        EXPECT_EQ(UnitsUtilities::GetGlobalName(format, buffer.data(), length - 1), eEFailed);

        // The start value has to differ from the expected one, or a look-up that wrote nothing
        // would pass. Fraction is therefore swapped for another format when it is the one under
        // test.
        NumberFormat back = eNFFraction;
        if (f == eNFFraction)
            back = eNFExponential;
        ASSERT_EQ(UnitsUtilities::GetNumericFormat(expected[f], back), eEOk);
        EXPECT_EQ(back, format);
    }
    unsigned int length = 5;
    // 7 and -1 lie directly outside the valid range 0 to 6 on either side, and length must keep
    // its 5 through both failures.
    EXPECT_EQ(UnitsUtilities::GetGlobalNameLength(static_cast<NumberFormat>(7), length), eEFailed);
    EXPECT_EQ(UnitsUtilities::GetGlobalNameLength(static_cast<NumberFormat>(-1), length), eEFailed);
    EXPECT_EQ(length, 5u);
}

// Runs each bad name through all four look-ups. The list covers wrong case, a trailing or inner
// space, and a key still carrying its eS prefix, where the global name is mPers2.
TEST(GlobalNames, LookupsRefuseUnknownNullAndNonAsciiNames)
{
    const wchar_t* const bad[] = {
        nullptr, L"", L"length", L"Length ", L"eSmPers2", L"Fixed Point", L"FIXEDPOINT",
    };
    for (const wchar_t* name : bad) {
        // The results start as real, non-default values, so a look-up that reset its output to
        // none or zero on failure would be caught by the comparisons below.
        IDesignPropertyUnits::teGroup group = IDesignPropertyUnits::eGroupTime;
        IDesignPropertyUnits::teType type = IDesignPropertyUnits::eTypeDay;
        UnitSymbol symbol = 77;
        NumberFormat format = eNFNumber;
        EXPECT_EQ(UnitsUtilities::GetUnitGroup(name, group), eEFailed);
        EXPECT_EQ(UnitsUtilities::GetUnitType(name, type), eEFailed);
        EXPECT_EQ(UnitsUtilities::GetUnitSymbol(name, symbol), eEFailed);
        EXPECT_EQ(UnitsUtilities::GetNumericFormat(name, format), eEFailed);
        EXPECT_EQ(group, IDesignPropertyUnits::eGroupTime);
        EXPECT_EQ(type, IDesignPropertyUnits::eTypeDay);
        EXPECT_EQ(symbol, 77);
        EXPECT_EQ(format, eNFNumber);
    }
    // An element outside ASCII (here one above the BMP, as a 32-bit wchar_t
    // may hold) matches nothing, even when the rest would.
    const wchar_t withWide[] = {L'L', L'e', L'n', L'g', L't', L'h', wchar_t(0x1F600), 0};
    // Where wchar_t has 16 bits the cast leaves 0xF600, which is still outside ASCII, so the case
    // holds on either width.
    IDesignPropertyUnits::teGroup group = IDesignPropertyUnits::eGroupNone;
    EXPECT_EQ(UnitsUtilities::GetUnitGroup(withWide, group), eEFailed);
    // 0xC4 fits in one byte yet lies above 0x7F, so this covers the range between ASCII and the
    // wide element above.
    const wchar_t high[] = {wchar_t(0xC4), L'm', 0};
    UnitSymbol symbol = 0;
    EXPECT_EQ(UnitsUtilities::GetUnitSymbol(high, symbol), eEFailed);
    // Names are case-sensitive: the two exponent forms are different formats.
    NumberFormat format = eNFNumber;
    ASSERT_EQ(UnitsUtilities::GetNumericFormat(L"exponential", format), eEOk);
    EXPECT_EQ(format, eNFExponentialLower);
}

// Words are capitalised and joined, with spaces, hyphens and brackets acting as breaks. An
// apostrophe vanishes without a break (Ramsden's gives Ramsdens), a dot between digits becomes
// Point (3.98 gives 3Point98), and a letter directly after digits keeps its case (100foot).
TEST(GlobalNameRules, CamelCase)
{
    struct Case {
        const char* english;
        const char* camel;
    };
    const Case cases[] = {
        {"meter", "Meter"},
        {"meter per second squared", "MeterPerSecondSquared"},
        {"foot (U.S. Survey)", "FootUSSurvey"},
        {"chain (Ramsden's; Engineer's)", "ChainRamsdensEngineers"},
        {"light-year", "LightYear"},
        {"calorie (3.98 degree C)", "Calorie3Point98DegreeC"},
        {"inch of water per 100foot", "InchOfWaterPer100foot"},
        {"Lux (Illuminance)", "LuxIlluminance"},
        {"v1.", "V1"}, // a trailing dot is only a break
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlobalNameRules::CamelCase(c.english), c.camel) << c.english;
    // Null gives the same empty result as an empty string.
    EXPECT_EQ(GlobalNameRules::CamelCase(nullptr), "");
    EXPECT_EQ(GlobalNameRules::FromKey("eSmPers2"), "mPers2");
    // A key that is nothing but the prefix is kept whole, as stripping it would leave an empty
    // name.
    EXPECT_EQ(GlobalNameRules::FromKey("eS"), "eS");
    // Number 1 takes the bare suffix and 3 has its number appended, matching
    // MeterPerSecondSquared_Name and MilSwedenAndNorway_Name3 above.
    EXPECT_EQ(GlobalNameRules::ForTypeNameSymbol("Inch", 1), "Inch_Name");
    EXPECT_EQ(GlobalNameRules::ForTypeNameSymbol("Inch", 3), "Inch_Name3");
}
