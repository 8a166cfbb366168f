// A host program built against the installed package.
#include <NvCoreUnitsUI/NvCoreUnitsUI.h>

#include <cstdio>

using namespace norvel::platform::core::units;

int main()
{
    const UnitConverter* inch = UnitsConfig::GetInstance()->FindConverter(0x2016);
    if (!inch) {
        std::puts("no converter for the inch");
        return 1;
    }
    double meters = 0;
    if (inch->ConvertToBase(12.0, &meters, inch->GetDimTag()) != 0) {
        std::puts("conversion failed");
        return 1;
    }
    std::printf("12 in = %.4f m\n", meters);
    return meters > 0.3047 && meters < 0.3049 ? 0 : 1;
}
