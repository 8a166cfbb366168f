// Every exported member of UnitsFormatter given what a careless or hostile
// host might pass: null pointers, capacities of 0, of exactly the length and
// one more, unknown and out-of-range ids, formats and precisions outside
// their ranges, malformed patterns, a million characters, unpaired
// surrogates. Each must give its documented code, leave every setting as it
// was when it fails, and write nothing outside the caller's buffer.
#include "BadInputSupport.h"

#include "NvUnitsFormatter.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;
using badinput::ExactCopy;
using badinput::MarkedBuffer;
using badinput::MillionOf;

namespace {

// An id is built in layers: the low twelve bits pick a unit within its group, the bits above them
// the group, and the bits above the low twenty a symbol variant of that unit. So 0x102001 masked
// with 0xFFFFF gives back the unit 0x2001, and clearing its low twelve bits gives the group
// 0x2000.
constexpr int kMeter = 0x2001;
constexpr int kMeterSymbol = 0x102001;
constexpr int kLengthGroup = 0x2000;
constexpr int kSecond = 0x2C001;
constexpr int kUnknownIndex = 0x2FFF;          // index beyond the length group's units
constexpr int kUnknownGroup = 0xFE000;         // group number beyond the catalogue
constexpr int kUnknownVariant = 0xFE02001;     // variant beyond the metre's symbols
// Shared by two tests: the setters must refuse these ids with eEFailed, while the string getters
// answer eENotSet. The unknown group is combined with index 1 because an id with index 0 names a
// group, which the setters refuse for a different reason.
constexpr int kOutOfRangeIds[] = {0, -1, INT_MIN, INT_MAX, kUnknownIndex, kUnknownGroup | 1, kUnknownVariant};

// Reads one string setting through a pointer to its getter, so the tests can loop over getters
// that share this signature.
std::wstring Get(const UnitsFormatter& f, void (UnitsFormatter::*getter)(wchar_t*, unsigned int) const)
{
    // The zeroed buffer makes a getter that writes nothing read as an empty text. A setting longer
    // than 63 characters comes back cut, so longer ones need a buffer of their own, as the
    // million-character signs below have.
    wchar_t buffer[64] = {0};
    (f.*getter)(buffer, 64);
    return buffer;
}

// Everything a failing call must leave as it was.
struct Settings {
    // Compared as a whole by operator==. A new formatter setting has to be added to the fields, to
    // Of and to the comparison, or a failing call could change it unseen.
    NumberFormat format;
    int precision;
    std::wstring decimal, group, positive, negative, digits;
    std::vector<int> sizes;
    bool flags[5];
    int defaultUnit, defaultSymbol;
    // The codes are kept beside the texts because a string that was never set and one that could
    // not be read may both leave an empty text; only the code tells them apart.
    ErrorCode formattingCode, parsingCode;
    std::wstring formatting, parsing;

    static Settings Of(const UnitsFormatter& f)
    {
        Settings s;
        s.format = f.GetNumericFormat();
        s.precision = f.GetNumberDecimalPrecision();
        s.decimal = Get(f, &UnitsFormatter::GetNumberDecimalSeparator);
        s.group = Get(f, &UnitsFormatter::GetNumberGroupSeparator);
        s.positive = Get(f, &UnitsFormatter::GetPositiveSign);
        s.negative = Get(f, &UnitsFormatter::GetNegativeSign);
        // GetNativeDigits fills exactly ten elements and the array has no room for a terminator,
        // so the string is assigned with an explicit length instead of being read up to a zero.
        wchar_t digits[10];
        f.GetNativeDigits(digits);
        s.digits.assign(digits, 10);
        // Two calls: with a null pointer the getter only returns the number of sizes, which sizes
        // the vector that the second call fills.
        s.sizes.resize(f.GetNumberGroupSizes(nullptr));
        f.GetNumberGroupSizes(s.sizes.data());
        s.flags[0] = f.IncludePositiveSignInNumber();
        s.flags[1] = f.IncludeNegativeSignInNumber();
        s.flags[2] = f.IncludePositiveSignInExponent();
        s.flags[3] = f.IncludeNegativeSignInExponent();
        s.flags[4] = f.AllowTwoDigitExponent();
        s.defaultUnit = f.GetDefaultUnit(kLengthGroup);
        s.defaultSymbol = f.GetDefaultSymbol(kMeter);
        wchar_t text[64] = {0};
        s.formattingCode = f.GetSymbolFormattingString(kMeterSymbol, text, 64);
        s.formatting = text;
        // Cleared between the two reads, so that a parsing getter that fails without writing does
        // not leave the formatting string to be recorded as the parsing string.
        text[0] = 0;
        s.parsingCode = f.GetSymbolParsingString(kMeterSymbol, text, 64);
        s.parsing = text;
        return s;
    }
    bool operator==(const Settings& o) const
    {
        // flags is a member array, so sizeof covers its five elements and not a pointer. They are
        // set in Of in a fixed order, which makes the bytewise comparison meaningful.
        return format == o.format && precision == o.precision && decimal == o.decimal && group == o.group
            && positive == o.positive && negative == o.negative && digits == o.digits && sizes == o.sizes
            && std::memcmp(flags, o.flags, sizeof flags) == 0 && defaultUnit == o.defaultUnit
            && defaultSymbol == o.defaultSymbol && formattingCode == o.formattingCode
            && parsingCode == o.parsingCode && formatting == o.formatting && parsing == o.parsing;
    }
};

// A formatter whose every setting differs from the defaults, so that a
// failing call that resets something shows.
void MakeNonDefault(UnitsFormatter& f)
{
    // ASSERT_EQ needs a function that returns void, and on failure it leaves only this helper, not
    // the test that called it.
    f.SetNumericFormat(eNFFixedPoint);
    ASSERT_EQ(f.SetNumberDecimalPrecision(5), eEOk);
    // Separators and signs here have several characters, so a setting that was cut or replaced by
    // a single character would differ from the snapshot.
    ASSERT_EQ(f.SetNumberDecimalSeparator(L"<,>"), eEOk);
    ASSERT_EQ(f.SetNumberGroupSeparator(L"_"), eEOk);
    const int sizes[] = {3, 2};
    ASSERT_EQ(f.SetNumberGroupSizes(sizes, 2), eEOk);
    f.SetPositiveSign(L"plus");
    f.SetNegativeSign(L"minus");
    // Ten different characters are needed; a repeated one is refused, as the rejection table
    // checks.
    ASSERT_EQ(f.SetNativeDigits(L"abcdefghij"), eEOk);
    f.SetIncludePositiveSignInNumber(false);
    f.SetIncludeNegativeSignInExponent(false);
    f.SetAllowTwoDigitExponent(false);
    // Another unit of the length group, so GetDefaultUnit(kLengthGroup) in the snapshot would show
    // a fall back to the group's initial unit.
    ASSERT_EQ(f.SetDefaultUnit(0x2009), eEOk);
    ASSERT_EQ(f.SetSymbolFormattingString(kMeterSymbol, L"{0} metres"), eEOk);
    ASSERT_EQ(f.SetSymbolParsingString(kMeterSymbol, L"{0} mtr"), eEOk);
}

// One row of the rejection table: the label goes into the failure message, and the function makes
// a single call and hands back its code.
struct Call {
    const char* what;
    std::function<ErrorCode(UnitsFormatter&)> call;
};

} // namespace

// One formatter goes through the whole table and is compared with a single snapshot taken at the
// start. That works because no row may change anything; if one did, the rows after it would report
// a difference too, so the first failure is the one to look at.
TEST(BadInputFormatter, RejectedSettersGiveFailedAndChangeNothing)
{
    const int zeroFirst[] = {0, 3};
    const int ten[] = {10};
    const int negative[] = {3, -1};
    const int negativeOnly[] = {-3};
    // A valid size on purpose: in the rows that use it only the count is wrong, so the refusal
    // must come from the count.
    const int ok[] = {3};
    // The rows that capture by reference use the arrays above, which live as long as the loop that
    // calls them. In the rows with ExactCopy the temporary buffer lives until the end of the
    // return expression, hence past the setter's call.
    const Call calls[] = {
        {"precision -1", [](UnitsFormatter& f) { return f.SetNumberDecimalPrecision(-1); }},
        {"precision 100", [](UnitsFormatter& f) { return f.SetNumberDecimalPrecision(100); }},
        {"precision INT_MIN", [](UnitsFormatter& f) { return f.SetNumberDecimalPrecision(INT_MIN); }},
        {"precision INT_MAX", [](UnitsFormatter& f) { return f.SetNumberDecimalPrecision(INT_MAX); }},
        {"decimal separator null", [](UnitsFormatter& f) { return f.SetNumberDecimalSeparator(nullptr); }},
        {"decimal separator empty", [](UnitsFormatter& f) { return f.SetNumberDecimalSeparator(L""); }},
        {"group separator null", [](UnitsFormatter& f) { return f.SetNumberGroupSeparator(nullptr); }},
        {"group separator empty", [](UnitsFormatter& f) { return f.SetNumberGroupSeparator(L""); }},
        {"group sizes null", [](UnitsFormatter& f) { return f.SetNumberGroupSizes(nullptr, 1); }},
        {"group sizes count 0", [&](UnitsFormatter& f) { return f.SetNumberGroupSizes(ok, 0); }},
        {"group sizes count -1", [&](UnitsFormatter& f) { return f.SetNumberGroupSizes(ok, -1); }},
        {"group sizes count INT_MIN", [&](UnitsFormatter& f) { return f.SetNumberGroupSizes(ok, INT_MIN); }},
        {"group sizes {0, 3}", [&](UnitsFormatter& f) { return f.SetNumberGroupSizes(zeroFirst, 2); }},
        {"group sizes {10}", [&](UnitsFormatter& f) { return f.SetNumberGroupSizes(ten, 1); }},
        {"group sizes {3, -1}", [&](UnitsFormatter& f) { return f.SetNumberGroupSizes(negative, 2); }},
        {"group sizes {-3}", [&](UnitsFormatter& f) { return f.SetNumberGroupSizes(negativeOnly, 1); }},
        {"digits null", [](UnitsFormatter& f) { return f.SetNativeDigits(nullptr); }},
        {"digits repeated", [](UnitsFormatter& f) { return f.SetNativeDigits(L"0123456780"); }},
        {"digits repeated last pair", [](UnitsFormatter& f) { return f.SetNativeDigits(L"0123456788"); }},
        // Fewer than ten: the terminator would become a digit, and reading on
        // would leave the caller's buffer (allocated at exactly its size here).
        {"nine digits", [](UnitsFormatter& f) { return f.SetNativeDigits(ExactCopy(L"012345678").get()); }},
        {"three digits", [](UnitsFormatter& f) { return f.SetNativeDigits(ExactCopy(L"012").get()); }},
        {"no digits", [](UnitsFormatter& f) { return f.SetNativeDigits(ExactCopy(L"").get()); }},
        {"default unit of a group id", [](UnitsFormatter& f) { return f.SetDefaultUnit(kLengthGroup); }},
        {"default symbol of a unit id", [](UnitsFormatter& f) { return f.SetDefaultSymbol(kMeter); }},
        {"default symbol of a group id", [](UnitsFormatter& f) { return f.SetDefaultSymbol(kLengthGroup); }},
        {"formatting string on a unit id", [](UnitsFormatter& f) { return f.SetSymbolFormattingString(kMeter, L"{0} x"); }},
        {"parsing string on a unit id", [](UnitsFormatter& f) { return f.SetSymbolParsingString(kMeter, L"{0} x"); }},
    };
    UnitsFormatter f(L"en-US");
    MakeNonDefault(f);
    const Settings before = Settings::Of(f);
    for (const Call& c : calls) {
        // The call has to come before the comparison in each round, since the snapshot on the next
        // line is read from the formatter as the call left it.
        EXPECT_EQ(c.call(f), eEFailed) << c.what;
        EXPECT_TRUE(Settings::Of(f) == before) << c.what << " changed a setting";
    }
    for (int id : kOutOfRangeIds) {
        EXPECT_EQ(f.SetDefaultUnit(id), eEFailed) << std::hex << id;
        EXPECT_EQ(f.SetDefaultSymbol(id), eEFailed) << std::hex << id;
        EXPECT_EQ(f.SetSymbolFormattingString(id, L"{0} x"), eEFailed) << std::hex << id;
        EXPECT_EQ(f.SetSymbolParsingString(id, L"{0} y"), eEFailed) << std::hex << id;
        // The getters have no error code to return, so 0 stands for an id without a default.
        EXPECT_EQ(f.GetDefaultUnit(id), 0) << std::hex << id;
        EXPECT_EQ(f.GetDefaultSymbol(id), 0) << std::hex << id;
        EXPECT_TRUE(Settings::Of(f) == before) << std::hex << id << " changed a setting";
    }
    // Malformed patterns on a real symbol, one that has strings and one that has none.
    for (int symbol : {kMeterSymbol, 0x102009}) {
        // In order: a brace never closed, one never opened, a place that is no number, more places
        // than the symbol has parts, an empty place, reversed braces, a negative index, and an
        // index of 99,999,999,999, which does not fit a 32-bit int.
        for (const wchar_t* pattern : {L"{0", L"a}b", L"{a}", L"{0}{1}", L"{}", L"}{", L"{-1}", L"{99999999999}"}) {
            EXPECT_EQ(f.SetSymbolFormattingString(symbol, pattern), eEFailed) << std::hex << symbol;
            EXPECT_EQ(f.SetSymbolParsingString(symbol, pattern), eEFailed) << std::hex << symbol;
            EXPECT_TRUE(Settings::Of(f) == before) << "a malformed pattern changed a setting";
        }
    }
}

// The sign setters and SetNumericFormat return nothing, so their effect can only be seen by
// reading the setting back or by formatting with it.
TEST(BadInputFormatter, SettersWithoutResultIgnoreNullAndAcceptWhatTheyStore)
{
    UnitsFormatter f(L"en-US");
    // Real values are stored first; without them the check after the null calls could not tell an
    // ignored null from a reset to the default.
    f.SetPositiveSign(L"+");
    f.SetNegativeSign(L"~");
    f.SetPositiveSign(nullptr);
    f.SetNegativeSign(nullptr);
    EXPECT_EQ(Get(f, &UnitsFormatter::GetPositiveSign), L"+");
    EXPECT_EQ(Get(f, &UnitsFormatter::GetNegativeSign), L"~");

    // The one value outside the formats that the enumeration can hold is
    // stored as given and makes every number fail, leaving displayed alone.
    f.SetNumericFormat(static_cast<NumberFormat>(7));
    // The formats run from 0 to 6, as the loop in the format test below uses them. If the
    // enumeration has no fixed underlying type, three bits hold these, so 7 is still a valid value
    // of it, while casting 8 would be undefined behaviour.
    EXPECT_EQ(static_cast<int>(f.GetNumericFormat()), 7);
    MarkedBuffer buffer(64);
    // The tests use -7 as a value that none of their inputs produces, so finding it afterwards
    // proves the argument was not written.
    double displayed = -7;
    EXPECT_EQ(f.Format(5, kMeter, buffer.get(), 64, 0, &displayed), eEFailed);
    EXPECT_EQ(displayed, -7);

    // Unpaired surrogates and a million characters are text like any other.
    const std::wstring million = MillionOf(L"-");
    for (const std::wstring& sign : {std::wstring(1, wchar_t(0xD800)), std::wstring(1, wchar_t(0xDFFF)), million}) {
        f.SetNegativeSign(sign.c_str());
        // Sized from the sign plus its terminator, because the 64 elements used by Get would cut
        // the million-character one.
        std::vector<wchar_t> back(sign.size() + 1);
        f.GetNegativeSign(back.data(), static_cast<unsigned int>(back.size()));
        EXPECT_EQ(std::wstring(back.data()), sign);
    }
    EXPECT_EQ(f.SetNumberDecimalSeparator(million.c_str()), eEOk);
    // The two ends of the accepted range; -1 and 100, just outside it, are in the rejection table.
    EXPECT_EQ(f.SetNumberDecimalPrecision(0), eEOk);
    EXPECT_EQ(f.SetNumberDecimalPrecision(99), eEOk);
}

TEST(BadInputFormatter, StringGettersWriteWithinCapacityAndCutSilently)
{
    using Getter = void (UnitsFormatter::*)(wchar_t*, unsigned int) const;
    const struct {
        const char* what;
        Getter get;
    } getters[] = {
        {"decimal separator", &UnitsFormatter::GetNumberDecimalSeparator},
        {"group separator", &UnitsFormatter::GetNumberGroupSeparator},
        {"positive sign", &UnitsFormatter::GetPositiveSign},
        {"negative sign", &UnitsFormatter::GetNegativeSign},
    };
    UnitsFormatter f(L"en-US");
    // The four strings are all three characters long, so one length serves for the capacities
    // tried on each getter.
    ASSERT_EQ(f.SetNumberDecimalSeparator(L"<.>"), eEOk);
    ASSERT_EQ(f.SetNumberGroupSeparator(L"<,>"), eEOk);
    f.SetPositiveSign(L"<+>");
    f.SetNegativeSign(L"<->");
    const unsigned int length = 3;
    for (const auto& g : getters) {
        (f.*g.get)(nullptr, 16); // nothing to write to: nothing happens
        // MarkedBuffer allocates one element even for capacity 0, which gives the getter a real
        // address to write to by mistake and the test an element to inspect.
        MarkedBuffer none(0);
        (f.*g.get)(none.get(), 0);
        EXPECT_TRUE(none.Untouched()) << g.what;
        MarkedBuffer one(1);
        (f.*g.get)(one.get(), 1);
        EXPECT_EQ(one.Text(), L"") << g.what;
        EXPECT_TRUE(one.Terminated()) << g.what;
        // Room for the three characters but not for the terminator: the getter must drop the last
        // character, so "<->" comes back as "<-". There is no code to report the cut.
        MarkedBuffer exact(length);
        (f.*g.get)(exact.get(), length);
        EXPECT_EQ(exact.Text(), Get(f, g.get).substr(0, length - 1)) << g.what;
        MarkedBuffer fits(length + 1);
        (f.*g.get)(fits.get(), length + 1);
        EXPECT_EQ(fits.Text(), Get(f, g.get)) << g.what;
    }
    // A null pointer is an accepted way to ask for the count alone; en-US starts with a single
    // group size.
    EXPECT_EQ(f.GetNumberGroupSizes(nullptr), 1u);
    f.GetNativeDigits(nullptr);
}

TEST(BadInputFormatter, FormatFailsWithoutWritingOutsideTheBufferOrTouchingDisplayed)
{
    UnitsFormatter f(L"en-US");
    // The text is first written into ample room, and its length, which excludes the terminator,
    // then sets the capacities in the table. The boundary rows thus stay right if the wording of
    // the text changes: length fails, length + 1 succeeds.
    MarkedBuffer probe(64);
    ASSERT_EQ(f.Format(1234.5, kMeter, probe.get(), 64), eEOk);
    const std::wstring text = probe.Text();
    const unsigned int length = static_cast<unsigned int>(text.size());
    ASSERT_GT(length, 0u);

    // A symbol of 0 asks for no particular symbol: the row that succeeds passes 0 and must give
    // the same text as the probe, which leaves the argument out.
    const struct {
        const char* what;
        int unit;
        int symbol;
        unsigned int capacity;
        bool nullBuffer;
        ErrorCode expected;
    } cases[] = {
        {"null buffer", kMeter, 0, 64, true, eEFailed},
        {"capacity 0", kMeter, 0, 0, false, eEFailed},
        {"capacity 1", kMeter, 0, 1, false, eEFailed},
        {"capacity of the length", kMeter, 0, length, false, eEFailed},
        {"capacity one more than the length", kMeter, 0, length + 1, false, eEOk},
        {"unit 0", 0, 0, 64, false, eEFailed},
        {"unit -1", -1, 0, 64, false, eEFailed},
        {"unit INT_MIN", INT_MIN, 0, 64, false, eEFailed},
        {"unit beyond its group", kUnknownIndex, 0, 64, false, eEFailed},
        {"unit of a group beyond the catalogue", kUnknownGroup | 1, 0, 64, false, eEFailed},
        {"symbol variant beyond the unit's", kMeter, kUnknownVariant, 64, false, eEFailed},
        {"symbol of another dimension", kMeter, 0x102C001, 64, false, eEFailed},
        {"symbol id -1", kMeter, -1, 64, false, eEFailed},
    };
    for (const auto& c : cases) {
        // Allocated at exactly the capacity passed on, so one element too many falls outside the
        // allocation. In the null row it is created but not handed over.
        MarkedBuffer buffer(c.capacity);
        double displayed = -7;
        const ErrorCode r = f.Format(1234.5, c.unit, c.nullBuffer ? nullptr : buffer.get(), c.capacity, c.symbol,
                                     &displayed);
        EXPECT_EQ(r, c.expected) << c.what;
        if (c.expected == eEOk) {
            EXPECT_EQ(buffer.Text(), text) << c.what;
            EXPECT_EQ(displayed, 1234.5) << c.what;
        } else {
            EXPECT_EQ(displayed, -7) << c.what;
        }
        // Capacity 0 is tested first because there is no room even for a terminator; the other
        // failures must leave one in the first element.
        if (c.capacity == 0) {
            EXPECT_TRUE(buffer.Untouched()) << c.what << " wrote into the buffer";
        } else if (r != eEOk && !c.nullBuffer) {
            // A failure leaves an empty text, never the front of one.
            EXPECT_EQ(buffer.get()[0], L'\0') << c.what;
            // With a unit that is refused, nothing but the terminator may be written. The metre
            // rows are left out because a capacity that is too small may be noticed only after
            // part of the text is in the buffer.
            if (c.unit != kMeter) {
                EXPECT_EQ(buffer.Written(), 1u) << c.what << " wrote more than the terminator";
            }
        }
    }

    // Extreme values under the longest precision in fixed point: hundreds of
    // digits, refused by a small buffer and written whole into a large one.
    f.SetNumericFormat(eNFFixedPoint);
    // With 99 decimals even -0.0 needs "0." and 99 digits, 101 characters, which is too much for
    // 32. The longest, 1e308, has 309 integer digits, up to 102 separators between groups of
    // three, a point and 99 decimals: 511 characters before sign and unit, which 1024 can hold.
    ASSERT_EQ(f.SetNumberDecimalPrecision(99), eEOk);
    for (double value : {1e308, -1e308, 5e-324, -0.0}) {
        MarkedBuffer small(32);
        EXPECT_EQ(f.Format(value, kMeter, small.get(), 32), eEFailed) << value;
        MarkedBuffer large(1024);
        EXPECT_EQ(f.Format(value, kMeter, large.get(), 1024), eEOk) << value;
        EXPECT_TRUE(large.Terminated()) << value;
    }
    // Whatever a format makes of values that are no numbers, it stays within the buffer.
    for (int format = 0; format <= 6; ++format) {
        f.SetNumericFormat(static_cast<NumberFormat>(format));
        for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min()}) {
            for (unsigned int capacity : {0u, 1u, 3u, 8u, 600u}) {
                MarkedBuffer buffer(capacity);
                // No code is required here, but success promises a terminated text. At capacity 0
                // the spare element keeps its mark, so reporting success there would fail the
                // check as well.
                if (f.Format(value, kMeter, buffer.get(), capacity) == eEOk) {
                    EXPECT_TRUE(buffer.Terminated()) << format << ' ' << value << ' ' << capacity;
                }
            }
        }
    }
}

TEST(BadInputFormatter, ParseFailsWithParseFailedAndLeavesTheValue)
{
    UnitsFormatter f(L"en-US");
    const std::wstring unpairedHigh(L"5 m\xD800");
    // The literal is split in two because a hexadecimal escape takes in every hex digit that
    // follows: written in one piece, the 5 would become part of the escape.
    const std::wstring unpairedLow(L"\xDC00" L"5 m");
    // This text and the next are far beyond the 65,536 units that Parse accepts, so their length
    // alone is enough to have them refused.
    const std::wstring million = MillionOf(L"#");
    const std::wstring millionOpen = MillionOf(L"(") + L"5 m";
    const struct {
        const char* what;
        const wchar_t* text;
        int unit;
    } cases[] = {
        {"null text", nullptr, kMeter},
        {"empty text", L"", kMeter},
        {"unit 0", L"5 m", 0},
        {"unit -1", L"5 m", -1},
        {"unit INT_MAX", L"5 m", INT_MAX},
        {"unit beyond its group", L"5 m", kUnknownIndex},
        {"group beyond the catalogue", L"5", kUnknownGroup | 1},
        {"another dimension", L"5 m", kSecond},
        {"unregistered character", L"5 #", kMeter},
        {"unpaired high surrogate", unpairedHigh.c_str(), kMeter},
        {"unpaired low surrogate", unpairedLow.c_str(), kMeter},
        {"lone high surrogate", L"\xD800", kMeter},
        {"a million unregistered characters", million.c_str(), kMeter},
        {"a million open parentheses", millionOpen.c_str(), kMeter},
    };
    for (const auto& c : cases) {
        double value = -7;
        // The text is copied to a heap block that ends at its terminator, so reading on past it
        // leaves the allocation. The null row has to stay null, since ExactCopy takes a string.
        std::unique_ptr<wchar_t[]> exact = c.text ? ExactCopy(c.text) : nullptr;
        EXPECT_EQ(f.Parse(exact.get(), value, c.unit), eEParseFailed) << c.what;
        EXPECT_EQ(value, -7) << c.what;
    }
}

// The symbols that write a value in two or three parts have no parts for
// infinity or NaN; the bearing symbol already refused them. Nor do they
// through a host's formatting string, which writes part by part.
TEST(BadInputFormatter, CompoundSymbolsRefuseValuesThatAreNoNumbers)
{
    constexpr int kInch = 0x2016;
    // Each symbol id carries its unit in the low twenty bits: 0x702016 belongs to 0x2016, and
    // 0x52C001 & 0xFFFFF gives 0x2C001. Format refuses a symbol that does not match its unit's
    // dimension, so the pairs must be kept consistent.
    const struct {
        const char* what;
        int unit;
        int symbol;
    } symbols[] = {
        {"feet and inches", kInch, 0x702016},
        {"feet and fractional inches", kInch, 0x502016},
        {"inches with a fraction", kInch, 0x902016},
        {"minutes and seconds", 0x52C001 & 0xFFFFF, 0x52C001},
        {"degrees, minutes, seconds", 0x8002, 0x408002},
        {"degrees with a letter d", 0x8002, 0x608002},
        {"bearing", 0x8002, 0x508002},
    };
    const double values[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    // Counts the symbols that accepted one of the patterns. Without it the second pass could skip
    // every symbol and still succeed without having tested anything.
    int withString = 0;
    for (bool customString : {false, true}) {
        // A new formatter for each pass, so the first pass runs without custom strings and the
        // second starts clean.
        UnitsFormatter f(L"en-US");
        for (const auto& s : symbols) {
            if (customString) {
                // A pattern takes as many parts as its symbol writes.
                bool set = false;
                // Tries two places, then three, then one. Once a pattern is accepted, the short
                // circuit skips the remaining calls, so the first that fits stays in force; a
                // refused one changes nothing.
                for (const wchar_t* pattern : {L"<{0}|{1}>", L"<{0}|{1}|{2}>", L"<{0}>"})
                    set = set || f.SetSymbolFormattingString(s.symbol, pattern) == eEOk;
                if (!set)
                    continue; // its parts come in layouts of their own
                ++withString;
            }
            MarkedBuffer fine(64);
            if (!customString || s.symbol != 0x508002) {
                // An ordinary value must work first, which shows that the refusals below come from
                // the value and not from the symbol or its pattern.
                EXPECT_EQ(f.Format(12.5, s.unit, fine.get(), 64, s.symbol), eEOk) << s.what;
            }
            for (double value : values) {
                MarkedBuffer buffer(64);
                EXPECT_EQ(f.Format(value, s.unit, buffer.get(), 64, s.symbol), eEFailed)
                    << s.what << ' ' << value << (customString ? " through a string" : "");
                // Text() would return marks if the first element had been left alone, so an empty
                // result also proves that a terminator was written.
                EXPECT_EQ(buffer.Text(), L"") << s.what << ' ' << value;
            }
        }
    }
    EXPECT_GE(withString, 3) << "symbols tried through a formatting string";
}

// The symbol that writes "2'6" leaves a fragment when the last part does
// not fit: the caller must get an empty text instead.
TEST(BadInputFormatter, AFailedFormatLeavesAnEmptyText)
{
    UnitsFormatter f(L"en-US");
    constexpr int kInch = 0x2016;
    MarkedBuffer whole(64);
    // 30 inches are two feet and six inches, so the text has more than one part and a small buffer
    // can run out between them.
    ASSERT_EQ(f.Format(30, kInch, whole.get(), 64, 0x702016), eEOk);
    const std::wstring text = whole.Text();
    // The loop includes the length itself, where only the terminator lacks room. For a text of
    // three characters, capacities 1, 2 and 3 must fail and 4 would be the first to succeed.
    for (unsigned int capacity = 1; capacity <= text.size(); ++capacity) {
        MarkedBuffer buffer(capacity);
        EXPECT_EQ(f.Format(30, kInch, buffer.get(), capacity, 0x702016), eEFailed) << capacity;
        EXPECT_EQ(buffer.get()[0], L'\0') << "capacity " << capacity;
    }
}

// No quantity is written anywhere near 65,536 UTF-16 units: a text at the
// limit is read, one unit more is refused before it is read at all.
TEST(BadInputFormatter, ParseReadsTextsUpToTheLimitAndRefusesLongerOnes)
{
    UnitsFormatter f(L"en-US");
    const std::size_t limit = 64 * 1024;
    const std::wstring quantity = L"5 m";
    // The quantity takes 3 units, so 65,533 spaces bring either arrangement to exactly 65,536.
    const std::wstring spaces(limit - quantity.size(), L' ');
    // Spaces before the quantity, and after it, where the number is read first.
    for (const std::wstring& atLimit : {spaces + quantity, quantity + spaces}) {
        double value = -7;
        EXPECT_EQ(f.Parse(ExactCopy(atLimit).get(), value, kMeter), eEOk);
        EXPECT_EQ(value, 5);
        // Set back to the mark after the successful parse, so the check after the two refused
        // texts shows that neither of them wrote a value.
        value = -7;
        EXPECT_EQ(f.Parse(ExactCopy(L" " + atLimit).get(), value, kMeter), eEParseFailed);
        EXPECT_EQ(f.Parse(ExactCopy(atLimit + L" ").get(), value, kMeter), eEParseFailed);
        EXPECT_EQ(value, -7);
    }
}

// An empty pair of parentheses holds no quantity, wherever it stands.
TEST(BadInputFormatter, ParseRefusesEmptyParentheses)
{
    UnitsFormatter f(L"en-US");
    const struct {
        const wchar_t* text;
        bool readable;
    } cases[] = {
        {L"1 () m", false}, {L"1 ( ) m", false}, {L"() 1 m", false}, {L"1 m ()", false}, {L"1 (()) m", false},
        {L"(1) m", true},   {L"1 (m)", true},    {L"(1 m)", true},
    };
    for (const auto& c : cases) {
        double value = -7;
        const ErrorCode r = f.Parse(c.text, value, kMeter);
        // The code is compared only with success, and the message prints the text's length because
        // a wide string cannot be streamed into a narrow message as text.
        EXPECT_EQ(r == eEOk, c.readable) << std::wstring(c.text).size() << " " << r;
        EXPECT_EQ(value, c.readable ? 1.0 : -7.0);
    }
}

TEST(BadInputFormatter, ParseOfVeryLongTextsEndsWithOneOfItsTwoCodes)
{
    UnitsFormatter f(L"en-US");
    // MillionOf repeats whole pieces until the text reaches a million units: "1," is repeated
    // 500,000 times and "5 m/" 250,000 times. The pieces cover long numbers, deep nesting, long
    // chains of operators and surrogates both paired and unpaired.
    const std::wstring texts[] = {
        MillionOf(L"5"),
        MillionOf(L" ") + L"5 m",
        MillionOf(L"1,"),
        MillionOf(L"m"),
        MillionOf(L"5 m/"),
        MillionOf(L"(") + L"5 m" + MillionOf(L")"),
        MillionOf(L"\xD800"),
        MillionOf(L"\xDBFF\xDFFF"),
        MillionOf(L"1/"),
        MillionOf(L"2^"),
    };
    for (const std::wstring& text : texts) {
        double value = -7;
        const ErrorCode r = f.Parse(ExactCopy(text).get(), value, kMeter);
        // Either code will do, because the point is that the call returns at all, without
        // exhausting the stack or reading past the copy. A failure must still leave value alone.
        EXPECT_TRUE(r == eEOk || r == eEParseFailed) << r << " for " << text.size() << " characters";
        if (r != eEOk) {
            EXPECT_EQ(value, -7);
        }
    }
}

TEST(BadInputFormatter, SymbolStringGettersAnswerNotSetOrFailedWithinCapacity)
{
    UnitsFormatter f(L"en-US");
    const std::wstring pattern = L"{0} metres";
    ASSERT_EQ(f.SetSymbolFormattingString(kMeterSymbol, pattern.c_str()), eEOk);
    ASSERT_EQ(f.SetSymbolParsingString(kMeterSymbol, L"{0} meters"), eEOk); // same length
    using Getter = ErrorCode (UnitsFormatter::*)(int, wchar_t*, unsigned int) const;
    const unsigned int length = static_cast<unsigned int>(pattern.size());
    // Both getters go through the same steps, which is why the two strings set above need equal
    // lengths: length - 1 must be too small for each.
    for (Getter get : {&UnitsFormatter::GetSymbolFormattingString, &UnitsFormatter::GetSymbolParsingString}) {
        EXPECT_EQ((f.*get)(kMeterSymbol, nullptr, 64), eEFailed);
        for (unsigned int capacity : {0u, 1u, length - 1}) {
            MarkedBuffer buffer(capacity);
            EXPECT_EQ((f.*get)(kMeterSymbol, buffer.get(), capacity), eEFailed) << capacity;
            if (capacity == 0) {
                EXPECT_TRUE(buffer.Untouched());
            }
        }
        for (int id : kOutOfRangeIds) {
            MarkedBuffer buffer(16);
            // An id that names no symbol counts as one without a string, so the answer is
            // eENotSet, whereas the setters give eEFailed for the same ids.
            EXPECT_EQ((f.*get)(id, buffer.get(), 16), eENotSet) << std::hex << id;
        }
    }
    MarkedBuffer exact(length);
    // Unlike the separator and sign getters, which cut silently, this one reports failure when the
    // terminator has no room.
    EXPECT_EQ(f.GetSymbolFormattingString(kMeterSymbol, exact.get(), length), eEFailed);
    MarkedBuffer fits(length + 1);
    EXPECT_EQ(f.GetSymbolFormattingString(kMeterSymbol, fits.get(), length + 1), eEOk);
    EXPECT_EQ(fits.Text(), pattern);

    // A pattern of a million characters is stored, read back and removed.
    const std::wstring longPattern = L"{0}" + MillionOf(L"x");
    ASSERT_EQ(f.SetSymbolFormattingString(kMeterSymbol, longPattern.c_str()), eEOk);
    std::vector<wchar_t> back(longPattern.size() + 1);
    EXPECT_EQ(f.GetSymbolFormattingString(kMeterSymbol, back.data(), static_cast<unsigned int>(back.size())), eEOk);
    EXPECT_EQ(std::wstring(back.data()), longPattern);
    MarkedBuffer small(64);
    // The stored pattern reaches Format as well: a million characters must be refused by a buffer
    // of 64, not written past its end.
    EXPECT_EQ(f.Format(1, kMeter, small.get(), 64), eEFailed);
    // A null pattern is not an error here but removes the string, after which the getter is back
    // to eENotSet.
    EXPECT_EQ(f.SetSymbolFormattingString(kMeterSymbol, nullptr), eEOk);
    EXPECT_EQ(f.GetSymbolFormattingString(kMeterSymbol, small.get(), 64), eENotSet);
}

TEST(BadInputFormatter, DisplayNameGettersOnUnknownIdsAndSmallBuffers)
{
    UnitsFormatter f(L"en-US");
    // Groups and unit types that no table holds have an empty name.
    for (int id : {kUnknownIndex, kUnknownGroup, kUnknownGroup | 1, 0x7F000}) {
        MarkedBuffer buffer(16);
        EXPECT_EQ(f.GetDisplayName(id, buffer.get(), 16), eEOk) << std::hex << id;
        EXPECT_EQ(buffer.Text(), L"") << std::hex << id;
        // Starts at 99 so that the 0 expected below must have been written by the call.
        unsigned int length = 99;
        EXPECT_EQ(f.GetDisplayNameLength(id, length), eEOk) << std::hex << id;
        EXPECT_EQ(length, 0u) << std::hex << id;
    }
    // Ids with variant bits go to the symbol table, which knows none of these.
    for (int id : {0, -1, INT_MIN, kUnknownVariant}) {
        MarkedBuffer buffer(16);
        const ErrorCode r = f.GetDisplayName(id, buffer.get(), 16);
        // Only the absence of a crash or an overrun is fixed for these ids, so both codes are
        // accepted and the length call's result is discarded.
        EXPECT_TRUE(r == eEOk || r == eEFailed) << std::hex << id;
        unsigned int length = 99;
        (void)f.GetDisplayNameLength(id, length);
    }
    EXPECT_EQ(f.GetDisplayName(kLengthGroup, nullptr, 16), eEFailed);
    MarkedBuffer none(0);
    // For a group name capacity 0 succeeds and writes nothing, whereas a number format name with
    // the same capacity fails further down.
    EXPECT_EQ(f.GetDisplayName(kLengthGroup, none.get(), 0), eEOk);
    EXPECT_TRUE(none.Untouched());

    // A symbol text does not fit a buffer of its length.
    unsigned int symbolLength = 0;
    // The length reported for a symbol includes the terminator: a buffer of that size fits and one
    // element less fails. It must exceed 1 so that the smaller buffer still has a nonzero
    // capacity.
    ASSERT_EQ(f.GetDisplayNameLength(kMeterSymbol, symbolLength), eEOk);
    ASSERT_GT(symbolLength, 1u);
    MarkedBuffer symbolExact(symbolLength - 1);
    EXPECT_EQ(f.GetDisplayName(kMeterSymbol, symbolExact.get(), symbolLength - 1), eEFailed);
    MarkedBuffer symbolFits(symbolLength);
    EXPECT_EQ(f.GetDisplayName(kMeterSymbol, symbolFits.get(), symbolLength), eEOk);

    // Numeric format names: the one invalid value has none; cut names fail.
    unsigned int length = 99;
    EXPECT_EQ(f.GetNumberFormatDisplayNameLength(static_cast<NumberFormat>(7), length), eEOk);
    EXPECT_EQ(length, 0u);
    MarkedBuffer empty(4);
    EXPECT_EQ(f.GetNumberFormatDisplayName(static_cast<NumberFormat>(7), empty.get(), 4), eEOk);
    EXPECT_EQ(empty.Text(), L"");
    ASSERT_EQ(f.GetNumberFormatDisplayNameLength(eNFFraction, length), eEOk);
    ASSERT_GT(length, 1u);
    EXPECT_EQ(f.GetNumberFormatDisplayName(eNFFraction, nullptr, length), eEFailed);
    MarkedBuffer zero(0);
    EXPECT_EQ(f.GetNumberFormatDisplayName(eNFFraction, zero.get(), 0), eEFailed);
    EXPECT_TRUE(zero.Untouched());
    MarkedBuffer cut(length - 1);
    EXPECT_EQ(f.GetNumberFormatDisplayName(eNFFraction, cut.get(), length - 1), eEFailed);
    // A cut name fails but leaves its front in the buffer, unlike Format, which empties it. With a
    // reported length of 9 the buffer has 8 elements, holding 7 characters and the terminator.
    EXPECT_EQ(cut.Text().size(), length - 2);
    MarkedBuffer whole(length);
    EXPECT_EQ(f.GetNumberFormatDisplayName(eNFFraction, whole.get(), length), eEOk);
    EXPECT_EQ(whole.Text().size(), length - 1);
}

TEST(BadInputFormatter, ConstructionFromAnyLocaleNameGivesAWorkingFormatter)
{
    const std::wstring million = MillionOf(L"a");
    const std::wstring names[] = {L"", L"xx-XX", L"C", L"\xD800", L"en-US\xDC00", L"-", L"en-", million};
    for (const std::wstring& name : names) {
        // The copied name is freed at the end of this declaration, so a formatter that kept the
        // caller's pointer would read freed memory in the GetLocale calls that follow.
        UnitsFormatter f(ExactCopy(name).get());
        ASSERT_NE(f.GetLocale(), nullptr);
        EXPECT_GT(std::wstring(f.GetLocale()).size(), 0u) << name.size();
        MarkedBuffer buffer(64);
        EXPECT_EQ(f.Format(5, kMeter, buffer.get(), 64), eEOk) << name.size();
        double value = 0;
        // Plain digits without a separator or a unit, so the same text can be read whatever
        // separators the locale brought along.
        EXPECT_EQ(f.Parse(L"12", value, kMeter), eEOk) << name.size();
    }
    UnitsFormatter none(nullptr);
    EXPECT_GT(std::wstring(none.GetLocale()).size(), 0u);
}

TEST(BadInputFormatter, HandlesOutliveEachOtherAndSurviveSelfAssignment)
{
    // Held by a pointer so that it can be destroyed while the copy and the assigned formatter are
    // still in use.
    std::unique_ptr<UnitsFormatter> original(new UnitsFormatter(L"en-US"));
    ASSERT_EQ(original->SetNumberDecimalPrecision(4), eEOk);
    UnitsFormatter copy(*original);
    // Starts from another locale and without the precision of 4, so finding 4 below shows that the
    // assignment replaced its settings.
    UnitsFormatter assigned(L"de-DE");
    assigned = *original;
    original.reset();
    // Assigning through a reference gives a self-assignment without writing copy = copy, which
    // some compilers warn about.
    UnitsFormatter& self = copy;
    copy = self;
    for (UnitsFormatter* f : {&copy, &assigned}) {
        // Both are used only after the original is gone, so anything they still borrowed from it
        // would show here, in the settings, in formatting or in parsing.
        EXPECT_EQ(f->GetNumberDecimalPrecision(), 4);
        MarkedBuffer buffer(64);
        EXPECT_EQ(f->Format(1.5, kMeter, buffer.get(), 64), eEOk);
        double value = 0;
        EXPECT_EQ(f->Parse(L"12", value, kMeter), eEOk);
    }
}
