// Bearing letters: quadrant letters set the reference of the parse, side
// letters turn the folded arc seconds into an angle counted from east,
// positive towards north.
#include "Parser/BearingSymbols.h"

#include "Parser/AngleSymbols.h"
#include "Parser/NumberSymbol.h"

#include <iterator>

namespace norvel::platform::core::units {

namespace {

const int kDegree = 0x8002;
const int kArcSecond = 0x8009;
const int kNewton = 0x17001;
const int kSiemens = 0x27001;
const int kWatt = 0x1D001;
const double kRightAngle = 324000; // arc seconds

using Iterator = TokenList::iterator;

// Second pass of N and S.
int readQuadrant(TokenList& tokens, Iterator& position, bool north)
{
    if (tokens.IsLast(position)) {
        // The letter alone is the direction.
        return finishAsResult(tokens, position, kDegree, north ? 90.0 : -90.0);
    }
    if (!isBearingSide(tokens, std::prev(tokens.end())))
        return kRefuse;
    tokens.Context().fromNorth = north;
    tokens.Context().hasReference = true;
    tokens.Erase(position);
    position = tokens.begin();
    return kGoOn;
}

// Second pass of E and W.
int readSide(TokenList& tokens, Iterator& position, bool east)
{
    if (!tokens.IsLast(position))
        return kRefuse;
    if (tokens.IsFirst(position)) {
        if (replaceByResult(tokens, position, kDegree, east ? 0.0 : 180.0) != kGoOn)
            return kRefuse;
        position = tokens.end();
        return kGoOn;
    }
    // 45°E: east of what? Counting from north or from south gives two
    // different angles, so it is refused rather than guessed.
    if (!tokens.Context().hasReference)
        return 1;
    const Iterator mark = std::prev(position);
    if (tokens.IsFirst(mark) || !TokenAs<const DoublePrimeSymbol>(mark))
        return kRefuse;
    const Iterator number = std::prev(mark);
    const NumberSymbol* seconds = TokenAs<const NumberSymbol>(number);
    if (!seconds || !tokens.IsFirst(number))
        return kRefuse;
    const double s = seconds->GetValue();
    if (!(s >= 0 && s <= kRightAngle))
        return kRefuse;
    const bool fromNorth = tokens.Context().fromNorth;
    double angle;
    if (east)
        angle = fromNorth ? kRightAngle - s : s - kRightAngle;
    else
        angle = fromNorth ? kRightAngle + s : -kRightAngle - s;
    return finishAsResult(tokens, position, kArcSecond, angle);
}

} // namespace

bool isBearingSide(const TokenList& tokens, TokenList::const_iterator it)
{
    return it != tokens.end()
        && (TokenAs<const EastSymbol>(it) != nullptr || TokenAs<const WestSymbol>(it) != nullptr);
}

int NorthSymbol::Parse(TokenList& tokens, Iterator& position, bool firstPass,
                       const DimensionTag& tag) const
{
    if (firstPass) {
        if (!isAngleRequest(tag))
            return becomeUnit(tokens, position, kNewton);
        ++position;
        return kGoOn;
    }
    return readQuadrant(tokens, position, true);
}

int SouthSymbol::Parse(TokenList& tokens, Iterator& position, bool firstPass,
                       const DimensionTag& tag) const
{
    if (firstPass) {
        if (!isAngleRequest(tag))
            return becomeUnit(tokens, position, kSiemens);
        ++position;
        return kGoOn;
    }
    return readQuadrant(tokens, position, false);
}

int EastSymbol::Parse(TokenList& tokens, Iterator& position, bool firstPass,
                      const DimensionTag&) const
{
    if (firstPass) {
        ++position;
        return kGoOn;
    }
    return readSide(tokens, position, true);
}

int WestSymbol::Parse(TokenList& tokens, Iterator& position, bool firstPass,
                      const DimensionTag& tag) const
{
    if (firstPass) {
        if (!isAngleRequest(tag))
            return becomeUnit(tokens, position, kWatt);
        ++position;
        return kGoOn;
    }
    return readSide(tokens, position, false);
}

} // namespace norvel::platform::core::units
