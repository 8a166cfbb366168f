// Writing and reading through the degree-minute-second symbols with a real
// formatter: precision-driven parts, carries, bearings, buffer limits, the
// formatter's precision restored, FormatPart and ParseParts.
#include "Formatter/UnitsFormatterImp.h"
#include "Parser/OperatorSymbols.h"
#include "Symbols/CustomSymbol.h"
#include "Symbols/DegreePrimeDoublePrimeSymbol2.h"
#include "TokenListBuilder.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// The symbols under test are variants 4, 5 and 6 of this unit: 0x408002 is 4 << 20 combined with
// 0x8002.
const int kDegree = 0x8002;

// Builds the symbol for one of three ids: 0x408002 writes the degree sign, 0x508002 writes
// bearings, and 0x608002 writes the letter d in place of the sign. Callers use the result without
// a null check, so no other id may be passed.
std::unique_ptr<DegreePrimeDoublePrimeSymbol2> makeSymbol(int id)
{
    switch (id) {
    case 0x408002:
        return std::make_unique<DegreePrimeDoublePrimeSymbol2>(QStringLiteral("dms"), false, true);
    case 0x508002:
        return std::make_unique<DegreePrimeDoublePrimeSymbol2>(QStringLiteral("brg"), true, true);
    case 0x608002:
        return std::make_unique<DegreePrimeDoublePrimeSymbol2>(QStringLiteral("dms"), false, false);
    }
    // ADD_FAILURE records the failure but does not leave the function, so a return value is still
    // needed after it.
    ADD_FAILURE() << "no instance " << std::hex << id;
    return nullptr;
}

const UnitConverter* degree()
{
    return UnitsConfig::GetInstance()->FindConverter(kDegree);
}

// Format and FormatPart take angles in the base unit, while the cases are written in degrees. The
// check is an EXPECT because GoogleTest's fatal assertions cannot be used in a function that
// returns a value.
double toBase(double degrees)
{
    double base = 0;
    EXPECT_EQ(0, degree()->ConvertToBase(degrees, &base, degree()->GetDimTag()));
    return base;
}

// GoogleTest builds a new fixture for each test, so a precision set in one test does not reach the
// next.
class DegreeFormat : public ::testing::Test {
protected:
    // The expected texts depend on both settings: the locale gives the decimal point in 45.0, and
    // fixed point keeps the digits after it at the requested number.
    DegreeFormat() : formatter(L"en-US") { formatter.SetNumericFormat(eNFFixedPoint); }

    // Format (part < 0) or FormatPart of an angle given in degrees.
    std::wstring write(int id, double angle, int precision, int part = -1,
                       unsigned int capacity = 64, int* result = nullptr)
    {
        formatter.SetNumberDecimalPrecision(precision);
        std::unique_ptr<DegreePrimeDoublePrimeSymbol2> symbol = makeSymbol(id);
        // Holds one element more than the symbol is told about. That guard element exposes an
        // overrun, and it also keeps the pointer valid when capacity is 0.
        std::vector<wchar_t> buffer(capacity + 1, L'#');
        const int r = part < 0
            ? symbol->Format(toBase(angle), degree()->GetDimTag(), buffer.data(), capacity,
                             formatter)
            : symbol->FormatPart(part, toBase(angle), degree()->GetDimTag(), buffer.data(),
                                 capacity, formatter);
        if (result)
            *result = r;
        EXPECT_EQ(L'#', buffer[capacity]) << "wrote past the capacity";
        // The symbol changes the formatter's precision while it writes the single parts, so it
        // must put it back. Checking here covers every call made through write, the failing ones
        // included.
        EXPECT_EQ(precision, formatter.GetNumberDecimalPrecision()) << "precision not restored";
        // After a failure the buffer may hold no terminator, so it is not read as a string.
        if (r <= 0)
            return L"<failed>";
        return std::wstring(buffer.data());
    }

    UnitsFormatterImp formatter;
};

// precision decides how far the angle is split: 0 stops at degrees, 1 and 2 at minutes, 3 and 4 at
// whole seconds, and from 5 on the seconds get precision - 4 decimals.
struct FormatCase {
    int id;
    double angle; // degrees
    int precision;
    const wchar_t* written;
};

// Rounding happens at the smallest part shown and carries upwards, so 60 never appears as minutes
// or seconds. 12°59'30" at precision 2 has 59.5 minutes, which round to 60 and give 13°0'. The
// sign is kept even when the degrees are zero, so -0.25 gives -0°15'.
TEST_F(DegreeFormat, WritesByPrecisionWithCarries)
{
    const FormatCase cases[] = {
        // Typical values of each instance.
        {0x408002, 12.5, 0, L"13\u00B0"},
        {0x408002, 12.5, 2, L"12\u00B030'"},
        {0x408002, 12.5, 4, L"12\u00B030'0\""},
        {0x408002, 12.5, 6, L"12\u00B030'0.00\""},
        {0x608002, 12.3456, 6, L"12d20'44.16\""},
        {0x408002, -12.5, 0, L"-13\u00B0"},
        {0x408002, -0.25, 2, L"-0\u00B015'"},
        {0x408002, 59.99999, 4, L"60\u00B00'0\""},
        // Negative angles carry away from zero.
        {0x408002, -0.6, 0, L"-1\u00B0"},
        {0x408002, -10.9999, 2, L"-11\u00B00'"},
        {0x408002, -0.25, 4, L"-0\u00B015'0\""},
        {0x408002, 0.4, 0, L"0\u00B0"},
        {0x408002, 0, 2, L"0\u00B00'"},
        // Each precision band.
        {0x408002, 12.5125, 1, L"12\u00B031'"},
        {0x408002, 12.5125, 3, L"12\u00B030'45\""},
        {0x408002, 12.5125, 5, L"12\u00B030'45.0\""},
        {0x608002, 12 + 30.0 / 60 + 29.96 / 3600, 5, L"12d30'30.0\""},
        {0x608002, 12 + 59.0 / 60 + 59.96 / 3600, 5, L"13d0'0.0\""},
        {0x408002, 12 + 59.0 / 60 + 59.6 / 3600, 4, L"13\u00B00'0\""},
        {0x408002, 12 + 59.0 / 60 + 30.0 / 3600, 2, L"13\u00B00'"},
        {0x408002, 359.9999999, 6, L"360\u00B00'0.00\""},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.id << std::dec << " " << c.angle << " p"
                                        << c.precision);
        EXPECT_EQ(std::wstring(c.written), write(c.id, c.angle, c.precision));
    }
}

// The angle runs counter-clockwise from east, while the bearing counts from north or south towards
// east or west. 120.25 lies 30.25 past north on the west side, giving N 30°15' W. Angles beyond
// one turn are reduced first: -200 is the same direction as 160, hence N 70°00' W in the form with
// plain minutes. 89.9999999 is not exactly north, so it keeps the full form although its parts
// round to zero.
TEST_F(DegreeFormat, WritesBearings)
{
    const FormatCase cases[] = {
        // Each quadrant and the cardinal letter.
        {0x508002, 30, 0, L"N 60\u00B0 E"},
        {0x508002, 120.25, 2, L"N 30\u00B015' W"},
        {0x508002, -45.5, 2, L"S 44\u00B030' E"},
        {0x508002, -135, 4, L"S 45\u00B00'0\" W"},
        {0x508002, 270, 0, L"S"},
        {0x508002, 270, 6, L"S"},
        // Cardinal directions are exact comparisons.
        {0x508002, 0, 2, L"E"},
        {0x508002, 90, 2, L"N"},
        {0x508002, 180, 2, L"W"},
        {0x508002, -90, 2, L"S"},
        {0x508002, 360, 2, L"E"},
        {0x508002, 450, 2, L"N"},
        {0x508002, -270, 2, L"N"},
        {0x508002, -180, 2, L"W"},
        {0x508002, 89.9999999, 4, L"N 0\u00B00'0\" E"},
        {0x508002, 390, 0, L"N 60\u00B0 E"},
        {0x508002, -200, 2, L"N 70\u00B00' W"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " p" << c.precision);
        EXPECT_EQ(std::wstring(c.written), write(c.id, c.angle, c.precision));
    }
}

TEST_F(DegreeFormat, CapacityMustHoldTextAndTerminator)
{
    const FormatCase cases[] = {
        {0x408002, 12.5, 6, L"12\u00B030'0.00\""},
        {0x408002, -0.25, 2, L"-0\u00B015'"},
        {0x508002, 30, 0, L"N 60\u00B0 E"},
        {0x508002, -135, 4, L"S 45\u00B00'0\" W"},
        {0x508002, 90, 0, L"N"},
    };
    for (const FormatCase& c : cases) {
        // The degree sign is a single wchar_t, so wcslen gives the true count: N 60° E has 7
        // characters and needs a capacity of 8.
        const unsigned int exact = static_cast<unsigned int>(std::wcslen(c.written)) + 1;
        SCOPED_TRACE(testing::Message() << c.angle << " capacity " << exact);
        EXPECT_EQ(std::wstring(c.written), write(c.id, c.angle, c.precision, -1, exact));
        // Tries every capacity that is too small, down to 0, so the failure is met at each
        // possible point within the text.
        for (unsigned int smaller = 0; smaller < exact; ++smaller) {
            int result = 0;
            // The returned text is of no interest, but write still checks the guard element and
            // the restored precision for each failed call.
            write(c.id, c.angle, c.precision, -1, smaller, &result);
            EXPECT_EQ(-1, result) << "capacity " << smaller;
        }
    }
}

// Calls Format directly because write checks only the element past the capacity. Here the one
// element inside it must stay untouched too.
TEST_F(DegreeFormat, BearingWithCapacityOneWritesNothing)
{
    formatter.SetNumberDecimalPrecision(2);
    std::unique_ptr<DegreePrimeDoublePrimeSymbol2> symbol = makeSymbol(0x508002);
    wchar_t buffer[2] = {L'#', L'#'};
    EXPECT_EQ(-1, symbol->Format(toBase(30), degree()->GetDimTag(), buffer, 1, formatter));
    EXPECT_EQ(L'#', buffer[0]);
}

TEST_F(DegreeFormat, PrecisionIsRestoredWhenSecondsDoNotFit)
{
    // 12°30'45.0" needs 12 characters; the seconds fail at capacity 9.
    int result = 0;
    // The restored precision is checked inside write; what remains to test here is that the call
    // really failed.
    write(0x408002, 12.5125, 5, -1, 9, &result);
    EXPECT_EQ(-1, result);
    // Part 2 alone is 45.0, which needs 5 elements and is offered 3.
    write(0x408002, 12.5125, 5, 2, 3, &result);
    EXPECT_EQ(-1, result);
    // A very high precision must be restored as well. Only success is asked for, not the digits.
    write(0x408002, 12.5125, 99, -1, 256, &result);
    EXPECT_GT(result, 0);
}

TEST_F(DegreeFormat, RefusesNullBufferForeignDimensionAndNonFiniteBearings)
{
    std::unique_ptr<DegreePrimeDoublePrimeSymbol2> symbol = makeSymbol(0x408002);
    std::unique_ptr<DegreePrimeDoublePrimeSymbol2> bearing = makeSymbol(0x508002);
    wchar_t buffer[32];
    const DimensionTag angle = degree()->GetDimTag();
    EXPECT_EQ(-1, symbol->Format(1.0, angle, nullptr, 32, formatter));
    EXPECT_EQ(-1, symbol->FormatPart(0, 1.0, angle, nullptr, 32, formatter));
    // Any negative code will do for a length tag, whereas the null buffers and the non-finite
    // bearings must give exactly -1.
    EXPECT_LT(symbol->Format(1.0, DimensionTag(1, 0, 0), buffer, 32, formatter), 0);
    // NaN and infinity have no direction, so there is no quadrant to write them in.
    EXPECT_EQ(-1, bearing->Format(NAN, angle, buffer, 32, formatter));
    EXPECT_EQ(-1, bearing->Format(INFINITY, angle, buffer, 32, formatter));
}

// Parts come without their marks, and the sign goes with the degrees alone: -0.25 gives -0 and 15.
// A part finer than the precision reads 0. Part 3 also reads 0 at precisions 0 and 2, but fails
// from precision 4 on.
TEST_F(DegreeFormat, PartsByPrecision)
{
    struct PartCase {
        double angle;
        int precision;
        const wchar_t* parts[4]; // parts 0 to 3; null: -1
    } cases[] = {
        {12.5, 0, {L"13", L"0", L"0", L"0"}},
        {12.5, 2, {L"12", L"30", L"0", L"0"}},
        {12.5125, 4, {L"12", L"30", L"45", nullptr}},
        {12.5125, 5, {L"12", L"30", L"45.0", nullptr}},
        {12.3456, 6, {L"12", L"20", L"44.16", nullptr}},
        {-0.25, 2, {L"-0", L"15", L"0", L"0"}},
        {-12.5, 4, {L"-12", L"30", L"0", nullptr}},
    };
    for (const PartCase& c : cases) {
        for (int part = 0; part < 4; ++part) {
            SCOPED_TRACE(testing::Message() << c.angle << " p" << c.precision << " part " << part);
            int result = 0;
            const std::wstring text = write(0x408002, c.angle, c.precision, part, 64, &result);
            if (c.parts[part]) {
                EXPECT_EQ(std::wstring(c.parts[part]), text);
                // On success the result counts the terminator, so 45.0 returns 5.
                EXPECT_EQ(static_cast<int>(text.size()) + 1, result);
            } else {
                EXPECT_EQ(-1, result);
            }
        }
    }
}

// The same angle and precision can be written whole by Format. Taken alone, the parts would lack
// the quadrant letters that give them their meaning, so each one is refused.
TEST_F(DegreeFormat, BearingCannotBeWrittenPartByPart)
{
    for (int part = 0; part < 3; ++part) {
        int result = 0;
        write(0x508002, 30, 2, part, 64, &result);
        EXPECT_EQ(-1, result);
    }
}

TEST(DegreeSymbol, UnitAndLayouts)
{
    std::unique_ptr<DegreePrimeDoublePrimeSymbol2> symbol = makeSymbol(0x608002);
    EXPECT_EQ(kDegree, symbol->GetUnit());
    EXPECT_STREQ(L"dms", symbol->GetText());
    // Layout 0 ends at part 2, so it has three parts: degrees, minutes and seconds. The -1 for
    // layout 1 says there is no such layout, and ParseParts refuses that index below.
    EXPECT_EQ(2, symbol->GetLastPartIndex(0));
    EXPECT_EQ(-1, symbol->GetLastPartIndex(1));
}

// On success ParseParts returns 0 and puts one ResultSymbol in place of the first three tokens, so
// four tokens become two. On failure it returns 1 and the list keeps its length. The sign of the
// degrees applies to the whole angle (-10, 30, 0 gives -10.5), while a sign on the minutes is
// ignored.
TEST(DegreeParseParts, DegreesMinutesSeconds)
{
    struct ReadCase {
        std::vector<tokens::Tok> tokens;
        int layout;
        int result;
        double degrees;
        size_t left;
    } cases[] = {
        {{10, 30, 0}, 0, 0, 10.5, 1},
        {{-10, 30, 0}, 0, 0, -10.5, 1},
        {{10, -30, 0}, 0, 0, 10.5, 1},
        {{12, 30, 15}, 0, 0, 12 + 30.0 / 60 + 15.0 / 3600, 1},
        {{12, 30, 15, 7}, 0, 0, 12 + 30.0 / 60 + 15.0 / 3600, 2},
        {{10, 30}, 0, 1, 0, 2},
        {{10, 30, 0}, 1, 1, 0, 3},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.degrees);
        std::unique_ptr<DegreePrimeDoublePrimeSymbol2> symbol = makeSymbol(0x408002);
        TokenList list = tokens::Build(c.tokens);
        ASSERT_EQ(c.result, symbol->ParseParts(list, c.layout));
        EXPECT_EQ(c.left, list.size());
        if (c.result == 0) {
            const ResultSymbol* r = TokenAs<const ResultSymbol>(list.begin());
            ASSERT_NE(nullptr, r);
            // The angle read is carried as the factor of the result's converter, in the base unit,
            // so the expected degrees go through toBase first.
            EXPECT_NEAR(toBase(c.degrees), r->GetConverter()->GetFactor(), 1e-15);
        }
    }
    // Three tokens are enough in number, but the middle one is an operator and not a value, so
    // nothing may be consumed.
    DivisionSymbol slash;
    std::unique_ptr<DegreePrimeDoublePrimeSymbol2> symbol = makeSymbol(0x408002);
    TokenList list = tokens::Build({10, &slash, 0});
    EXPECT_EQ(1, symbol->ParseParts(list, 0));
    EXPECT_EQ(3u, list.size());
}

TEST_F(DegreeFormat, CustomStringOnBearingReadsButNeverWrites)
{
    std::unique_ptr<DegreePrimeDoublePrimeSymbol2> bearing = makeSymbol(0x508002);
    std::vector<CustomSymbol*> made;
    // Four strings surround three parts: one before the first part and one after each. The second
    // list gives the parts in order, with 0 for degrees.
    ASSERT_EQ(0, bearing->CreateCustomSymbols(made, {L"", L" deg ", L" min ", L" sec"}, {0, 1, 2}));
    ASSERT_EQ(1u, made.size());
    wchar_t buffer[64];
    // A bearing cannot be written part by part, so this text has no way to be filled. Reading is
    // not affected: 10, 30, 0 below still gives 10.5 degrees.
    EXPECT_LT(made[0]->Format(toBase(30), degree()->GetDimTag(), buffer, 64, formatter), 0);
    TokenList list = tokens::Build({10, 30, 0});
    EXPECT_EQ(0, made[0]->ParseParts(list, 0));
    const ResultSymbol* r = TokenAs<const ResultSymbol>(list.begin());
    ASSERT_NE(nullptr, r);
    EXPECT_NEAR(toBase(10.5), r->GetConverter()->GetFactor(), 1e-15);
    // CreateCustomSymbols hands the symbols over as raw pointers, and the caller has to delete
    // them.
    for (CustomSymbol* s : made)
        delete s;
}

} // namespace
