// Token flows of the degree sign, the primes, the bearing letters, the
// letters d and g and the separators, on lists built as the tokenizer builds
// them.
#include "TokenListBuilder.h"

#include <atomic>
#include <thread>
#include <vector>

using namespace tokens;

namespace {

// The dimensions the cases ask for; an all-zero tag counts as an angle.
const DimensionTag kAngle;
// The arguments are the exponents of length, mass and time, in that order: force is length 1, mass
// 1, time -2. A fourth one, used for conductance below, is the electric current's.
const DimensionTag kLength(1, 0, 0);
const DimensionTag kMass(0, 1, 0);
const DimensionTag kTime(0, 0, 1);
const DimensionTag kForce(1, 1, -2);
const DimensionTag kTorque(2, 1, -2);

// The built-in symbols, shared by every list as the symbol table shares them.
BuiltInSymbols& sym = BuiltIns();

// Units of one dimension share the digits above the last three: 0x8 for the angles here, 0x2 for
// the lengths, 0x2C for the times and 0x5 for the masses.
const int kDegree = 0x8002;
const int kGrad = 0x8004;
const int kArcMinute = 0x8008;
const int kArcSecond = 0x8009;
const int kInch = 0x2016;
const int kFoot = 0x2017;
const int kSecond = 0x2C001;
const int kMinute = 0x2C016;
const int kDay = 0x2C018;
const int kMetre = 0x2001;
const int kKilogram = 0x5001;
const int kGram = 0x5002;
const int kNewton = 0x17001;
const int kSiemens = 0x27001;
const int kWatt = 0x1D001;

// One row of a flow table. The tokens are written out by hand and are what is evaluated; the text
// only labels a failure, so the two must be kept in step when a row is edited. Rows that expect a
// refusal leave unit and value at 0, and these are not looked at.
struct FlowCase {
    const char* text; // what the user typed
    std::vector<Tok> tokens;
    DimensionTag tag;
    bool ok;
    int unit = 0;     // expected result: value in unit
    double value = 0;
};

// Builds a fresh list for each row, evaluates it for the row's dimension and compares base values.
// The dimension of the result is not compared here, so a test that cares about it has to check
// outcome.tag itself.
void runFlows(const std::vector<FlowCase>& cases)
{
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.text);
        TokenList tokens = Build(c.tokens);
        const Outcome outcome = EvaluateTokens(tokens, c.tag);
        // A wrong ok flag returns from this function, so the rows after it are not run; the EXPECT
        // checks below let the table go on.
        ASSERT_EQ(c.ok, outcome.ok);
        if (outcome.ok) {
            // The relative part covers large values such as 45015 arc seconds; the absolute part
            // keeps a usable tolerance where the result is 0, as for due east.
            EXPECT_NEAR(InBase(c.unit, c.value), outcome.base, 1e-9 * std::fabs(outcome.base) + 1e-12);
            // A successful evaluation must have folded all tokens into one; a leftover would mean
            // that part of the text was ignored.
            EXPECT_EQ(1u, tokens.size());
        }
    }
}

// The smallest mark present sets the unit of the expected value: 12°30′15″ is 12 * 3600 + 30 * 60
// + 15 = 45015 arc seconds, and 45d30′ is 45 * 60 + 30 = 2730 arc minutes. Values are compared in
// the base unit, so 45° 30′ can equally be given as 45.5 degrees.
TEST(DegreeMinuteSecondFlow, FoldsIntoArcSeconds)
{
    // A leading minus covers the whole angle, and the -0.0 token shows that it must survive a zero
    // degree part: -0°30′ is -30 minutes, which an integer 0 could not express. A minus inside the
    // angle is refused. A last number without its mark is accepted after minutes (12°30′15) but
    // not straight after degrees (12°30).
    runFlows({
        {"12°30′15″", {12, &sym.degree, 30, &sym.prime, 15, &sym.doublePrime}, kAngle, true,
         kArcSecond, 45015},
        {"-12°30′15″", {-12, &sym.degree, 30, &sym.prime, 15, &sym.doublePrime}, kAngle, true,
         kArcSecond, -45015},
        {"-0°30′", {-0.0, &sym.degree, 30, &sym.prime}, kAngle, true, kArcMinute, -30},
        {"12°30′", {12, &sym.degree, 30, &sym.prime}, kAngle, true, kArcMinute, 750},
        {"45°", {45, &sym.degree}, kAngle, true, kDegree, 45},
        {"45d30′", {45, &sym.d, 30, &sym.prime}, kAngle, true, kArcMinute, 2730},
        {"5 d", {5, &sym.space, &sym.d}, kAngle, true, kDegree, 5},
        {"30′", {30, &sym.prime}, kAngle, true, kArcMinute, 30},
        {"15″", {15, &sym.doublePrime}, kAngle, true, kArcSecond, 15},
        {"3/4′", {3, &sym.slash, 4, &sym.prime}, kAngle, true, kArcMinute, 0.75},
        {"45° 30′", {45, &sym.degree, &sym.space, 30, &sym.prime}, kAngle, true, kDegree, 45.5},
        // Refusals.
        {"45° for a length", {45, &sym.degree}, kLength, false},
        {"2 45°", {2, 45, &sym.degree}, kAngle, false},
        {"°", {&sym.degree}, kAngle, false},
        {"12°-30′", {12, &sym.degree, -30, &sym.prime}, kAngle, false},
        {"12°30", {12, &sym.degree, 30}, kAngle, false},
        {"12°30′15 (no closing mark)", {12, &sym.degree, 30, &sym.prime, 15}, kAngle,
         true, kArcSecond, 45015},
        {"30′ for a mass", {30, &sym.prime}, kMass, false},
        {"′5", {&sym.prime, 5}, kAngle, false},
        {"m′", {UnitOperand(kMetre), &sym.prime}, kLength, false},
    });
}

// Results count from east, counter-clockwise positive, so north is 90, south -90 and west 180. The
// quadrant letter gives the start and the side letter the direction of the turn: N a E is 90 - a,
// N a W is 90 + a, S a E is -90 + a and S a W is -90 - a. So N 30°15′ W is 90 + 30.25 = 120.25 and
// S 12°30′ W is -90 - 12.5 = -102.5.
TEST(BearingFlow, QuadrantAndSideLetters)
{
    // N45°E gives 45 whether it is counted from north or from east, so it cannot show a mixed-up
    // reference; the 60° row can, as it must give 30. The angle between the letters may run from 0
    // to 90, both ends included: 95 and -5 are refused. N 10′ E is 90 degrees, or 324000 arc
    // seconds, less 600.
    runFlows({
        {"N45°E", {&sym.north, 45, &sym.degree, &sym.east}, kAngle, true, kDegree, 45},
        {"N 45°30′ E", {&sym.north, &sym.space, 45, &sym.degree, 30, &sym.prime, &sym.space, &sym.east},
         kAngle, true, kDegree, 44.5},
        {"S 12°30′ W", {&sym.south, &sym.space, 12, &sym.degree, 30, &sym.prime, &sym.space, &sym.west},
         kAngle, true, kDegree, -102.5},
        {"N 30°15′ W", {&sym.north, &sym.space, 30, &sym.degree, 15, &sym.prime, &sym.space, &sym.west},
         kAngle, true, kDegree, 120.25},
        {"S 44°30′ E", {&sym.south, &sym.space, 44, &sym.degree, 30, &sym.prime, &sym.space, &sym.east},
         kAngle, true, kDegree, -45.5},
        {"S 45°0′0″ W",
         {&sym.south, &sym.space, 45, &sym.degree, 0, &sym.prime, 0, &sym.doublePrime, &sym.space, &sym.west}, kAngle,
         true, kDegree, -135},
        {"N 90°00′ E", {&sym.north, &sym.space, 90, &sym.degree, 0, &sym.prime, &sym.space, &sym.east},
         kAngle, true, kDegree, 0},
        {"N0°0′E", {&sym.north, 0, &sym.degree, 0, &sym.prime, &sym.east}, kAngle, true, kDegree, 90},
        {"N 10′ E", {&sym.north, &sym.space, 10, &sym.prime, &sym.space, &sym.east}, kAngle, true, kArcSecond,
         324000 - 600},
        {"N", {&sym.north}, kAngle, true, kDegree, 90},
        {"S", {&sym.south}, kAngle, true, kDegree, -90},
        {"E", {&sym.east}, kAngle, true, kDegree, 0},
        {"W", {&sym.west}, kAngle, true, kDegree, 180},
        {"N 45° E (whole degrees with a space)", {&sym.north, &sym.space, 45, &sym.degree, &sym.space, &sym.east},
         kAngle, true, kDegree, 45},
        {"N 60° E as a bearing is written", {&sym.north, &sym.space, 60, &sym.degree, &sym.space, &sym.east},
         kAngle, true, kDegree, 30},
        // Refusals.
        {"N 95°E", {&sym.north, &sym.space, 95, &sym.degree, &sym.east}, kAngle, false},
        {"N45°", {&sym.north, 45, &sym.degree}, kAngle, false},
        {"45°EN", {45, &sym.degree, &sym.east, &sym.north}, kAngle, false},
        {"E45°", {&sym.east, 45, &sym.degree}, kAngle, false},
        {"N-5°E", {&sym.north, -5, &sym.degree, &sym.east}, kAngle, false},
        {"N 2 1/2′ E", {&sym.north, 2, 1, &sym.slash, 2, &sym.prime, &sym.east}, kAngle, false},
        // The quadrant letter removes itself; E alone is then east.
        {"NE", {&sym.north, &sym.east}, kAngle, true, kDegree, 0},
    });
}

TEST(BearingFlow, SideWithoutQuadrantIsRefused)
{
    // Nothing in the text says north or south, so the angle has nothing to
    // count from; the letters alone keep their directions.
    runFlows({
        {"45°E", {45, &sym.degree, &sym.east}, kAngle, false},
        {"10°W", {10, &sym.degree, &sym.west}, kAngle, false},
        {"E", {&sym.east}, kAngle, true, kDegree, 0},
        {"W", {&sym.west}, kAngle, true, kDegree, 180},
    });
}

TEST(BearingFlow, ReferenceDoesNotOutliveItsParse)
{
    // A parse from north, then one without a quadrant letter: the second must
    // not inherit the first's reference, neither on a fresh list nor when a
    // list is evaluated again.
    TokenList first = Build({&sym.north, 10, &sym.degree, &sym.west});
    // 10 degrees from north towards west is 90 + 10 = 100.
    Outcome outcome = EvaluateTokens(first, kAngle);
    ASSERT_TRUE(outcome.ok);
    EXPECT_NEAR(InBase(kDegree, 100), outcome.base, 1e-12);

    // The same tokens without the north letter, on a list that has seen no other parse.
    TokenList second = Build({10, &sym.degree, &sym.west});
    EXPECT_FALSE(EvaluateTokens(second, kAngle).ok);

    // The second way a reference could linger: in the list object itself, which is emptied and
    // filled again here.
    TokenList reused = Build({&sym.north, 10, &sym.degree, &sym.west});
    ASSERT_TRUE(EvaluateTokens(reused, kAngle).ok);
    reused.Clear();
    // The flag follows who holds the symbol: true for the number allocated for this list, false
    // for the built-in symbols, which other lists share and which must outlive this one.
    reused.Append(new NumberSymbol(10, eNSIntegerDigits), true);
    reused.Append(&sym.degree, false);
    reused.Append(&sym.west, false);
    EXPECT_FALSE(EvaluateTokens(reused, kAngle).ok);
}

// Both threads evaluate lists of their own that point to the same built-in symbols. Their
// references are opposite, 90 + 10 = 100 from north and -90 - 10 = -100 from south, so a reference
// kept in a shared symbol would show up as a plainly wrong angle.
TEST(BearingFlow, ParsesOnThreadsDoNotInterfere)
{
    // The workers only count their misses; the one check is made on the main thread after both
    // have ended.
    std::atomic<int> wrong{0};
    auto worker = [&wrong](bool north) {
        for (int i = 0; i < 2000; ++i) {
            // The cast gives both branches the common base pointer type.
            IParseSymbol* quadrant = north ? static_cast<IParseSymbol*>(&sym.north) : &sym.south;
            TokenList tokens = Build({quadrant, 10, &sym.degree, &sym.west});
            const double expected = InBase(kDegree, north ? 100 : -100);
            const Outcome outcome = EvaluateTokens(tokens, kAngle);
            if (!outcome.ok || std::fabs(outcome.base - expected) > 1e-12)
                ++wrong;
        }
    };
    std::thread a(worker, true);
    std::thread b(worker, false);
    // Both joins must come before the count is read, and before it goes out of scope, as the
    // workers hold it by reference.
    a.join();
    b.join();
    EXPECT_EQ(0, wrong.load());
}

// The dimension asked for picks the meaning of a letter: g is the grad for an angle and the gram
// for a mass, and d, a degree mark in the angle tests, is the day for a time. N, S and W are
// newton, siemens and watt here. E has no unit meaning to fall back on for a length, so it is
// refused.
TEST(LetterFlow, LettersByDimension)
{
    runFlows({
        {"5 g (angle)", {5, &sym.space, &sym.g}, kAngle, true, kGrad, 5},
        {"5 g (mass)", {5, &sym.space, &sym.g}, kMass, true, kGram, 5},
        {"5 d (time)", {5, &sym.space, &sym.d}, kTime, true, kDay, 5},
        {"5 N (force)", {5, &sym.space, &sym.north}, kForce, true, kNewton, 5},
        {"5 S (conductance)", {5, &sym.space, &sym.south}, DimensionTag(-2, -1, 3, 2), true, kSiemens,
         5},
        {"5 W (power)", {5, &sym.space, &sym.west}, DimensionTag(2, 1, -3), true, kWatt, 5},
        {"5 E for a length", {5, &sym.space, &sym.east}, kLength, false},
    });
}

TEST(LetterFlow, UnitLetterKeepsItsOwnDimension)
{
    // Outside an angle N is the newton whatever was asked for; the
    // dimension check is the extraction's, after the evaluation.
    TokenList tokens = Build({5, &sym.space, &sym.north});
    // Asks for a length on purpose; the evaluation still succeeds and reports a force in the tag.
    const Outcome outcome = EvaluateTokens(tokens, kLength);
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(kForce, outcome.tag);
    EXPECT_DOUBLE_EQ(5, outcome.base);
}

// The primes are feet and inches for a length, minutes and seconds for a time: 5′3″ is 5 * 12 + 3
// = 63 inches, while 1′30″ is 60 + 30 = 90 seconds. For any other dimension, such as a mass, the
// pair is refused.
TEST(CompoundFlow, FeetInchesAndMinutesSeconds)
{
    // A minus in front covers the whole quantity (-5′3″ is -63), but one after the feet only
    // separates: 5′-3″ is 63 although its token is -3. The dash in 5 - 3/4″ likewise joins whole
    // and fraction to 5.75. Inches may lack their closing mark. Zero denominators, stray numbers
    // before or after the compound and two plain numbers in a row are refused.
    runFlows({
        {"1′30″", {1, &sym.prime, 30, &sym.doublePrime}, kTime, true, kSecond, 90},
        {"5′3″", {5, &sym.prime, 3, &sym.doublePrime}, kLength, true, kInch, 63},
        {"-5′3″", {-5, &sym.prime, 3, &sym.doublePrime}, kLength, true, kInch, -63},
        {"5′-3″", {5, &sym.prime, -3, &sym.doublePrime}, kLength, true, kInch, 63},
        {"5′ 3″", {5, &sym.prime, &sym.space, 3, &sym.doublePrime}, kLength, true, kInch, 63},
        {"5′3", {5, &sym.prime, 3}, kLength, true, kInch, 63},
        {"5′-3 1/2″", {5, &sym.prime, -3, &sym.space, 1, &sym.slash, 2, &sym.doublePrime},
         kLength, true, kInch, 63.5},
        {"5′3 1/2", {5, &sym.prime, 3, &sym.space, 1, &sym.slash, 2}, kLength, true,
         kInch, 63.5},
        {"-5′3 1/2″", {-5, &sym.prime, 3, 1, &sym.slash, 2, &sym.doublePrime}, kLength,
         true, kInch, -63.5},
        {"5′1/2″", {5, &sym.prime, 1, &sym.slash, 2, &sym.doublePrime}, kLength, true, kInch,
         60.5},
        {"5′1/2", {5, &sym.prime, 1, &sym.slash, 2}, kLength, true, kInch, 60.5},
        {"3/4″", {3, &sym.slash, 4, &sym.doublePrime}, kLength, true, kInch, 0.75},
        {"-3/4″", {-3, &sym.slash, 4, &sym.doublePrime}, kLength, true, kInch, -0.75},
        {"2 3/4″", {2, &sym.space, 3, &sym.slash, 4, &sym.doublePrime}, kLength, true, kInch,
         2.75},
        {"-2 3/4″", {-2, 3, &sym.slash, 4, &sym.doublePrime}, kLength, true, kInch, -2.75},
        {"30′ (length)", {30, &sym.prime}, kLength, true, kFoot, 30},
        {"30′ (time)", {30, &sym.prime}, kTime, true, kMinute, 30},
        {"3/4′ (length)", {3, &sym.slash, 4, &sym.prime}, kLength, true, kFoot, 0.75},
        {"5 - 3/4″", {5, &sym.space, &sym.dash, &sym.space, 3, &sym.slash, 4, &sym.doublePrime}, kLength,
         true, kInch, 5.75},
        {"5′ - 3″", {5, &sym.prime, &sym.space, &sym.dash, &sym.space, 3, &sym.doublePrime}, kLength, true,
         kInch, 63},
        // Refusals.
        {"3/0″", {3, &sym.slash, 0, &sym.doublePrime}, kLength, false},
        {"0/0′", {0, &sym.slash, 0, &sym.prime}, kLength, false},
        {"5′3″ for a mass", {5, &sym.prime, 3, &sym.doublePrime}, kMass, false},
        {"5′3 4″", {5, &sym.prime, 3, 4, &sym.doublePrime}, kLength, false},
        {"5′3″2", {5, &sym.prime, 3, &sym.doublePrime, 2}, kLength, false},
        {"2 5′3″", {2, 5, &sym.prime, 3, &sym.doublePrime}, kLength, false},
        {"″", {&sym.doublePrime}, kLength, false},
        {"m″", {UnitOperand(kMetre), &sym.doublePrime}, kLength, false},
        {"1 2 3 1/2″", {1, 2, 3, 1, &sym.slash, 2, &sym.doublePrime}, kLength,
         false},
        {"5′3/m", {5, &sym.prime, 3, &sym.slash, UnitOperand(kMetre)}, kLength, false},
    });
}

// Spaces around and between the parts are dropped, and a space or a dash between two units
// multiplies them. The dash needs a unit on both sides: leading, trailing, doubled or between a
// number and a unit it is refused.
TEST(SeparatorFlow, SpacesAndDashes)
{
    // A product's expected value is given in just one of its factors, because runFlows compares
    // base values only: 5 N-m expects the base value of 5 newtons, which holds as long as the
    // metre contributes a factor of 1.
    runFlows({
        {"5 m", {5, &sym.space, UnitOperand(kMetre)}, kLength, true, kMetre, 5},
        {" 5 m ", {&sym.space, 5, &sym.space, UnitOperand(kMetre), &sym.space}, kLength, true, kMetre, 5},
        {"5 kg m", {5, &sym.space, UnitOperand(kKilogram), &sym.space, UnitOperand(kMetre)},
         DimensionTag(1, 1, 0), true, kKilogram, 5},
        {"5 N-m", {5, &sym.space, &sym.north, &sym.dash, UnitOperand(kMetre)}, kTorque, true, kNewton, 5},
        {"5 kg - m", {5, &sym.space, UnitOperand(kKilogram), &sym.space, &sym.dash, &sym.space, UnitOperand(kMetre)},
         DimensionTag(1, 1, 0), true, kKilogram, 5},
        // Refusals.
        {"-m", {&sym.dash, UnitOperand(kMetre)}, kLength, false},
        {"5 m-", {5, &sym.space, UnitOperand(kMetre), &sym.dash}, kLength, false},
        {"5 - 3 for a mass", {5, &sym.space, &sym.dash, &sym.space, 3, UnitOperand(kKilogram)}, kMass,
         false},
        {"5 - m", {5, &sym.space, &sym.dash, &sym.space, UnitOperand(kMetre)}, kLength, false},
        {"5 m - -", {5, &sym.space, UnitOperand(kMetre), &sym.dash, &sym.dash}, kLength, false},
        {"5 m -  ", {5, &sym.space, UnitOperand(kMetre), &sym.dash, &sym.space, &sym.space}, kLength, false},
        {"2 1 - 3″", {2, 1, &sym.dash, 3, &sym.doublePrime}, kLength, false},
    });
}

} // namespace
