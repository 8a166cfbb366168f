// Symbol formatting and parsing strings: arbitrary patterns set on arbitrary
// symbols, read back at every capacity, used by Format and Parse, and
// removed again, after which the formatter must have no string left.
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using namespace norvel::platform::core::units;

namespace {

[[noreturn]] void Finding(const char* what, int symbol, int result)
{
    std::fprintf(stderr, "fuzz: %s (symbol 0x%x, result %d)\n", what, static_cast<unsigned>(symbol), result);
    std::abort();
}

// Reads the string back at a capacity of its length + 1 (must fit), its
// length (must not) and a few others, each in a buffer of exactly that size.
void CheckGetter(const UnitsFormatter& f, int symbol, bool formatting, const std::wstring* expected)
{
    auto get = [&](wchar_t* buffer, unsigned int capacity) {
        return formatting ? f.GetSymbolFormattingString(symbol, buffer, capacity)
                          : f.GetSymbolParsingString(symbol, buffer, capacity);
    };
    if (!expected) {
        wchar_t buffer[4];
        const ErrorCode r = get(buffer, 4);
        if (r != eENotSet)
            Finding("a symbol without a string did not answer eENotSet", symbol, r);
        return;
    }
    // Elements above 0xFFFF are stored as the code points they stand for, so
    // they do not come back element for element.
    for (wchar_t c : *expected) {
        if (static_cast<uint32_t>(c) > 0xFFFF)
            return;
    }
    const unsigned int length = static_cast<unsigned int>(expected->size());
    for (unsigned int capacity : {length + 1, length, 0u, 1u}) {
        std::unique_ptr<wchar_t[]> buffer(capacity ? new wchar_t[capacity] : nullptr);
        const ErrorCode r = get(buffer.get(), capacity);
        if (capacity == length + 1) {
            if (r != eEOk || std::wstring(buffer.get()) != *expected)
                Finding("a string set could not be read back", symbol, r);
        } else if (capacity <= length && r == eEOk) {
            Finding("a string was read into a buffer too small for it", symbol, r);
        }
    }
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
    UnitsFormatter& f = nvfuzz::PickFormatter(in);
    nvfuzz::ApplyNumberSettings(f, in);

    const int formatSymbol = nvfuzz::PickSymbol(in);
    const int parseSymbol = in.Flag() ? formatSymbol : nvfuzz::PickSymbol(in);
    const double value = in.Double();
    const std::wstring formatPattern = in.Text(256);
    const std::wstring parsePattern = in.Text(256);
    const std::wstring typed = in.Rest();

    const ErrorCode setFormat = f.SetSymbolFormattingString(formatSymbol, formatPattern.c_str());
    // The parsing string through the diagnostics overload: it answers as
    // the plain setter, and a place it reports lies inside the pattern.
    ParseDiagnostics why;
    const ErrorCode setParse = f.SetSymbolParsingString(parseSymbol, parsePattern.c_str(), &why);
    std::size_t units = 0;
    for (const wchar_t* p = parsePattern.c_str(); *p; ++p)
        units += static_cast<unsigned long>(*p) > 0xFFFF ? 2 : 1;
    if ((setParse == eEOk) != (why.problem == ePPNone) || why.position < 0 || why.length < 0
        || std::size_t(why.position) + std::size_t(why.length) > units)
        Finding("symbol string diagnostics disagree with the setter", parseSymbol, setParse);
    const bool formatSet = setFormat == eEOk && !formatPattern.empty();
    const bool parseSet = setParse == eEOk && !parsePattern.empty();
    CheckGetter(f, formatSymbol, true, formatSet ? &formatPattern : nullptr);
    CheckGetter(f, parseSymbol, false, parseSet ? &parsePattern : nullptr);

    const int unit = formatSymbol & 0xFFFFF;
    wchar_t buffer[256];
    if (f.Format(value, unit, buffer, 256, formatSymbol) == eEOk) {
        nvfuzz::RequireTerminated(buffer, 256, "Format with a symbol string");
        double back = 0;
        (void)f.Parse(buffer, back, unit);
    }
    double read = 0;
    (void)f.Parse(typed.c_str(), read, parseSymbol & 0xFFFFF);
    (void)f.Parse(parsePattern.c_str(), read, parseSymbol & 0xFFFFF);

    // Removal always succeeds and leaves nothing behind for the next input.
    ErrorCode r = f.SetSymbolFormattingString(formatSymbol, nullptr);
    if (r != eEOk)
        Finding("removing a formatting string failed", formatSymbol, r);
    r = f.SetSymbolParsingString(parseSymbol, L"");
    if (r != eEOk)
        Finding("removing a parsing string failed", parseSymbol, r);
    CheckGetter(f, formatSymbol, true, nullptr);
    CheckGetter(f, parseSymbol, false, nullptr);
    return 0;
}
