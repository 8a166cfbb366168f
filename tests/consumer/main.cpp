// A host program built against the installed package: it reaches the core
// units library only through the exported interface.
#include <NvCoreUnitsUI/NvCoreUnitsUI.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// Checks the installed units library step by step: a conversion, the refusal of a wrong dimension,
// group lookups and the global names. The first check that fails ends the run with a printed line
// and exit code 1. The inch converter found early on is used again for the dimension and group
// checks.
int fail(const char* what)
{
    std::printf("consumer: %s\n", what);
    return 1;
}

} // namespace

int main()
{
    UnitsConfig* config = UnitsConfig::GetInstance();
    if (!config)
        return fail("no units configuration");

    const UnitConverter* inch = config->FindConverter(0x2016);
    if (!inch)
        return fail("no converter for the inch");
    double meters = 0;
    if (inch->ConvertToBase(12.0, &meters, inch->GetDimTag()) != 0)
        return fail("inch conversion failed");
    std::printf("12 in = %.4f m\n", meters);
    // 12 * 0.0254 = 0.3048; the margin of 1e-7 on either side leaves room for floating-point
    // rounding.
    if (meters < 0.3047999 || meters > 0.3048001)
        return fail("12 in is not 0.3048 m");

    // The dimension check: a length is no area.
    double out = 0;
    const GenericConverter area = *inch * *inch;
    if (inch->ConvertToBase(1.0, &out, area.GetDimTag()) == 0)
        return fail("a wrong dimension was accepted");

    const UnitConverter* fahrenheit = config->FindConverter(0x2A003);
    double kelvin = 0;
    // (212 - 32) * 5 / 9 + 273.15 = 373.15, so the offset is tested as well as the factor.
    if (!fahrenheit || fahrenheit->ConvertToBase(212.0, &kelvin, fahrenheit->GetDimTag()) != 0
        || kelvin < 373.149999 || kelvin > 373.150001)
        return fail("212 F is not 373.15 K");

    if (config->FindUnitGroup(inch->GetDimTag()) != 0x2000)
        return fail("the length group was not found by its tag");

    // A null buffer asks only for the count, which sizes the vector for the second call to fill.
    std::vector<int> groups(config->GetUnitGroups(nullptr));
    if (groups.size() != 73 || config->GetUnitGroups(groups.data()) != 73)
        return fail("the catalogue has not 73 groups");

    unsigned int length = 0;
    if (UnitsUtilities::GetGlobalNameLength(0x2000, length) != eEOk || length == 0)
        return fail("no global name length for the length group");
    std::vector<wchar_t> name(length);
    // GetUnitGroup below takes this buffer without a length, so the name must be null-terminated
    // within it.
    if (UnitsUtilities::GetGlobalName(0x2000, name.data(), length) != eEOk)
        return fail("no global name for the length group");
    ndp::IDesignPropertyUnits::teGroup group = ndp::IDesignPropertyUnits::eGroupNone;
    if (UnitsUtilities::GetUnitGroup(name.data(), group) != eEOk || group != 0x2000)
        return fail("the length group's global name does not look up back");
    return 0;
}
