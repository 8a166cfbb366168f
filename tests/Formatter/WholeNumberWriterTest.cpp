// The whole-number writer of the compound notations against FormatNumber with
// eFWholeNumber, which it stands in for: the same result and the same buffer
// contents, partial output of a failure included, at every capacity, over
// settings that change what a whole number looks like.
#include "Formatter/NumberFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// Runs the writer and FormatNumber side by side on identical inputs and demands equal return
// values and equal buffers. The sweep crosses settings variants, values, flag sets and capacities.
// Each variant edits freshly constructed settings, so none sees another's changes, and the writer
// is built after that edit because it takes the settings at construction. Two smaller tests cover
// a null buffer and settings changed between two writers.
struct Variant {
    const char* name;
    void (*apply)(NumberSettings&);
};

// The lambdas must capture nothing: only then do they convert to the plain function pointer in
// Variant.
const Variant kVariants[] = {
    {"defaults", [](NumberSettings&) {}},
    {"fixed point", [](NumberSettings& s) { s.format = eNFFixedPoint; }},
    {"group of two", [](NumberSettings& s) { s.groupSizes = {2}; }},
    {"groups 3 then 2", [](NumberSettings& s) { s.groupSizes = {3, 2}; }},
    {"no grouping", [](NumberSettings& s) { s.groupSizes = {0}; }},
    {"no group sizes", [](NumberSettings& s) { s.groupSizes.clear(); }},
    {"negative group size", [](NumberSettings& s) { s.groupSizes = {-1}; }},
    {"minimum grouping 2", [](NumberSettings& s) { s.minimumGroupingDigits = 2; }},
    {"minimum grouping 9 (the largest a formatter takes)", [](NumberSettings& s) { s.minimumGroupingDigits = 9; }},
    {"minimum grouping negative", [](NumberSettings& s) { s.minimumGroupingDigits = -5; }},
    {"long separator", [](NumberSettings& s) { s.groupSeparator = L"<sep>"; }},
    {"long signs", [](NumberSettings& s) { s.negativeSign = L"neg "; s.positiveSign = L"pos "; }},
    {"empty negative sign", [](NumberSettings& s) { s.negativeSign.clear(); }},
    {"signs left out", [](NumberSettings& s) {
         s.includeNegativeSignInNumber = false;
         s.includePositiveSignInNumber = false;
         // A non-empty positive sign makes the flag matter; with an empty one, leaving the sign
         // out would change nothing.
         s.positiveSign = L"+";
     }},
    {"positive sign shown", [](NumberSettings& s) { s.positiveSign = L"+"; }},
    {"native digits", [](NumberSettings& s) {
         std::wstring glyphs[10];
         // One wchar_t per digit, U+0660 to U+0669: 7 becomes U+0667.
         for (int k = 0; k < 10; ++k)
             glyphs[k] = std::wstring(1, static_cast<wchar_t>(0x0660 + k));
         s.SetDigits(glyphs);
     }},
    {"two-unit digits", [](NumberSettings& s) {
         std::wstring glyphs[10];
         // Each digit is a surrogate pair, U+1D7CE plus k, so 12 takes four elements instead of
         // two and a capacity can end in the middle of a digit.
         for (int k = 0; k < 10; ++k)
             glyphs[k] = std::wstring{static_cast<wchar_t>(0xD835), static_cast<wchar_t>(0xDFCE + k)};
         s.SetDigits(glyphs);
     }},
    {"fraction format", [](NumberSettings& s) { s.format = eNFFraction; }},
    {"exponential format", [](NumberSettings& s) { s.format = eNFExponential; }},
    {"general format", [](NumberSettings& s) { s.format = eNFGeneralLower; }},
    {"format out of range", [](NumberSettings& s) { s.format = 42; }},
};

// From this magnitude on a double has no fractional part; the values below include it and its
// lower whole neighbour, with both signs.
const double kTwoToThe52 = 4503599627370496.0;

// Not only whole numbers: 0.5 and 2.5 are rounding ties, 999 and 1000 lie on either side of the
// first split into groups of three, and infinities and NaN have no digits to write.
const double kValues[] = {0.0, -0.0, 1.0, -1.0, 2.0, 9.0, 10.0, 12.0, 16.0, 59.0, 99.0, 100.0, 999.0,
                          1000.0, -1000.0, 9999.0, 10000.0, 12345.0, 123456.0, -1234567.0,
                          999999999999999.0, 1e15, kTwoToThe52 - 1, -(kTwoToThe52 - 1), kTwoToThe52,
                          -kTwoToThe52, 1e17, 0.5, -0.5, 2.5, 1.4999, 12.75, 1e-300,
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};

// The last two sets lack eFWholeNumber. The reference call adds it, so the writer must give
// whole-number output whether or not its caller passes the flag.
const unsigned int kFlags[] = {eFWholeNumber, eFWholeNumber | eFNegativeZero, 0u, eFNegativeZero};

constexpr unsigned int kBufferLength = 64;

TEST(WholeNumberWriterTest, SameResultAndBufferAsFormatNumberAtEveryCapacity)
{
    for (const Variant& variant : kVariants) {
        NumberSettings settings;
        variant.apply(settings);
        const WholeNumberWriter writer(settings);
        for (const double value : kValues) {
            for (const unsigned int flags : kFlags) {
                // Starting at 0 and rising by one puts the cut at each position of a short text,
                // so partial output is compared wherever it stops.
                for (unsigned int capacity = 0; capacity <= kBufferLength; ++capacity) {
                    // The '#' fill tells untouched elements from written ones. All 65 elements are
                    // compared, so at capacity 3 a write to element 3 by just one of the two shows
                    // up.
                    std::vector<wchar_t> expected(kBufferLength + 1, L'#');
                    std::vector<wchar_t> actual(kBufferLength + 1, L'#');
                    const int expectedResult = NumberFormatter::FormatNumber(
                        settings, value, expected.data(), capacity, flags | eFWholeNumber);
                    const int actualResult = writer.Write(value, actual.data(), capacity, flags);
                    ASSERT_EQ(expectedResult, actualResult)
                        << variant.name << ", value " << value << ", flags " << flags << ", capacity " << capacity;
                    ASSERT_EQ(expected, actual)
                        << variant.name << ", value " << value << ", flags " << flags << ", capacity " << capacity;
                }
            }
        }
    }
}

TEST(WholeNumberWriterTest, NullBufferFails)
{
    const NumberSettings settings;
    // Capacity 10 would hold "12" and its terminator, leaving the null pointer as the only reason
    // to fail.
    EXPECT_EQ(WholeNumberWriter(settings).Write(12.0, nullptr, 10, eFWholeNumber), -1);
}

// The writer reads the settings when it is made: one made after a change
// writes the changed texts, as FormatNumber does.
TEST(WholeNumberWriterTest, WriterMadeAfterAChangeFollowsIt)
{
    NumberSettings settings;
    wchar_t buffer[16];
    // The result counts the terminator: three characters and the null make 4.
    ASSERT_EQ(WholeNumberWriter(settings).Write(-12.0, buffer, 16, eFWholeNumber), 4);
    EXPECT_EQ(std::wstring(buffer), L"-12");
    settings.negativeSign = L"\u2212";
    std::wstring glyphs[10];
    // Digits 1 and 2 become U+06F1 and U+06F2, still one element each, so the expected result
    // below stays 4.
    for (int k = 0; k < 10; ++k)
        glyphs[k] = std::wstring(1, static_cast<wchar_t>(0x06F0 + k));
    settings.SetDigits(glyphs);
    ASSERT_EQ(WholeNumberWriter(settings).Write(-12.0, buffer, 16, eFWholeNumber), 4);
    EXPECT_EQ(std::wstring(buffer), L"\u2212\u06F1\u06F2");
}

} // namespace
