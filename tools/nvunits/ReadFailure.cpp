#include "ReadFailure.h"

#include "ToolMessages.h"
#include "UnitResolver.h"

using namespace norvel::platform::core::units;

namespace nvunits {

namespace {

// A group as the message names it: in English with its article in running
// text ("a mass"); in other languages the translation puts the name where it
// needs no inflection, so the name is given as it is.
QString groupInText(const UnitResolver& resolver, int group, bool english)
{
    return english ? resolver.dimensionPhrase(group) : resolver.displayName(group);
}

} // namespace

QString readFailure(const UnitResolver& resolver, const QString& text, int unit, const ParseDiagnostics& d)
{
    const QString piece = text.mid(d.position, d.length);
    const bool english = resolver.locale().startsWith(QLatin1String("en"));
    switch (d.problem) {
    case ePPUnknownWord:
        return tr("cannot read \"%1\": unknown word \"%2\"").arg(text, piece);
    case ePPWrongDimension: {
        const QString wanted = groupInText(resolver, unit & 0xFF000, english);
        if (d.group == 0)
            return tr("\"%1\" is not %2").arg(text, wanted);
        return tr("\"%1\" is %2, not %3").arg(text, groupInText(resolver, d.group, english), wanted);
    }
    case ePPMalformedNumber:
        return tr("cannot read \"%1\": malformed number \"%2\"").arg(text, piece);
    case ePPMissingOperand:
        return tr("cannot read \"%1\": \"%2\" lacks what it joins").arg(text, piece);
    case ePPUnbalancedParenthesis:
        return tr("cannot read \"%1\": \"%2\" has no partner").arg(text, piece);
    case ePPIncomplete:
        return tr("cannot read \"%1\": it ends before it is whole").arg(text);
    case ePPEmptyText:
    case ePPNothingRead:
        return tr("cannot read \"%1\": there is nothing to read").arg(text);
    case ePPNone:
    case ePPOther:
    case ePPMalformedPattern: // symbol strings only
        break;
    }
    return tr("cannot read \"%1\" as %2").arg(text, groupInText(resolver, unit & 0xFF000, english));
}

} // namespace nvunits
