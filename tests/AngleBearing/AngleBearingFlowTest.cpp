// Token flows of the degree sign, the primes, the bearing letters, the
// letters d and g and the separators, on lists built as the tokenizer builds
// them.
#include "TokenFlowSupport.h"

#include <atomic>
#include <thread>
#include <vector>

using namespace flow;

namespace {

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

struct FlowCase {
    const char* text; // what the user typed
    std::vector<Tok> tokens;
    DimensionTag tag;
    bool ok;
    int unit = 0;     // expected result: value in unit
    double value = 0;
};

void runFlows(const std::vector<FlowCase>& cases)
{
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.text);
        TokenList tokens = build(c.tokens);
        double base = NAN;
        const bool ok = evaluate(tokens, c.tag, base);
        ASSERT_EQ(c.ok, ok);
        if (ok) {
            EXPECT_NEAR(inBase(c.unit, c.value), base, 1e-9 * std::fabs(base) + 1e-12);
            EXPECT_EQ(1u, tokens.size());
        }
    }
}

TEST(DegreeMinuteSecondFlow, FoldsIntoArcSeconds)
{
    runFlows({
        {"12°30′15″", {num(12), deg(), num(30), prime(), num(15), dprime()}, kAngle, true,
         kArcSecond, 45015},
        {"-12°30′15″", {num(-12), deg(), num(30), prime(), num(15), dprime()}, kAngle, true,
         kArcSecond, -45015},
        {"-0°30′", {num(-0.0), deg(), num(30), prime()}, kAngle, true, kArcMinute, -30},
        {"12°30′", {num(12), deg(), num(30), prime()}, kAngle, true, kArcMinute, 750},
        {"45°", {num(45), deg()}, kAngle, true, kDegree, 45},
        {"45d30′", {num(45), d(), num(30), prime()}, kAngle, true, kArcMinute, 2730},
        {"5 d", {num(5), sp(), d()}, kAngle, true, kDegree, 5},
        {"30′", {num(30), prime()}, kAngle, true, kArcMinute, 30},
        {"15″", {num(15), dprime()}, kAngle, true, kArcSecond, 15},
        {"3/4′", {num(3), slash(), num(4), prime()}, kAngle, true, kArcMinute, 0.75},
        // Refusals.
        {"45° for a length", {num(45), deg()}, kLength, false},
        {"2 45°", {num(2), num(45), deg()}, kAngle, false},
        {"°", {deg()}, kAngle, false},
        {"45° 30′", {num(45), deg(), sp(), num(30), prime()}, kAngle, false},
        {"12°-30′", {num(12), deg(), num(-30), prime()}, kAngle, false},
        {"12°30", {num(12), deg(), num(30)}, kAngle, false},
        {"12°30′15 (no closing mark)", {num(12), deg(), num(30), prime(), num(15)}, kAngle,
         true, kArcSecond, 45015},
        {"30′ for a mass", {num(30), prime()}, kMass, false},
        {"′5", {prime(), num(5)}, kAngle, false},
        {"m′", {unit(kMetre), prime()}, kLength, false},
    });
}

TEST(BearingFlow, QuadrantAndSideLetters)
{
    runFlows({
        {"N45°E", {N(), num(45), deg(), E()}, kAngle, true, kDegree, 45},
        {"N 45°30′ E", {N(), sp(), num(45), deg(), num(30), prime(), sp(), E()}, kAngle, true,
         kDegree, 44.5},
        {"S 12°30′ W", {S(), sp(), num(12), deg(), num(30), prime(), sp(), W()}, kAngle, true,
         kDegree, -102.5},
        {"N 30°15′ W", {N(), sp(), num(30), deg(), num(15), prime(), sp(), W()}, kAngle, true,
         kDegree, 120.25},
        {"S 44°30′ E", {S(), sp(), num(44), deg(), num(30), prime(), sp(), E()}, kAngle, true,
         kDegree, -45.5},
        {"S 45°0′0″ W",
         {S(), sp(), num(45), deg(), num(0), prime(), num(0), dprime(), sp(), W()}, kAngle,
         true, kDegree, -135},
        {"N 90°00′ E", {N(), sp(), num(90), deg(), num(0), prime(), sp(), E()}, kAngle, true,
         kDegree, 0},
        {"N0°0′E", {N(), num(0), deg(), num(0), prime(), E()}, kAngle, true, kDegree, 90},
        {"N 10′ E", {N(), sp(), num(10), prime(), sp(), E()}, kAngle, true, kArcSecond,
         324000 - 600},
        {"N", {N()}, kAngle, true, kDegree, 90},
        {"S", {S()}, kAngle, true, kDegree, -90},
        {"E", {E()}, kAngle, true, kDegree, 0},
        {"W", {W()}, kAngle, true, kDegree, 180},
        // Refusals.
        {"N 95°E", {N(), sp(), num(95), deg(), E()}, kAngle, false},
        {"N 45° E (whole degrees with a space)", {N(), sp(), num(45), deg(), sp(), E()},
         kAngle, false},
        {"N 60° E as a bearing is written", {N(), sp(), num(60), deg(), sp(), E()}, kAngle,
         false},
        {"N45°", {N(), num(45), deg()}, kAngle, false},
        {"45°EN", {num(45), deg(), E(), N()}, kAngle, false},
        {"E45°", {E(), num(45), deg()}, kAngle, false},
        {"N-5°E", {N(), num(-5), deg(), E()}, kAngle, false},
        {"N 2 1/2′ E", {N(), num(2), num(1), slash(), num(2), prime(), E()}, kAngle, false},
        // The quadrant letter removes itself; E alone is then east.
        {"NE", {N(), E()}, kAngle, true, kDegree, 0},
    });
}

TEST(BearingFlow, SideWithoutQuadrantCountsFromSouth)
{
    // Nothing in the text says north or south: the reference is south.
    runFlows({
        {"45°E", {num(45), deg(), E()}, kAngle, true, kDegree, -45},
        {"10°W", {num(10), deg(), W()}, kAngle, true, kDegree, -100},
    });
}

TEST(BearingFlow, ReferenceDoesNotOutliveItsParse)
{
    // A parse from north, then one without a quadrant letter: the second must
    // not inherit the first's reference, neither on a fresh list nor when a
    // list is evaluated again.
    TokenList first = build({N(), num(10), deg(), W()});
    double base = NAN;
    ASSERT_TRUE(evaluate(first, kAngle, base));
    EXPECT_NEAR(inBase(kDegree, 100), base, 1e-12);

    TokenList second = build({num(10), deg(), W()});
    ASSERT_TRUE(evaluate(second, kAngle, base));
    EXPECT_NEAR(inBase(kDegree, -100), base, 1e-12);

    TokenList reused = build({N(), num(10), deg(), W()});
    ASSERT_TRUE(evaluate(reused, kAngle, base));
    reused.Clear();
    reused.Append(new NumberSymbol(10, eNSIntegerDigits), true);
    reused.Append(&shared().degree, false);
    reused.Append(&shared().west, false);
    ASSERT_TRUE(evaluate(reused, kAngle, base));
    EXPECT_NEAR(inBase(kDegree, -100), base, 1e-12);
}

TEST(BearingFlow, ParsesOnThreadsDoNotInterfere)
{
    std::atomic<int> wrong{0};
    auto worker = [&wrong](bool north) {
        for (int i = 0; i < 2000; ++i) {
            TokenList tokens = build({north ? N() : S(), num(10), deg(), W()});
            double base = NAN;
            const double expected = inBase(kDegree, north ? 100 : -100);
            if (!evaluate(tokens, kAngle, base) || std::fabs(base - expected) > 1e-12)
                ++wrong;
        }
    };
    std::thread a(worker, true);
    std::thread b(worker, false);
    a.join();
    b.join();
    EXPECT_EQ(0, wrong.load());
}

TEST(LetterFlow, LettersByDimension)
{
    runFlows({
        {"5 g (angle)", {num(5), sp(), g()}, kAngle, true, kGrad, 5},
        {"5 g (mass)", {num(5), sp(), g()}, kMass, true, kGram, 5},
        {"5 d (time)", {num(5), sp(), d()}, kTime, true, kDay, 5},
        {"5 N (force)", {num(5), sp(), N()}, kForce, true, kNewton, 5},
        {"5 S (conductance)", {num(5), sp(), S()}, DimensionTag(-2, -1, 3, 2), true, kSiemens,
         5},
        {"5 W (power)", {num(5), sp(), W()}, DimensionTag(2, 1, -3), true, kWatt, 5},
        {"5 E for a length", {num(5), sp(), E()}, kLength, false},
    });
}

TEST(LetterFlow, UnitLetterKeepsItsOwnDimension)
{
    // Outside an angle N is the newton whatever was asked for; the
    // dimension check is the extraction's, after the evaluation.
    TokenList tokens = build({num(5), sp(), N()});
    double base = NAN;
    DimensionTag tag;
    ASSERT_TRUE(evaluate(tokens, kLength, base, &tag));
    EXPECT_EQ(kForce, tag);
    EXPECT_DOUBLE_EQ(5, base);
}

TEST(CompoundFlow, FeetInchesAndMinutesSeconds)
{
    runFlows({
        {"1′30″", {num(1), prime(), num(30), dprime()}, kTime, true, kSecond, 90},
        {"5′3″", {num(5), prime(), num(3), dprime()}, kLength, true, kInch, 63},
        {"-5′3″", {num(-5), prime(), num(3), dprime()}, kLength, true, kInch, -63},
        {"5′-3″", {num(5), prime(), num(-3), dprime()}, kLength, true, kInch, 63},
        {"5′ 3″", {num(5), prime(), sp(), num(3), dprime()}, kLength, true, kInch, 63},
        {"5′3", {num(5), prime(), num(3)}, kLength, true, kInch, 63},
        {"5′-3 1/2″", {num(5), prime(), num(-3), sp(), num(1), slash(), num(2), dprime()},
         kLength, true, kInch, 63.5},
        {"5′3 1/2", {num(5), prime(), num(3), sp(), num(1), slash(), num(2)}, kLength, true,
         kInch, 63.5},
        {"-5′3 1/2″", {num(-5), prime(), num(3), num(1), slash(), num(2), dprime()}, kLength,
         true, kInch, -63.5},
        {"5′1/2″", {num(5), prime(), num(1), slash(), num(2), dprime()}, kLength, true, kInch,
         60.5},
        {"5′1/2", {num(5), prime(), num(1), slash(), num(2)}, kLength, true, kInch, 60.5},
        {"3/4″", {num(3), slash(), num(4), dprime()}, kLength, true, kInch, 0.75},
        {"-3/4″", {num(-3), slash(), num(4), dprime()}, kLength, true, kInch, -0.75},
        {"2 3/4″", {num(2), sp(), num(3), slash(), num(4), dprime()}, kLength, true, kInch,
         2.75},
        {"-2 3/4″", {num(-2), num(3), slash(), num(4), dprime()}, kLength, true, kInch, -2.75},
        {"30′ (length)", {num(30), prime()}, kLength, true, kFoot, 30},
        {"30′ (time)", {num(30), prime()}, kTime, true, kMinute, 30},
        {"3/4′ (length)", {num(3), slash(), num(4), prime()}, kLength, true, kFoot, 0.75},
        {"5 - 3/4″", {num(5), sp(), dash(), sp(), num(3), slash(), num(4), dprime()}, kLength,
         true, kInch, 5.75},
        {"5′ - 3″", {num(5), prime(), sp(), dash(), sp(), num(3), dprime()}, kLength, true,
         kInch, 63},
        // Refusals.
        {"3/0″", {num(3), slash(), num(0), dprime()}, kLength, false},
        {"0/0′", {num(0), slash(), num(0), prime()}, kLength, false},
        {"5′3″ for a mass", {num(5), prime(), num(3), dprime()}, kMass, false},
        {"5′3 4″", {num(5), prime(), num(3), num(4), dprime()}, kLength, false},
        {"5′3″2", {num(5), prime(), num(3), dprime(), num(2)}, kLength, false},
        {"2 5′3″", {num(2), num(5), prime(), num(3), dprime()}, kLength, false},
        {"″", {dprime()}, kLength, false},
        {"m″", {unit(kMetre), dprime()}, kLength, false},
        {"1 2 3 1/2″", {num(1), num(2), num(3), num(1), slash(), num(2), dprime()}, kLength,
         false},
        {"5′3/m", {num(5), prime(), num(3), slash(), unit(kMetre)}, kLength, false},
    });
}

TEST(SeparatorFlow, SpacesAndDashes)
{
    runFlows({
        {"5 m", {num(5), sp(), unit(kMetre)}, kLength, true, kMetre, 5},
        {" 5 m ", {sp(), num(5), sp(), unit(kMetre), sp()}, kLength, true, kMetre, 5},
        {"5 kg m", {num(5), sp(), unit(kKilogram), sp(), unit(kMetre)}, DimensionTag(1, 1, 0),
         true, kKilogram, 5},
        {"5 N-m", {num(5), sp(), N(), dash(), unit(kMetre)}, kTorque, true, kNewton, 5},
        {"5 kg - m", {num(5), sp(), unit(kKilogram), sp(), dash(), sp(), unit(kMetre)},
         DimensionTag(1, 1, 0), true, kKilogram, 5},
        // Refusals.
        {"-m", {dash(), unit(kMetre)}, kLength, false},
        {"5 m-", {num(5), sp(), unit(kMetre), dash()}, kLength, false},
        {"5 - 3 for a mass", {num(5), sp(), dash(), sp(), num(3), unit(kKilogram)}, kMass,
         false},
        {"5 - m", {num(5), sp(), dash(), sp(), unit(kMetre)}, kLength, false},
        {"5 m - -", {num(5), sp(), unit(kMetre), dash(), dash()}, kLength, false},
        {"5 m -  ", {num(5), sp(), unit(kMetre), dash(), sp(), sp()}, kLength, false},
        {"2 1 - 3″", {num(2), num(1), dash(), num(3), dprime()}, kLength, false},
    });
}

} // namespace
