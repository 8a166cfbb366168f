// UnitsFormatterImp: reading typed text into a quantity. The text is first
// tried against the host's parsing strings, then read the ordinary way, and
// a lone number is finally read in the group's default symbol.
#include "Formatter/UnitsFormatterImp.h"

#include "CoreUnits/UnitIdLayout.h"
#include "Formatter/ReadNumber.h"
#include "Parser/Evaluate.h"
#include "Parser/NumberSymbol.h"
#include "Parser/OperandSymbols.h"
#include "Parser/OperatorSymbols.h"
#include "Parser/SeparatorSymbols.h"
#include "Parser/SymbolTable.h"
#include "Parser/Tokenizer.h"
#include "Parser/TypedReading.h"
#include "Symbols/CustomSymbol.h"
#include "Symbols/GenericSymbol2.h"
#include "Symbols/IParseSymbol.h"
#include "Symbols/TokenList.h"
#include "Units/NvUnitsDisplayNames.h"

#include <cmath>
#include <optional>
#include <typeinfo>

namespace norvel::platform::core::units {

namespace {

// Reads the numbers at text one after another ("5-3" is 5 and -3); returns
// the position after the last one.
const wchar_t* ReadLeadingNumbers(const UnitsFormatterImp& formatter, const wchar_t* text, TokenList& numbers)
{
    const wchar_t* p = text;
    while (*p != 0) {
        double value = 0.0;
        int flags = 0;
        const int read = formatter.ReadNumber(p, value, flags);
        if (read <= 0)
            break;
        numbers.Append(new NumberSymbol(value, flags), true);
        p += read;
    }
    return p;
}

// The host's parsing strings: literal texts with numbers between them, walked
// level by level. On success tokens holds the evaluated list.
bool ReadCustomPattern(const UnitsFormatterImp& formatter, const TokenList& leading, const wchar_t* p,
                       const DimensionTag& tag, TokenList& tokens)
{
    const CustomParseLevel& root = formatter.GetCustomParseTable().Root();
    // Leading numbers mean the pattern began with a placeholder.
    const CustomParseLevel* level = leading.empty() ? &root : root.Find(std::wstring());
    if (!level)
        return false;
    for (const ParseToken& token : leading)
        tokens.Append(token.symbol, false);

    const wchar_t* q = p;
    while (*q != 0) {
        int length = 0;
        const CustomParseLevel* next = level->FindLongest(q, length);
        if (!next || length < 0)
            return false;
        q += length;
        level = next;
        if (*q == 0)
            break;
        double value = 0.0;
        int flags = 0;
        const int read = formatter.ReadNumber(q, value, flags);
        if (read <= 0)
            return false;
        tokens.Append(new NumberSymbol(value, flags), true);
        q += read;
    }
    CustomSymbol* symbol = level->Symbol();
    if (!symbol)
        return false;
    tokens.Append(symbol, false);
    return Evaluate(tokens, tag) == kGoOn;
}

// Looks no further than the limit, so that a huge text costs no more than
// a text at the limit.
bool WithinParseLength(const wchar_t* text)
{
    for (std::size_t i = 0; i <= UnitsFormatterImp::kMaxParseTextLength; ++i) {
        if (text[i] == 0)
            return true;
    }
    return false;
}

// Whether the first token is a result of the dimension asked for.
bool HasResultOf(const TokenList& tokens, const DimensionTag& tag)
{
    const ResultSymbol* result = tokens.empty() ? nullptr : TokenAs<const ResultSymbol>(tokens.begin());
    return result && result->GetConverter() && result->GetConverter()->GetDimTag() == tag;
}

// The symbol a text without a unit is read in: the one the formatter
// writes for the group asked for, else for the group of the dimension.
IParseSymbol* DefaultParseSymbol(const UnitsFormatterImp& formatter, const DimensionTag& tag, int group)
{
    int unitGroup = GroupOf(group);
    if (unitGroup == 0)
        unitGroup = UnitsConfig::GetInstance()->FindUnitGroup(tag);
    return SymbolCast<IParseSymbol>(formatter.FindTableSymbol(formatter.ResolveSymbol(unitGroup)));
}

// A symbol that reads a number before it as that number in its unit and
// nothing else: exactly the plain unit classes, whose reading is the
// operand's (the feet-inches and degree families derive from them but read
// numbers their own way).
bool IsPlainUnitSymbol(const IParseSymbol* symbol)
{
    if (!symbol)
        return false;
    const std::type_info& type = typeid(*symbol);
    return type == typeid(GenericSymbol2) || type == typeid(GenericSymbolEx2);
}

// The quantity of an evaluated text in base units of tag: the caller's
// value, or a failure when the quantity is of another dimension (then
// readTag, when given, receives the dimension read) or not finite.
ErrorCode ResultInBase(const GenericConverter* converter, const DimensionTag& tag, double& baseValue,
                       std::optional<DimensionTag>* readTag)
{
    if (!converter)
        return eEParseFailed;
    double value = 0.0;
    if (converter->ConvertToBase(1.0, &value, tag) != 0) {
        if (readTag && converter->GetDimTag() != tag)
            *readTag = converter->GetDimTag();
        return eEParseFailed;
    }
    // An overflowing number ("1e999") is no quantity a caller can use.
    if (!std::isfinite(value))
        return eEParseFailed;
    baseValue = value;
    return eEOk;
}

} // namespace

int UnitsFormatterImp::ReadNumber(const wchar_t* text, double& value, int& flags) const
{
    return units::ReadNumber(m_numberTokens, text, value, flags);
}

ErrorCode UnitsFormatterImp::Parse(const wchar_t* text, double& value, int unit) const
{
    return ParseInUnit(text, value, unit, nullptr);
}

ErrorCode UnitsFormatterImp::ParseInUnit(const wchar_t* text, double& value, int unit,
                                         std::optional<DimensionTag>* readTag) const
{
    const UnitConverter* converter = UnitsConfig::GetInstance()->FindConverter(unit);
    if (!converter)
        return eEParseFailed;
    const DimensionTag tag = converter->GetDimTag();
    double baseValue = 0.0;
    if (ParseToBase(text, baseValue, tag, GroupOf(unit), readTag) != eEOk)
        return eEParseFailed;
    double result = 0.0;
    if (converter->ConvertFromBase(baseValue, tag, &result) != 0)
        return eEParseFailed;
    value = result;
    return eEOk;
}

ErrorCode UnitsFormatterImp::Parse(const wchar_t* text, double& baseValue, const DimensionTag& tag,
                                   int group) const
{
    return ParseToBase(text, baseValue, tag, group, nullptr);
}

ErrorCode UnitsFormatterImp::ParseToBase(const wchar_t* text, double& baseValue, const DimensionTag& tag, int group,
                                         std::optional<DimensionTag>* readTag) const
{
    if (!text || *text == 0)
        return eEParseFailed;

    // Most texts typed are a bare number, read whole as the first number.
    // Without parsing strings, when the group's symbol is a plain unit, such
    // a text ends as that number in the symbol's unit: the steps the
    // evaluation takes for it are taken here, without a token list. Any
    // other text, or symbol, is read below.
    double first = 0.0;
    int firstFlags = 0;
    // A plain number is a few characters long: a text that is one is within
    // the length limit, which every other text is checked against first.
    int firstRead = units::ReadPlainNumber(m_numberTokens, text, first, firstFlags);
    if (firstRead == 0 || text[firstRead] != 0) {
        if (!WithinParseLength(text))
            return eEParseFailed;
        if (firstRead == 0)
            firstRead = ReadNumber(text, first, firstFlags);
    }
    if (firstRead > 0 && text[firstRead] == 0 && m_customParse.IsEmpty()) {
        const IParseSymbol* symbol = DefaultParseSymbol(*this, tag, group);
        if (IsPlainUnitSymbol(symbol)) {
            const GenericConverter* unit = static_cast<const GenericSymbol2*>(symbol)->GetConverter();
            if (!unit)
                return eEParseFailed;
            const DimensionTag unitTag = unit->GetDimTag();
            double base = 0.0;
            if (unit->ConvertToBase(first, &base, unitTag) != 0)
                return eEParseFailed;
            // The result quantity, base units of unitTag, read in base
            // units of tag: one times base, for the same dimension only.
            if (unitTag != tag) {
                if (readTag)
                    *readTag = unitTag;
                return eEParseFailed;
            }
            if (!std::isfinite(base))
                return eEParseFailed;
            baseValue = base;
            return eEOk;
        }
    }

    // The first number lives here, beside the lists that point at it, for
    // the whole reading: one object fewer to make and delete.
    NumberSymbol firstNumber(first, firstFlags);
    // Without parsing strings no text can be read as one: the walk is
    // skipped, and the leading numbers go straight into the tokens read.
    const bool customParse = !m_customParse.IsEmpty();
    TokenList leading;
    TokenList tokens;
    TokenList& numbers = customParse ? leading : tokens;
    const wchar_t* p = text;
    if (firstRead > 0) {
        numbers.Append(&firstNumber, false);
        p = ReadLeadingNumbers(*this, text + firstRead, numbers);
    }

    bool evaluated = customParse && ReadCustomPattern(*this, leading, p, tag, tokens);
    if (!evaluated) {
        if (customParse) {
            tokens.Clear();
            tokens.TakeAll(leading);
        }
        // The formatter's locale was built with it, so its texts are in the table.
        SymbolTable& table = SymbolTable::Instance();
        const bool tokenized = TokenizeText(m_numberTokens, table, p, tokens) == kGoOn;
        // A text without a unit (a number, a fraction or a mixed number) is
        // read in the group's default symbol, whatever its form: read on its
        // own a fraction would be taken in the base unit, so that 3/4 with
        // inches requested would be three quarters of a metre.
        bool unitless = tokenized && IsUnitlessTokens(tokens);
        evaluated = tokenized && !unitless && Evaluate(tokens, tag) == kGoOn && HasResultOf(tokens, tag);

        // What the ordinary reading cannot take, or takes as another
        // quantity than the one asked for, is read the way people type.
        if (!evaluated && !unitless) {
            TokenList typed;
            const TypedReadingResult reading = ReadTypedText(m_numberTokens, table, text, tag, typed);
            if (reading != eTRFailed) {
                tokens = std::move(typed);
                evaluated = reading == eTRRead;
                unitless = reading == eTRUnitless;
            } else if (!tokenized) {
                return eEParseFailed;
            }
        }

        if (!evaluated && unitless) {
            IParseSymbol* symbol = DefaultParseSymbol(*this, tag, group);
            if (!symbol)
                return eEFailed;
            tokens.Append(symbol, false);
            if (Evaluate(tokens, tag) != kGoOn)
                return eEParseFailed;
        }
    }

    const ResultSymbol* result = tokens.empty() ? nullptr : TokenAs<const ResultSymbol>(tokens.begin());
    return ResultInBase(result ? result->GetConverter() : nullptr, tag, baseValue, readTag);
}

} // namespace norvel::platform::core::units
