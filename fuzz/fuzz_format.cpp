// Format of arbitrary doubles with every numeric format (and the one invalid
// value the enumeration holds), precisions 0 to 99 (and beyond), any symbol and any
// capacity. The buffer is allocated at exactly the capacity so that a write
// past it is caught.
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace norvel::platform::core::units;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    nvfuzz::InitProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nvfuzz::ByteReader in(data, size);
    UnitsFormatter& formatter = nvfuzz::PickFormatter(in);
    nvfuzz::ApplyNumberSettings(formatter, in);

    // 7 is the one value outside the formats that the enumeration can hold
    // (it needs three bits); anything else would be the caller's fault.
    const int format = in.Byte() % 8;
    formatter.SetNumericFormat(static_cast<NumberFormat>(format));
    const uint8_t precisionByte = in.Byte();
    const int precision = precisionByte < 200 ? precisionByte % 100 : static_cast<int8_t>(precisionByte) * 4;
    const int precisionBefore = formatter.GetNumberDecimalPrecision();
    const ErrorCode precisionResult = formatter.SetNumberDecimalPrecision(precision);
    if ((precisionResult == eEOk) != (precision >= 0 && precision <= 99)) {
        std::fprintf(stderr, "fuzz: SetNumberDecimalPrecision(%d) gave %d\n", precision, precisionResult);
        std::abort();
    }

    int unit = nvfuzz::PickUnit(in);
    const int symbol = nvfuzz::PickSymbol(in);
    // Mostly the symbol's own unit, so that most inputs get as far as writing.
    if (in.Byte() < 192 && (symbol & 0xFFF) != 0)
        unit = symbol & 0xFFFFF;
    const uint8_t capacityByte = in.Byte();
    const unsigned int capacity = capacityByte < 128 ? capacityByte % 48 : capacityByte < 250 ? capacityByte * 4u : 0u;
    const double value = in.Double();

    std::unique_ptr<wchar_t[]> buffer(capacity ? new wchar_t[capacity] : nullptr);
    double displayed = 0;
    const ErrorCode result =
        formatter.Format(value, unit, buffer.get(), capacity, symbol, in.Flag() ? &displayed : nullptr);
    if (result == eEOk)
        nvfuzz::RequireTerminated(buffer.get(), capacity, "Format");
    // Writers may change the precision while they work (degrees, minutes and
    // seconds do), but Format must hand the formatter back as it was.
    const int precisionAfter = formatter.GetNumberDecimalPrecision();
    const int expectedPrecision = precisionResult == eEOk ? precision : precisionBefore;
    if (precisionAfter != expectedPrecision || formatter.GetNumericFormat() != format) {
        std::fprintf(stderr, "fuzz: Format (%d) left precision %d and format %d, not %d and %d\n", result,
                     precisionAfter, formatter.GetNumericFormat(), expectedPrecision, format);
        std::abort();
    }
    return 0;
}
