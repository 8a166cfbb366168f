// Degree sign, primes and the letters d and g. Degrees and minutes fold
// into one number in the smallest unit named; the last mark of a notation
// turns that number into the result.
#include "Parser/AngleSymbols.h"

#include "Parser/BearingSymbols.h"
#include "Parser/NumberSymbol.h"
#include "Parser/OperandSymbols.h"
#include "Parser/OperatorSymbols.h"
#include "Parser/SeparatorSymbols.h"

#include <cmath>
#include <iterator>

namespace norvel::platform::core::units {

namespace {

// Evaluates angle marks, primes and the letters d and g by rewriting the token list in place. Each
// Parse gets the list, its position in it and whether this is the first pass; it moves position on
// to a token that still exists or to the end, or returns kRefuse. The degree sign and the letters
// do their work in the first pass and the primes in a later one. So 45°30'15" is first folded to
// 2730 minutes, then the prime makes that 163800 seconds and the double prime adds the 15.
const int kDegree = 0x8002;
const int kGrad = 0x8004;
const int kArcMinute = 0x8008;
const int kArcSecond = 0x8009;
const int kInch = 0x2016;
const int kFoot = 0x2017;
const int kSecond = 0x2C001;
const int kMinute = 0x2C016;
const int kDay = 0x2C018;
const int kGram = 0x5002;

using Iterator = TokenList::iterator;

// Gives null at the end of the list as well as for another kind of token, so callers can test a
// position without checking for the end first.
const NumberSymbol* numberAt(const TokenList& tokens, TokenList::const_iterator it)
{
    return it == tokens.end() ? nullptr : TokenAs<const NumberSymbol>(it);
}

template <class T>
bool isAt(const TokenList& tokens, TokenList::const_iterator it)
{
    return it != tokens.end() && TokenAs<const T>(it) != nullptr;
}

// Length, time and angle are the dimensions the primes read.
bool primesApply(const DimensionTag& tag, int& group)
{
    // group is set even when the answer is no. An angle is recognised by its zero tag, not by its
    // group.
    group = requestedGroup(tag);
    return group == kLengthGroup || group == kTimeGroup || isAngleRequest(tag);
}

// The tail of a compound after its prime: a number, a mixed number or a
// fraction, then either the end of the list or a closing double prime.
bool matchCompoundTail(const TokenList& tokens, TokenList::const_iterator it, bool& closed)
{
    if (!numberAt(tokens, it))
        return false;
    ++it;
    if (numberAt(tokens, it)) {
        ++it;
        if (!isAt<DivisionSymbol>(tokens, it))
            return false;
        ++it;
        if (!numberAt(tokens, it))
            return false;
        ++it;
    } else if (isAt<DivisionSymbol>(tokens, it)) {
        ++it;
        if (!numberAt(tokens, it))
            return false;
        ++it;
    }
    if (it == tokens.end()) {
        closed = false;
        return true;
    }
    // What follows a closing double prime is left to DoublePrimeSymbol, which accepts only the end
    // or a bearing letter there.
    closed = isAt<DoublePrimeSymbol>(tokens, it);
    return closed;
}

// The magnitude counts away from zero: -60 and 3 give -63, not -57.
double signedSum(const NumberSymbol& whole, double magnitude)
{
    return whole.IsNegative() ? whole.GetValue() - magnitude : whole.GetValue() + magnitude;
}

// Reads backwards from the number before a double prime: V, Q V, R / V,
// S R / V or T S R / V, reaching the first token. The sign of the first
// number is the sign of the whole.
bool readDoublePrimeTotal(const TokenList& tokens, TokenList::const_iterator v, double& total)
{
    const NumberSymbol* last = numberAt(tokens, v);
    if (!last)
        return false;
    if (tokens.IsFirst(v)) {
        total = last->GetValue();
        return true;
    }
    TokenList::const_iterator q = std::prev(v);
    // This is the form the prime leaves of 5'3": 60 and 3 before the mark, 63 in total.
    if (tokens.IsFirst(q)) {
        const NumberSymbol* whole = numberAt(tokens, q);
        if (!whole)
            return false;
        total = signedSum(*whole, std::fabs(last->GetValue()));
        return true;
    }
    if (!isAt<DivisionSymbol>(tokens, q))
        return false;
    TokenList::const_iterator r = std::prev(q);
    const NumberSymbol* numerator = numberAt(tokens, r);
    if (!numerator || last->GetValue() == 0)
        return false;
    if (tokens.IsFirst(r)) {
        total = numerator->GetValue() / last->GetValue();
        return true;
    }
    // The numerator's own sign is dropped, as signedSum takes the sign from the first number.
    const double frac = std::fabs(numerator->GetValue()) / last->GetValue();
    TokenList::const_iterator s = std::prev(r);
    const NumberSymbol* inches = numberAt(tokens, s);
    if (!inches)
        return false;
    if (tokens.IsFirst(s)) {
        total = signedSum(*inches, frac);
        return true;
    }
    // Four numbers come from a text like 5'3 1/2", where the prime has already turned the 5 into
    // 60: 60 + (3 + 0.5) = 63.5.
    TokenList::const_iterator t = std::prev(s);
    const NumberSymbol* feet = numberAt(tokens, t);
    if (!feet || !tokens.IsFirst(t))
        return false;
    total = signedSum(*feet, std::fabs(inches->GetValue()) + frac);
    return true;
}

} // namespace

// Plane angles have no dimension of their own, so a request for a dimensionless quantity counts as
// an angle here.
bool isAngleRequest(const DimensionTag& tag)
{
    return tag.IsZero();
}

int requestedGroup(const DimensionTag& tag)
{
    const UnitsConfig* config = UnitsConfig::GetInstance();
    return config ? config->FindUnitGroup(tag) : 0;
}

// Converts value from unit to base units and puts it in the list as a ResultSymbol. On kRefuse the
// list is unchanged, since an unknown unit and a failed conversion are both caught before Replace.
int replaceByResult(TokenList& tokens, TokenList::iterator at, int unit, double value)
{
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const UnitConverter* converter = config ? config->FindConverter(unit) : nullptr;
    if (!converter)
        return kRefuse;
    double base = 0;
    if (converter->ConvertToBase(value, &base, converter->GetDimTag()) != 0)
        return kRefuse;
    tokens.Replace(at, new ResultSymbol(GenericConverter(base, converter->GetDimTag())));
    return kGoOn;
}

void replaceByNumber(TokenList& tokens, TokenList::iterator at, double value, int flags)
{
    tokens.Replace(at, new NumberSymbol(value, flags));
}

// Puts the result in the place of the first token and erases all others. position is set to the
// end because the token it pointed at is gone. The value has to be worked out before the call, as
// the numbers it came from are lost.
int finishAsResult(TokenList& tokens, Iterator& position, int unit, double value)
{
    if (replaceByResult(tokens, tokens.begin(), unit, value) != kGoOn)
        return kRefuse;
    tokens.Erase(std::next(tokens.begin()), tokens.end());
    position = tokens.end();
    return kGoOn;
}

// Turns a letter into an ordinary unit operand and moves position past it. The number before it
// stays in the list.
int becomeUnit(TokenList& tokens, Iterator& position, int unit)
{
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const UnitConverter* converter = config ? config->FindConverter(unit) : nullptr;
    if (!converter)
        return kRefuse;
    tokens.Replace(position, new GenericOperand(*converter));
    ++position;
    return kGoOn;
}

int DegreeSymbol::Parse(TokenList& tokens, Iterator& position, bool firstPass,
                        const DimensionTag& tag) const
{
    if (!firstPass) {
        ++position;
        return kGoOn;
    }
    if (tokens.IsFirst(position) || !isAngleRequest(tag))
        return kRefuse;
    const Iterator n = std::prev(position);
    const NumberSymbol* degrees = numberAt(tokens, n);
    if (!degrees)
        return kRefuse;
    // Value and sign are copied out because the token at n is replaced below.
    const double value = degrees->GetValue();
    const bool negative = degrees->IsNegative();
    // The pass has not reached the spaces after the mark yet, and a space
    // after it means nothing: the library writes "N 60° E" and "45° 30'".
    while (std::next(position) != tokens.end() && TokenAs<const SpaceSymbol>(std::next(position)))
        tokens.Erase(std::next(position));
    // Taken only after the spaces are gone, as the token behind the mark may have been one of
    // them.
    const Iterator next = std::next(position);

    if (next == tokens.end()) {
        if (replaceByResult(tokens, n, kDegree, value) != kGoOn)
            return kRefuse;
        tokens.Erase(position);
        // The mark was just erased, so the walk goes on from the start of the list.
        position = tokens.begin();
        return kGoOn;
    }
    // Whatever follows, the degrees must be convertible.
    {
        const UnitsConfig* config = UnitsConfig::GetInstance();
        const UnitConverter* converter = config ? config->FindConverter(kDegree) : nullptr;
        double base = 0;
        if (!converter || converter->ConvertToBase(value, &base, converter->GetDimTag()) != 0)
            return kRefuse;
    }
    if (isBearingSide(tokens, next)) {
        // A bearing in whole degrees: the seconds go straight to the letter.
        replaceByNumber(tokens, n, value * 3600, 0);
        // So 60° before a letter becomes 216000 and a double prime, which a later pass reads.
        tokens.Replace(position, new DoublePrimeSymbol());
        position = next;
        return kGoOn;
    }
    // Minutes need their own prime and no minus sign: 45°30 without the mark is refused.
    const NumberSymbol* minutes = numberAt(tokens, next);
    if (!minutes || minutes->IsNegative() || !isAt<PrimeSymbol>(tokens, std::next(next)))
        return kRefuse;
    // The minutes add to the size of the angle: 45°30' gives 2730 and -45°30' gives -2730.
    const double folded =
        negative ? value * 60 - minutes->GetValue() : value * 60 + minutes->GetValue();
    replaceByNumber(tokens, n, folded, negative ? eNSNegativeSign : 0);
    // Removes the degree sign and the minutes but keeps the prime, which now marks the folded
    // number as minutes.
    tokens.Erase(position, std::next(next));
    position = tokens.begin();
    return kGoOn;
}

int PrimeSymbol::Parse(TokenList& tokens, Iterator& position, bool firstPass,
                       const DimensionTag& tag) const
{
    if (firstPass) {
        ++position;
        return kGoOn;
    }
    int group = 0;
    if (!primesApply(tag, group) || tokens.IsFirst(position))
        return kRefuse;
    const Iterator n = std::prev(position);
    const NumberSymbol* major = numberAt(tokens, n);
    if (!major)
        return kRefuse;
    const Iterator next = std::next(position);

    // Here the prime stands inside a notation. The number before it is scaled to the smaller unit
    // and stays a plain number, so 5'3" becomes 60 and 3 for the double prime to finish.
    if (next != tokens.end() && !isBearingSide(tokens, next)) {
        bool closed = false;
        if (!tokens.IsFirst(n) || !matchCompoundTail(tokens, next, closed))
            return kRefuse;
        const double factor = group == kLengthGroup ? 12 : 60;
        replaceByNumber(tokens, n, major->GetValue() * factor, major->GetFlags());
        tokens.Erase(position);
        position = next;
        // A tail without a closing mark gets one, so that 5'3 is read as 5'3".
        if (!closed)
            tokens.Append(new DoublePrimeSymbol(), true);
        return kGoOn;
    }

    // From here on the prime ends the numbers. The one before it stands alone or is the
    // denominator of a fraction that starts the list, so 1/2' gives 0.5.
    double v = major->GetValue();
    if (!tokens.IsFirst(n)) {
        const Iterator slash = std::prev(n);
        if (!isAt<DivisionSymbol>(tokens, slash) || tokens.IsFirst(slash))
            return kRefuse;
        const Iterator top = std::prev(slash);
        const NumberSymbol* numerator = numberAt(tokens, top);
        if (!numerator || !tokens.IsFirst(top) || major->GetValue() == 0)
            return kRefuse;
        v = numerator->GetValue() / major->GetValue();
    }
    if (group == kLengthGroup)
        return finishAsResult(tokens, position, kFoot, v);
    if (group == kTimeGroup)
        return finishAsResult(tokens, position, kMinute, v);
    if (next != tokens.end()) {
        // Angle before a bearing letter: whole minutes only, as seconds.
        if (!tokens.IsFirst(n))
            return kRefuse;
        replaceByNumber(tokens, n, v * 60, 0);
        tokens.Replace(position, new DoublePrimeSymbol());
        position = next;
        return kGoOn;
    }
    return finishAsResult(tokens, position, kArcMinute, v);
}

int DoublePrimeSymbol::Parse(TokenList& tokens, Iterator& position, bool firstPass,
                             const DimensionTag& tag) const
{
    if (firstPass) {
        ++position;
        return kGoOn;
    }
    int group = 0;
    if (!primesApply(tag, group) || tokens.IsFirst(position))
        return kRefuse;
    const Iterator next = std::next(position);
    // A token after the mark has to be a bearing letter; otherwise the mark must be last.
    const bool bearing = next != tokens.end();
    if (bearing && !isBearingSide(tokens, next))
        return kRefuse;
    double total = 0;
    if (!readDoublePrimeTotal(tokens, std::prev(position), total))
        return kRefuse;
    if (bearing) {
        // Leaves the total, the double prime and the letter, with position at the letter.
        replaceByNumber(tokens, tokens.begin(), total, 0);
        tokens.Erase(std::next(tokens.begin()), position);
        position = next;
        return kGoOn;
    }
    const int unit = group == kLengthGroup ? kInch : group == kTimeGroup ? kSecond : kArcSecond;
    return finishAsResult(tokens, position, unit, total);
}

int DSymbol::Parse(TokenList& tokens, Iterator& position, bool firstPass,
                   const DimensionTag& tag) const
{
    // The first pass either replaces this letter or refuses it, so a later pass has no reading for
    // one.
    if (!firstPass)
        return kRefuse;
    if (isAngleRequest(tag)) {
        // The degree sign takes over this token in the same pass: 45d30'.
        tokens.Replace(position, new DegreeSymbol());
        return kGoOn;
    }
    return becomeUnit(tokens, position, kDay);
}

int GSymbol::Parse(TokenList& tokens, Iterator& position, bool firstPass,
                   const DimensionTag& tag) const
{
    if (!firstPass)
        return kRefuse;
    // The requested dimension alone decides the meaning, whatever number stands before the letter.
    return becomeUnit(tokens, position, isAngleRequest(tag) ? kGrad : kGram);
}

} // namespace norvel::platform::core::units
