// Parse of arbitrary UTF-16 text into an arbitrary unit of the catalogue,
// under number settings drawn from the first bytes of the input.
#include "FuzzSupport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
    const int unit = nvfuzz::PickUnit(in);
    const std::wstring text = in.Rest();

    // The sentinel's bit pattern shows whether a failure touched the value.
    const double sentinel = -1.0e-301;
    double value = sentinel;
    const ErrorCode result = formatter.Parse(text.c_str(), value, unit);
    if (result != eEOk && std::memcmp(&value, &sentinel, sizeof value) != 0) {
        std::fprintf(stderr, "fuzz: a failed Parse (%d) changed the caller's value\n", static_cast<int>(result));
        std::abort();
    }
    if (result != eEOk && result != eEParseFailed) {
        std::fprintf(stderr, "fuzz: Parse returned %d\n", static_cast<int>(result));
        std::abort();
    }
    if (result == eEOk) {
        // What was read must be writable again.
        wchar_t buffer[512];
        if (formatter.Format(value, unit, buffer, 512) == eEOk)
            nvfuzz::RequireTerminated(buffer, 512, "Format after Parse");
    }
    return 0;
}
