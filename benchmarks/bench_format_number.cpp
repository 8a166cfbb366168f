// Speed of FormatNumber (format Number, precision 2) beside the C library's
// snprintf("%.2f") alone, in the same run, on the formatter's inner class.
// Each case proves its text before and after the timed loop (BenchCase.h).
#include "BenchCase.h"

#include "Formatter/UnitsFormatterImp.h"
#include "NvStringUtil.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace units = norvel::platform::core::units;

namespace {

// The same value as the two sides write it: formatted is FormatNumber's wide text, with group
// separators, and printed is the plain text of snprintf.
struct Sample {
    double value;
    const wchar_t* formatted;
    const char* printed;
};

constexpr Sample kSmall{12.5, L"12.50", "12.50"};
// The two texts differ by the separators, so here FormatNumber does grouping work that snprintf
// does not.
constexpr Sample kGrouped{1234567.891, L"1,234,567.89", "1234567.89"};

template <const Sample& sample>
struct FormatNumberCase {
    units::UnitsFormatterImp formatter{L"en-US"};
    units::ErrorCode setup = units::eEOk;
    double value = sample.value;
    wchar_t buffer[64] = {};
    int written = 0;

    FormatNumberCase()
    {
        formatter.SetNumericFormat(units::eNFNumber);
        // Kept because a constructor cannot return it; Verify() fails the case if the precision
        // was refused.
        setup = formatter.SetNumberDecimalPrecision(2);
    }
    void Run()
    {
        nvbench::Opaque(value);
        written = formatter.FormatNumber(value, buffer, 64, 0);
        nvbench::Opaque(written);
    }
    bool Verify(std::string* why) const
    {
        // A negative result counts as failure, and the message then leaves the buffer out, as it
        // may hold text from an earlier call.
        if (setup == units::eEOk && written >= 0 && std::wcscmp(buffer, sample.formatted) == 0)
            return true;
        using units::StringUtil;
        *why = "FormatNumber gave " + std::to_string(written) + ", \"" +
               (written >= 0 ? StringUtil::WcharToQString(buffer).toStdString() : std::string()) + "\", expected \"" +
               StringUtil::WcharToQString(sample.formatted).toStdString() + "\"";
        return false;
    }
};

template <const Sample& sample>
struct SnprintfCase {
    double value = sample.value;
    char buffer[64] = {};

    void Run()
    {
        // Both case types pass the value through the same barrier, so its cost falls on each side
        // alike.
        nvbench::Opaque(value);
        std::snprintf(buffer, sizeof buffer, "%.2f", value);
        nvbench::Opaque(buffer);
    }
    bool Verify(std::string* why) const
    {
        if (std::strcmp(buffer, sample.printed) == 0)
            return true;
        *why = std::string("snprintf wrote \"") + buffer + "\", expected \"" + sample.printed + "\"";
        return false;
    }
};

} // namespace

// The number after the slash: 0 formats 12.5, 1 formats 1234567.891.
NV_BENCH_CASE("FormatNumber/0", FormatNumberCase<kSmall>);
NV_BENCH_CASE("FormatNumber/1", FormatNumberCase<kGrouped>);
// Uses the sample of the FormatNumber case with the same number, so the two rows can be compared
// directly.
NV_BENCH_CASE("Snprintf/0", SnprintfCase<kSmall>);
NV_BENCH_CASE("Snprintf/1", SnprintfCase<kGrouped>);

// Calls CaseMain without a start function: these cases run with no application object or units
// manager set up by the harness.
int main(int argc, char** argv) { return nvbench::CaseMain(argc, argv); }
