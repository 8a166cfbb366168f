// The second reading of typed text. It works on a cleaned copy of the text,
// cuts it into quantities where one quantity ends and another begins, reads
// each with the ordinary evaluation (trying a few bounded alternatives when
// that fails) and adds or multiplies them.
#include "Parser/TypedReading.h"

#include "CoreUnits/ReadingOnlyUnits.h"
#include "Formatter/NumberTokenTable.h"
#include "Formatter/ReadNumber.h"
#include "Parser/Evaluate.h"
#include "Parser/NumberSymbol.h"
#include "Parser/OperandSymbols.h"
#include "Parser/OperatorSymbols.h"
#include "Parser/SeparatorSymbols.h"
#include "Parser/SymbolTable.h"
#include "Parser/Tokenizer.h"
#include "Symbols/IParseSymbol.h"
#include "Symbols/TokenList.h"

#include <QChar>

#include <cmath>
#include <cstring>
#include <vector>

namespace norvel::platform::core::units {

namespace {

constexpr wchar_t kMiddleDot = L'\u00B7';
constexpr wchar_t kDegreeSign = L'\u00B0';
constexpr wchar_t kSuperscriptTwo = L'\u00B2';
constexpr wchar_t kSuperscriptThree = L'\u00B3';
constexpr wchar_t kSuperscriptMinus = L'\u207B';

// What a converter answers when it converted.
constexpr int kConverted = 0;

// The most quantities one text is read as; typed input has two or three.
constexpr std::size_t kMaxTerms = 16;
// Longer texts are not typed quantities; the ordinary reading alone judges
// them, and the work here stays bounded.
constexpr std::size_t kMaxTypedLength = 256;

bool IsLetter(wchar_t c)
{
    return c != 0 && QChar(static_cast<char16_t>(c)).isLetter();
}

bool IsSpaceLike(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\u00A0' || c == L'\u202F' || c == L'\u2009';
}

bool IsAsciiDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// Whether text starts with one of the formatter's own number strings; length
// receives its length.
bool IsOwnNumberText(const NumberTokenTable& numbers, const wchar_t* text, int& length)
{
    int found = 0;
    const int kind = numbers.FindLongest(text, found);
    if (kind < 0 || found <= 0)
        return false;
    length = found;
    return true;
}

// The digit of a superscript digit character, or -1.
int SuperscriptDigit(wchar_t c)
{
    switch (c) {
    case L'\u2070': return 0;
    case L'\u00B9': return 1;
    case kSuperscriptTwo: return 2;
    case kSuperscriptThree: return 3;
    default: return c >= L'\u2074' && c <= L'\u2079' ? 4 + (c - L'\u2074') : -1;
    }
}

// The numerator and denominator of a vulgar fraction character.
bool VulgarFraction(wchar_t c, int& numerator, int& denominator)
{
    struct Fraction { wchar_t c; int n; int d; };
    static const Fraction fractions[] = {
        {L'\u00BD', 1, 2}, {L'\u00BC', 1, 4}, {L'\u00BE', 3, 4}, {L'\u215B', 1, 8}, {L'\u215C', 3, 8},
        {L'\u215D', 5, 8}, {L'\u215E', 7, 8}, {L'\u2153', 1, 3}, {L'\u2154', 2, 3},
    };
    for (const Fraction& f : fractions) {
        if (f.c == c) {
            numerator = f.n;
            denominator = f.d;
            return true;
        }
    }
    return false;
}

// A mark that says a unit expression goes on: a digit after it is an
// exponent or an operand of its own, never a new quantity.
bool EndsUnitText(wchar_t c)
{
    return c == 0 || c == L' ' || c == L'/' || c == kMiddleDot || c == L'^' || c == L'(' || c == L')'
        || c == L'+' || c == L'-';
}

// ---- The parse-only pieces: prefixes, prefixed units, units the catalogue lacks.

struct Prefix { const wchar_t* text; double factor; };

// Longest first, so that "da" is tried before "d".
const Prefix kPrefixes[] = {
    {L"da", 1e1},  {L"q", 1e-30}, {L"r", 1e-27}, {L"y", 1e-24}, {L"z", 1e-21}, {L"a", 1e-18},
    {L"f", 1e-15}, {L"p", 1e-12}, {L"n", 1e-9},  {L"\u00B5", 1e-6}, {L"\u03BC", 1e-6}, {L"u", 1e-6},
    {L"m", 1e-3},  {L"c", 1e-2},  {L"d", 1e-1},  {L"h", 1e2},   {L"k", 1e3},   {L"M", 1e6},
    {L"G", 1e9},   {L"T", 1e12},  {L"P", 1e15},  {L"E", 1e18},  {L"Z", 1e21},  {L"Y", 1e24},
    {L"R", 1e27},  {L"Q", 1e30},
};

struct PrefixedUnit { const wchar_t* text; int unit; };

// The catalogue units that take prefixes, by their international symbols.
// Looked up here rather than in the parse texts, where "N", "S", "W", "E",
// "d" and "g" are also bearing, day and grad letters.
const PrefixedUnit kPrefixedUnits[] = {
    {L"m", 0x2001},     {L"g", 0x5002},     {L"s", 0x2C001},   {L"A", 0xD001},    {L"K", 0x2A001},
    {L"mol", 0x7001},   {L"cd", 0x33001},   {L"N", 0x17001},   {L"Pa", 0x2100E},  {L"J", 0x13001},
    {L"W", 0x1D001},    {L"C", 0xE001},     {L"V", 0x31001},   {L"F", 0xF001},    {L"\u03A9", 0x26001},
    {L"\u2126", 0x26001}, {L"ohm", 0x26001}, {L"S", 0x27001},  {L"Wb", 0x1C001},  {L"T", 0x1B003},
    {L"H", 0x1A001},    {L"Hz", 0x19001},   {L"L", 0x4001},    {L"l", 0x4001},    {L"eV", 0x1300E},
    {L"bar", 0x21001},  {L"bit", 0x29002},  {L"B", 0x29001},
};

bool SameText(const wchar_t* a, std::size_t aLength, const wchar_t* b)
{
    return std::wcslen(b) == aLength && std::wcsncmp(a, b, aLength) == 0;
}

// An owned operand standing for multiple of a catalogue unit, or null.
GenericOperand* MakeOperand(int unit, double multiple)
{
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const UnitConverter* converter = config ? config->FindConverter(unit) : nullptr;
    double base = 0.0;
    if (!converter || converter->ConvertToBase(multiple, &base, converter->GetDimTag()) != kConverted)
        return nullptr;
    return new GenericOperand(GenericConverter(base, converter->GetDimTag()));
}

// A unit the catalogue lacks, spelled exactly by the word (or, for "g0",
// the word and the digit after it); length receives the characters taken.
GenericOperand* ReadingOnly(const wchar_t* text, int word, int& length)
{
    int count = 0;
    const ReadingOnlyUnit* units = ReadingOnlyUnits(count);
    for (int k = 0; k < count; ++k) {
        const int n = static_cast<int>(std::wcslen(units[k].text));
        if (n < word || std::wcsncmp(text, units[k].text, n) != 0)
            continue;
        if (IsLetter(text[n]) || IsAsciiDigit(text[n]))
            continue;
        length = n;
        return MakeOperand(units[k].unit, units[k].factor);
    }
    return nullptr;
}

// An SI prefix and a unit that takes it: a catalogue unit spelling the rest
// of the word, or a unit the catalogue lacks ("MWh", "Mbit/s"); taken
// receives the characters read.
GenericOperand* Prefixed(const wchar_t* text, int wordLength, int& taken)
{
    for (const Prefix& prefix : kPrefixes) {
        const int n = static_cast<int>(std::wcslen(prefix.text));
        if (wordLength <= n || std::wcsncmp(text, prefix.text, n) != 0)
            continue;
        const wchar_t* rest = text + n;
        const std::size_t restLength = static_cast<std::size_t>(wordLength - n);
        // The longer spelling first: Mbit/s is a bit rate, not megabits.
        int count = 0;
        const ReadingOnlyUnit* units = ReadingOnlyUnits(count);
        for (int k = 0; k < count; ++k) {
            const int length = static_cast<int>(std::wcslen(units[k].text));
            if (!units[k].prefixed || length < static_cast<int>(restLength)
                || std::wcsncmp(rest, units[k].text, length) != 0 || IsLetter(rest[length]))
                continue;
            taken = n + length;
            return MakeOperand(units[k].unit, units[k].factor * prefix.factor);
        }
        for (const PrefixedUnit& unit : kPrefixedUnits) {
            if (SameText(rest, restLength, unit.text)) {
                taken = wordLength;
                return MakeOperand(unit.unit, prefix.factor);
            }
        }
    }
    return nullptr;
}

// A unit name typed in other letter case ("Feet", "FEET", "Meters"): the
// word in lower case or with a capital first letter, when that is a whole
// registered text. Short words are symbols, whose case means something.
IParseSymbol* OtherCase(const SymbolTable& table, const wchar_t* word, int wordLength)
{
    constexpr int kShortestName = 3;
    if (wordLength < kShortestName)
        return nullptr;
    const QString typed = QString::fromWCharArray(word, wordLength);
    const QString lower = typed.toLower();
    const QString capital = lower.left(1).toUpper() + lower.mid(1);
    for (const QString& spelling : {lower, capital}) {
        if (spelling == typed)
            continue;
        const std::wstring wide = spelling.toStdWString();
        int length = 0;
        IParseSymbol* symbol = table.FindParseSymbol(wide.c_str(), wordLength, length);
        if (symbol && length == wordLength)
            return symbol;
    }
    return nullptr;
}

// The marker of an explicit "+" between quantities; the evaluation never
// sees it, since the text is cut into quantities at it.
class PlusMark : public IParseSymbol {
public:
    int Parse(TokenList&, TokenList::iterator&, bool, const DimensionTag&) const override { return kRefuse; }
};

PlusMark& Plus()
{
    static PlusMark plus;
    return plus;
}

IParseSymbol* BuiltIn(const SymbolTable& table, wchar_t c)
{
    const wchar_t text[2] = {c, 0};
    int length = 0;
    IParseSymbol* symbol = table.FindParseSymbol(text, 1, length);
    return length == 1 ? symbol : nullptr;
}

// How far a unit text may reach when compound texts are split: up to the
// next operator.
int SpanToOperator(const wchar_t* text)
{
    int n = 1;
    while (text[n] != 0 && text[n] != L'/' && text[n] != kMiddleDot && text[n] != L'^')
        ++n;
    return n;
}

// Whether a quantity of the unit symbol, "1" and the symbol, reads as a
// quantity of the dimension tag.
bool ReadsAs(IParseSymbol* symbol, const DimensionTag& tag)
{
    TokenList probe;
    probe.Append(new NumberSymbol(1.0, eNSIntegerDigits), true);
    probe.Append(symbol, false);
    if (Evaluate(probe, tag) != kGoOn)
        return false;
    const ResultSymbol* result = TokenAs<const ResultSymbol>(probe.begin());
    return result && result->GetConverter() && result->GetConverter()->GetDimTag() == tag;
}

struct TokenizeOptions
{
    bool splitCompounds = false;       // read "N/mm" as N, "/", mm
    const DimensionTag* prefer = nullptr; // the dimension a text shared by several units should have
};

// Appends the tokens of text; starts, when given, receives the offset of each.
bool TokenizeTyped(const NumberTokenTable& numbers, const SymbolTable& table, const wchar_t* text,
                   const TokenizeOptions& options, TokenList& tokens, std::vector<int>* starts)
{
    bool afterLetterUnit = false;
    const wchar_t* p = text;
    while (*p != 0) {
        const int offset = static_cast<int>(p - text);
        if (starts)
            starts->push_back(offset);
        // m2, N/mm2: a 2 or 3 right after a unit that ends in a letter, and
        // ending the unit, is its power; 5ft3in keeps its 3 as a number.
        if (afterLetterUnit && (*p == L'2' || *p == L'3') && EndsUnitText(p[1])) {
            IParseSymbol* power = BuiltIn(table, *p == L'2' ? kSuperscriptTwo : kSuperscriptThree);
            if (power) {
                tokens.Append(power, false);
                ++p;
                afterLetterUnit = false;
                continue;
            }
        }
        afterLetterUnit = false;
        if (*p == L'+') {
            tokens.Append(&Plus(), false);
            ++p;
            continue;
        }
        double value = 0.0;
        int flags = 0;
        const int read = ReadNumber(numbers, p, value, flags);
        if (read > 0) {
            tokens.Append(new NumberSymbol(value, flags), true);
            p += read;
            continue;
        }
        int length = 0;
        IParseSymbol* symbol = options.splitCompounds ? table.FindParseSymbol(p, SpanToOperator(p), length)
                                                      : MatchParseSymbol(table, p, length);
        if (IsLetter(*p)) {
            int word = 0;
            while (IsLetter(p[word]))
                ++word;
            // ft3 is a text of its own, but in 5ft3in the 3 is inches.
            if (symbol && length > word && IsAsciiDigit(p[length - 1]) && IsLetter(p[length]))
                symbol = table.FindParseSymbol(p, word, length);
            // Exact texts win; the rest only where no text spells the word
            // (g0 is longer than the grad letter g).
            int taken = 0;
            GenericOperand* made = ReadingOnly(p, word, taken);
            if (made && symbol && taken <= length) {
                delete made;
                made = nullptr;
            }
            if (made || !symbol || length < word) {
                if (!made)
                    made = Prefixed(p, word, taken);
                if (made) {
                    tokens.Append(made, true);
                    p += taken;
                    afterLetterUnit = IsLetter(p[-1]);
                    continue;
                }
                if (IParseSymbol* named = OtherCase(table, p, word)) {
                    symbol = named;
                    length = word;
                }
            }
            if (symbol && options.prefer) {
                const std::vector<IParseSymbol*> others = table.FindSharedSymbols(p, length);
                for (IParseSymbol* other : others) {
                    if (ReadsAs(other, *options.prefer)) {
                        symbol = other;
                        break;
                    }
                }
            }
        }
        if (!symbol)
            return false;
        tokens.Append(symbol, false);
        p += length > 0 ? length : 1;
        afterLetterUnit = length > 0 && IsLetter(p[-1]);
    }
    return true;
}

// One quantity read into its converter (value and dimension in base units).
bool ReadTerm(const NumberTokenTable& numbers, const SymbolTable& table, const std::wstring& text,
              const DimensionTag& tag, bool dimensionKnown, GenericConverter& result)
{
    auto attempt = [&](const std::wstring& t, const TokenizeOptions& options, GenericConverter& out) {
        TokenList tokens;
        if (!TokenizeTyped(numbers, table, t.c_str(), options, tokens, nullptr) || Evaluate(tokens, tag) != kGoOn)
            return false;
        const ResultSymbol* r = TokenAs<const ResultSymbol>(tokens.begin());
        if (!r || !r->GetConverter())
            return false;
        out = *r->GetConverter();
        return true;
    };
    auto fits = [&](const GenericConverter& c) { return !dimensionKnown || c.GetDimTag() == tag; };

    bool found = false;
    GenericConverter first;
    GenericConverter candidate;
    TokenizeOptions plain;
    TokenizeOptions split;
    split.splitCompounds = true;
    TokenizeOptions preferred;
    preferred.prefer = &tag;
    // As typed; then with compound texts split at their operators ("N/mm"
    // taken as N/m and a stray m); then, where a text names units of
    // several quantities, the one asked for ("68F" in a temperature field).
    for (const TokenizeOptions* options : {&plain, &split, &preferred}) {
        if (options == &preferred && !dimensionKnown)
            break;
        if (attempt(text, *options, candidate)) {
            if (fits(candidate)) {
                result = candidate;
                return true;
            }
            if (!found) {
                first = candidate;
                found = true;
            }
        }
    }
    // W/m·K: everything after the bar is the denominator, W/(m·K), when
    // only that reading has the dimension asked for.
    const std::size_t bar = text.find(L'/');
    if (dimensionKnown && bar != std::wstring::npos && text.find(kMiddleDot, bar) != std::wstring::npos
        && text.find(L'(') == std::wstring::npos) {
        const std::wstring grouped = text.substr(0, bar + 1) + L"(" + text.substr(bar + 1) + L")";
        if (attempt(grouped, plain, candidate) && fits(candidate)) {
            result = candidate;
            return true;
        }
    }
    if (found)
        result = first;
    return found;
}

struct Term
{
    int start;
    int end;
    wchar_t join; // 0 for the first, L'+' for a sum, kMiddleDot for a product
};

template <class T>
bool Is(const TokenList& tokens, TokenList::const_iterator it)
{
    return it != tokens.end() && TokenAs<const T>(it) != nullptr;
}

TokenList::const_iterator NextNonSpace(const TokenList& tokens, TokenList::const_iterator it)
{
    ++it;
    while (it != tokens.end() && Is<SpaceSymbol>(tokens, it))
        ++it;
    return it;
}

// Cuts the tokens into quantities. A number that follows a complete unit
// expression starts the next quantity, as does a "+"; a product mark with a
// number after it joins two quantities into a product. False for what is no
// sum or product of quantities: a term without a number or without a unit,
// a dash or a minus between two quantities.
bool SplitTerms(const TokenList& tokens, const std::vector<int>& starts, int textLength, std::vector<Term>& terms)
{
    Term current{0, textLength, 0};
    bool hasNumber = false;
    bool hasUnit = false;
    bool operandExpected = false; // after "^", "/", "·", "(" a number belongs to the unit
    std::size_t index = 0;
    for (TokenList::const_iterator it = tokens.begin(); it != tokens.end(); ++it, ++index) {
        const int offset = starts[index];
        if (Is<SpaceSymbol>(tokens, it))
            continue;
        const bool complete = hasNumber && hasUnit;
        if (TokenAs<const PlusMark>(it) || (Is<MultiplicationSymbol>(tokens, it) && complete
                                            && Is<NumberSymbol>(tokens, NextNonSpace(tokens, it)))) {
            if (!complete)
                return false;
            current.end = offset;
            terms.push_back(current);
            const std::size_t next = index + 1;
            current = Term{next < starts.size() ? starts[next] : textLength, textLength,
                           TokenAs<const PlusMark>(it) ? L'+' : kMiddleDot};
            hasNumber = hasUnit = operandExpected = false;
            continue;
        }
        if (const NumberSymbol* number = TokenAs<const NumberSymbol>(it)) {
            if (hasUnit && !operandExpected) {
                if (!hasNumber || number->IsNegative())
                    return false;
                current.end = offset;
                terms.push_back(current);
                current = Term{offset, textLength, L'+'};
                hasUnit = false;
            }
            hasNumber = true;
            operandExpected = false;
            continue;
        }
        if (Is<DashSymbol>(tokens, it) && complete && Is<NumberSymbol>(tokens, NextNonSpace(tokens, it)))
            return false;
        // A bar between two numbers is a fraction's, not a unit's.
        if (Is<DivisionSymbol>(tokens, it) && !hasUnit && hasNumber
            && Is<NumberSymbol>(tokens, NextNonSpace(tokens, it)))
            continue;
        hasUnit = true;
        operandExpected = Is<CaretSymbol>(tokens, it) || Is<DivisionSymbol>(tokens, it)
            || Is<MultiplicationSymbol>(tokens, it) || Is<LeftParenthesisSymbol>(tokens, it);
        if (terms.size() >= kMaxTerms)
            return false;
    }
    if (!terms.empty() && !(hasNumber && hasUnit))
        return false;
    terms.push_back(current);
    return true;
}

} // namespace

bool IsUnitlessTokens(const TokenList& tokens)
{
    // The last token is the likeliest to be a unit.
    bool number = false;
    for (TokenList::const_iterator it = tokens.end(); it != tokens.begin();) {
        --it;
        const ParseKind kind = it->symbol ? it->symbol->GetParseKind() : eParseOther;
        if (kind == eParseNumber)
            number = true;
        else if (kind != eParseSpace && kind != eParseDivision)
            return false;
    }
    return number;
}

std::wstring NormaliseTypedText(const NumberTokenTable& numbers, const wchar_t* text)
{
    std::wstring out;
    if (!text)
        return out;
    const bool minusIsHyphen = numbers.Find(L"-") == eNTNegativeSign;
    const bool minusIsMinusSign = numbers.Find(L"\u2212") == eNTNegativeSign;
    const bool plusIsEmpty = numbers.Find(L"") == eNTPositiveSign;
    bool leading = true;
    for (const wchar_t* p = text; *p != 0;) {
        const wchar_t c = *p;
        int length = 0;
        // N.m: a point between letters is no decimal separator.
        if (c == L'.' && p > text && IsLetter(p[-1]) && IsLetter(p[1])) {
            out += kMiddleDot;
            ++p;
            continue;
        }
        if (IsOwnNumberText(numbers, p, length)) {
            // A space-like group separator that no digit follows is a space
            // between a number and its unit.
            int kindLength = 0;
            if (IsSpaceLike(c) && numbers.FindLongest(p, kindLength) == eNTGroupSeparator) {
                int digitLength = 0;
                const int next = numbers.FindLongest(p + length, digitLength);
                if (!(next >= 0 && next <= 9 && digitLength > 0)) {
                    out += L' ';
                    p += length;
                    continue;
                }
            }
            out.append(p, static_cast<std::size_t>(length));
            p += length;
            leading = false;
            continue;
        }
        int numerator = 0;
        int denominator = 0;
        if (VulgarFraction(c, numerator, denominator)) {
            // 1½ is one and a half.
            if (!out.empty() && IsAsciiDigit(out.back()))
                out += L' ';
            out += static_cast<wchar_t>(L'0' + numerator);
            out += L'/';
            out += static_cast<wchar_t>(L'0' + denominator);
            ++p;
            leading = false;
            continue;
        }
        if (c == kSuperscriptMinus || (SuperscriptDigit(c) >= 0 && c != kSuperscriptTwo && c != kSuperscriptThree)
            || ((c == kSuperscriptTwo || c == kSuperscriptThree) && SuperscriptDigit(p[1]) >= 0)) {
            // m⁻¹, s⁻², m⁴: an exponent written raised.
            std::wstring exponent;
            const wchar_t* q = p;
            if (*q == kSuperscriptMinus) {
                exponent += L'-';
                ++q;
            }
            while (SuperscriptDigit(*q) >= 0) {
                exponent += static_cast<wchar_t>(L'0' + SuperscriptDigit(*q));
                ++q;
            }
            if (exponent.empty() || exponent == L"-") {
                out += c;
                ++p;
            } else {
                out += L'^';
                out += exponent;
                p = q;
            }
            leading = false;
            continue;
        }
        switch (c) {
        case L'\u2212':
            out += minusIsHyphen ? L'-' : c;
            break;
        case L'-':
            out += minusIsMinusSign && IsOwnNumberText(numbers, p + 1, length) ? L'\u2212' : c;
            break;
        case L'+':
            // +5 m, 1.5e+3: a positive sign where the formatter writes none.
            if (plusIsEmpty && (leading || (out.size() >= 2 && (out.back() == L'e' || out.back() == L'E')
                                            && IsAsciiDigit(out[out.size() - 2]) && IsAsciiDigit(p[1])))) {
                // One sign only: "++5 m" is no number.
                leading = false;
                ++p;
                continue;
            }
            out += c;
            break;
        case L'\u00A0':
        case L'\u202F':
        case L'\u2009':
        case L'\t':
            out += L' ';
            break;
        case L'\u2044':
            out += L'/';
            break;
        case L'\u00BA':
        case L'\u02DA':
            out += kDegreeSign;
            break;
        case L'*':
        case L'\u00D7':
        case L'\u22C5':
            out += kMiddleDot;
            break;
        default:
            // Full-width forms, as input methods of East Asian languages type them.
            out += c >= L'\uFF01' && c <= L'\uFF5E' ? static_cast<wchar_t>(c - 0xFEE0) : c;
            break;
        }
        if (!IsSpaceLike(c))
            leading = false;
        ++p;
    }
    return out;
}

TypedReadingResult ReadTypedText(const NumberTokenTable& numbers, const SymbolTable& table, const wchar_t* text,
                                 const DimensionTag& tag, TokenList& tokens)
{
    tokens.Clear();
    if (!text || std::wcslen(text) > kMaxTypedLength)
        return eTRFailed;
    const std::wstring cleaned = NormaliseTypedText(numbers, text);
    std::vector<int> starts;
    TokenizeOptions plain;
    if (!TokenizeTyped(numbers, table, cleaned.c_str(), plain, tokens, &starts)) {
        // A compound text that swallowed what follows it can leave text no
        // text starts at; split, every piece may be readable.
        tokens.Clear();
        starts.clear();
        TokenizeOptions split;
        split.splitCompounds = true;
        if (!TokenizeTyped(numbers, table, cleaned.c_str(), split, tokens, &starts))
            return eTRFailed;
    }
    if (IsUnitlessTokens(tokens))
        return eTRUnitless;

    std::vector<Term> terms;
    if (!SplitTerms(tokens, starts, static_cast<int>(cleaned.size()), terms) || terms.empty())
        return eTRFailed;
    tokens.Clear();

    bool sum = false;
    bool product = false;
    for (std::size_t k = 1; k < terms.size(); ++k)
        (terms[k].join == L'+' ? sum : product) = true;
    if (sum && product)
        return eTRFailed;

    GenericConverter total;
    double sumValue = 0.0;
    double sign = 1.0;
    DimensionTag sumTag;
    for (std::size_t k = 0; k < terms.size(); ++k) {
        const std::wstring part = cleaned.substr(static_cast<std::size_t>(terms[k].start),
                                                 static_cast<std::size_t>(terms[k].end - terms[k].start));
        GenericConverter value;
        // The factors of a product have dimensions of their own.
        if (!ReadTerm(numbers, table, part, tag, !product, value))
            return eTRFailed;
        if (product) {
            total = k == 0 ? value : total * value;
            continue;
        }
        double base = 0.0;
        if (value.ConvertToBase(1.0, &base, value.GetDimTag()) != kConverted)
            return eTRFailed;
        if (k == 0) {
            // A leading sign covers the whole sum: -5 ft 3 in is -63 in.
            sign = base < 0 ? -1.0 : 1.0;
            sumTag = value.GetDimTag();
            sumValue = base;
            continue;
        }
        if (value.GetDimTag() != sumTag || base < 0)
            return eTRFailed;
        sumValue += sign * base;
    }
    if (!product)
        total = GenericConverter(sumValue, sumTag);
    tokens.Append(new ResultSymbol(total), true);
    return eTRRead;
}

} // namespace norvel::platform::core::units
