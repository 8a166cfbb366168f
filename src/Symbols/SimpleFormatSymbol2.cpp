// Writing "number [space] text" and the single-part reading shared by the
// plain and the linear unit symbols, and the conversions to and from a unit
// that the multi-part symbols share with them.
#include "Symbols/SimpleFormatSymbol2.h"

#include "Formatter/UnitsFormatterImp.h"
#include "Parser/NumberSymbol.h"
#include "Parser/OperandSymbols.h"

#include <iterator>

namespace norvel::platform::core::units {

// Each code unit becomes one wchar_t, so a character outside the basic plane stays a surrogate
// pair of two elements even where wchar_t is wider.
std::wstring SimpleFormatSymbol2::ToWide(const QString& text)
{
    // One element per UTF-16 code unit, as StringUtil::QStringToWchar
    // writes them, up to the first zero; made once per symbol of a locale.
    std::wstring wide;
    wide.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c.unicode() == 0)
            break;
        wide.push_back(static_cast<wchar_t>(c.unicode()));
    }
    return wide;
}

SimpleFormatSymbol2::SimpleFormatSymbol2(const QString& text, int flags)
    : m_text(ToWide(text)), m_flags(flags)
{
}

int SimpleFormatSymbol2::Format(double value, const DimensionTag& dimension, wchar_t* buffer,
                                unsigned int capacity, UnitsFormatterImp& formatter) const
{
    // The count includes the terminator. "12.50" gives n = 6; a detached text "m" needs 3 more
    // places (space, m, terminator) but reuses the number's terminator, so the result is 6 + 3 - 1
    // = 8 and a capacity of 8 just suffices.
    const int n = FormatPart(0, value, dimension, buffer, capacity, formatter);
    if (n < 1)
        return n;
    // This must come before the subtraction below, which is unsigned and would wrap to a huge room
    // for a larger n.
    if (static_cast<unsigned int>(n) > capacity)
        return -1;
    // Continue at the number's terminator.
    wchar_t* out = buffer + (n - 1);
    const unsigned int room = capacity - static_cast<unsigned int>(n) + 1;
    const std::size_t space = IsAttached() ? 0 : 1;
    const std::size_t needed = space + m_text.size() + 1;
    // On this refusal the buffer already holds the terminated number without its text, so callers
    // must go by the result and not by the buffer.
    if (room < needed)
        return -1;
    if (space)
        *out++ = L' ';
    for (wchar_t c : m_text)
        *out++ = c;
    *out = L'\0';
    return n + static_cast<int>(needed) - 1;
}

int SimpleFormatSymbol2::FormatValueInUnit(const GenericConverter* converter, int part,
                                           double value, const DimensionTag& dimension,
                                           wchar_t* buffer, unsigned int capacity,
                                           UnitsFormatterImp& formatter)
{
    if (part != 0)
        return -1;
    double inUnit = 0.0;
    const int converted = ValueInUnit(converter, value, dimension, inUnit);
    if (converted != 0)
        return converted;
    return formatter.FormatNumber(inUnit, buffer, capacity, 0);
}

int SimpleFormatSymbol2::ParseValueInUnit(const GenericConverter* converter, TokenList& tokens,
                                          int layout)
{
    if (layout != 0 || tokens.empty())
        return kRefuse;
    const NumberSymbol* number = TokenAs<const NumberSymbol>(tokens.begin());
    if (!number)
        return kRefuse;
    // Only the first token is consumed; whatever follows it stays in the list. The value is read
    // here, before the token that holds it is replaced.
    return ReplaceWithResult(converter, tokens, std::next(tokens.begin()), number->GetValue());
}

int SimpleFormatSymbol2::ValueInUnit(const GenericConverter* converter, double value,
                                     const DimensionTag& dimension, double& inUnit)
{
    if (!converter)
        return -1;
    const int code = converter->ConvertFromBase(value, dimension, &inUnit);
    // The sign keeps failures apart from character counts: a code of 3 becomes -3, which Format
    // passes on through its n < 1 test.
    return code != 0 ? -code : 0;
}

int SimpleFormatSymbol2::ReplaceWithResult(const GenericConverter* converter, TokenList& tokens,
                                           TokenList::iterator last, double total)
{
    if (!converter)
        return kRefuse;
    const DimensionTag tag = converter->GetDimTag();
    double base = 0.0;
    // Converting before any edit is what leaves the tokens untouched on refusal.
    if (converter->ConvertToBase(total, &base, tag) != 0)
        return kRefuse;
    const TokenList::iterator first = tokens.begin();
    // last must lie after the first token. If it were the first token itself, the erasing would
    // run on to the end of the list.
    tokens.Erase(std::next(first), last);
    // The first token keeps its place and only its symbol changes, so positions on it stay valid.
    // The list owns the new result and deletes it.
    tokens.Replace(first, new ResultSymbol(GenericConverter(base, tag)));
    return kGoOn;
}

} // namespace norvel::platform::core::units
