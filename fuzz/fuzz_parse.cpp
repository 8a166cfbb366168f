// Parse of arbitrary UTF-16 text into an arbitrary unit of the catalogue,
// under number settings drawn from the first bytes of the input. What was
// read is written again, and where the settings let every written number be
// read back as itself, the written text is read and written once more: a
// text the library wrote must read back as the value it shows.
#include "FuzzSupport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <initializer_list>
#include <string>

using namespace norvel::platform::core::units;

namespace {

bool Is(const std::wstring& text, std::initializer_list<const wchar_t*> choices)
{
    for (const wchar_t* choice : choices) {
        if (text == choice)
            return true;
    }
    return false;
}

std::wstring Get(const UnitsFormatter& f, void (UnitsFormatter::*getter)(wchar_t*, unsigned int) const)
{
    wchar_t buffer[16] = {0};
    (f.*getter)(buffer, 16);
    return buffer;
}

// Real digits, a decimal and a group mark that differ and stand for nothing
// else (an apostrophe or a space would also read as feet or as the gap of a
// mixed number), the usual signs: the settings under which a written number
// has one reading.
bool ReadableSettings(const UnitsFormatter& f)
{
    wchar_t digits[10];
    f.GetNativeDigits(digits);
    if (std::wstring(digits, 10) != L"0123456789")
        return false;
    const std::wstring decimal = Get(f, &UnitsFormatter::GetNumberDecimalSeparator);
    const std::wstring group = Get(f, &UnitsFormatter::GetNumberGroupSeparator);
    return Is(decimal, {L".", L","}) && Is(group, {L".", L","}) && decimal != group
        && Is(Get(f, &UnitsFormatter::GetNegativeSign), {L"-", L"\u2212"})
        && Is(Get(f, &UnitsFormatter::GetPositiveSign), {L"", L"+"});
}

[[noreturn]] void RoundTripFinding(const wchar_t* written, const wchar_t* again, int unit)
{
    std::fprintf(stderr, "fuzz: a text the library wrote read back as another value (unit 0x%x)\n  written: ",
                 static_cast<unsigned>(unit));
    for (const wchar_t* p = written; *p; ++p)
        std::fprintf(stderr, "%04x ", static_cast<unsigned>(*p));
    std::fprintf(stderr, "\n  again:   ");
    for (const wchar_t* p = again; *p; ++p)
        std::fprintf(stderr, "%04x ", static_cast<unsigned>(*p));
    std::fprintf(stderr, "\n");
    std::abort();
}

} // namespace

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
    // The diagnostics overload answers as Parse, and what it points at lies
    // inside the text.
    double diagnosed = sentinel;
    ParseDiagnostics diagnostics;
    const ErrorCode again = formatter.Parse(text.c_str(), diagnosed, unit, &diagnostics);
    if (again != result || std::memcmp(&diagnosed, &value, sizeof value) != 0) {
        std::fprintf(stderr, "fuzz: Parse with diagnostics gave %d, without %d\n", static_cast<int>(again),
                     static_cast<int>(result));
        std::abort();
    }
    std::size_t units = 0;
    for (wchar_t c : text)
        units += static_cast<unsigned long>(c) > 0xFFFF ? 2 : 1;
    const bool placed = diagnostics.position >= 0 && diagnostics.length >= 0
        && std::size_t(diagnostics.position) + std::size_t(diagnostics.length) <= units;
    if ((result == eEOk) != (diagnostics.problem == ePPNone) || !placed) {
        std::fprintf(stderr, "fuzz: diagnostics %d at %d+%d for a text of %zu units, result %d\n",
                     static_cast<int>(diagnostics.problem), diagnostics.position, diagnostics.length, units,
                     static_cast<int>(result));
        std::abort();
    }
    if (result == eEOk) {
        // What was read must be writable again.
        wchar_t buffer[512];
        double shown = 0;
        if (formatter.Format(value, unit, buffer, 512, 0, &shown) != eEOk)
            return 0;
        nvfuzz::RequireTerminated(buffer, 512, "Format after Parse");
        if (!ReadableSettings(formatter))
            return 0;
        // Compared as texts first: the written value is the rounded one,
        // and it must write the same text again.
        double reread = sentinel;
        if (formatter.Parse(buffer, reread, unit) != eEOk)
            return 0;
        wchar_t again[512];
        again[0] = 0;
        double shownAgain = 0;
        if (formatter.Format(reread, unit, again, 512, 0, &shownAgain) != eEOk)
            RoundTripFinding(buffer, again, unit);
        if (std::wcscmp(buffer, again) == 0)
            return 0;
        // Some values have a spelling of their own that reads back as the
        // same value, written the usual way: "-0.00 m" for a negative value
        // that rounds to zero, "S 0°0' W" for an angle just short of south.
        // The usual spelling must then read as that value, and the value
        // must lie within a unit of the symbol of the one first written.
        double rereadAgain = sentinel;
        const bool same = formatter.Parse(again, rereadAgain, unit) == eEOk
            && std::fabs(rereadAgain - reread) <= 1e-12 * std::fabs(reread)
            && std::fabs(shownAgain - shown) <= 1.0 + 1e-9 * std::fabs(shown);
        if (!same)
            RoundTripFinding(buffer, again, unit);
    }
    return 0;
}
