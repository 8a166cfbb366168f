// UnitsFormatterImp: why a text could not be read, and where. Reading
// itself stays as it is; only after it failed is the caller's own text
// walked again, piece by piece, with the pieces the reading knows (the
// formatter's numbers, the parse texts, and for a word the whole reading),
// to name the first piece that stops it. Positions are those of the
// caller's text, never of a cleaned copy.
#include "Formatter/UnitsFormatterImp.h"

#include "Formatter/NumberTokenTable.h"
#include "Formatter/ReadNumber.h"
#include "Parser/OperatorSymbols.h"
#include "Parser/SymbolTable.h"
#include "Parser/Tokenizer.h"
#include "Parser/TypedReading.h"
#include "Symbols/IParseSymbol.h"

#include <QChar>

#include <cstring>
#include <string>
#include <vector>

namespace norvel::platform::core::units {

namespace {

// What a piece of the text is to the diagnosis.
enum class Piece { Number, Unit, Operator, Power, Open, Close, Pasted };

struct Found {
    Piece kind;
    int start;
    int length;
};

bool IsSpace(wchar_t c)
{
    return c != 0 && QChar(static_cast<char16_t>(c)).isSpace();
}

bool IsLetterAt(const wchar_t* text, int i)
{
    return text[i] != 0 && QChar(static_cast<char16_t>(text[i])).isLetter();
}

bool OnlySpacesFrom(const wchar_t* text, int i)
{
    while (IsSpace(text[i]))
        ++i;
    return text[i] == 0;
}

// Elements of one character: a surrogate pair held in two elements is one.
int CharacterLength(const wchar_t* text, int i)
{
    const auto c = static_cast<unsigned long>(text[i]);
    const auto next = static_cast<unsigned long>(text[i + 1]);
    return c >= 0xD800 && c <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF ? 2 : 1;
}

// A UTF-16 offset of an element index: an element above 0xFFFF (a code
// point handed whole) is two units.
int Utf16Offset(const wchar_t* text, int index)
{
    int units = 0;
    for (int i = 0; i < index && text[i] != 0; ++i)
        units += static_cast<unsigned long>(text[i]) > 0xFFFF ? 2 : 1;
    return units;
}

ParseDiagnostics Problem(ParseProblem problem, int position, int length)
{
    ParseDiagnostics d;
    d.problem = problem;
    d.position = position;
    d.length = length;
    return d;
}

// The number strings a number may go on with: separators and the exponent mark.
bool ContinuesNumber(const NumberTokenTable& numbers, const wchar_t* text, int& length)
{
    length = 0;
    const int kind = numbers.FindLongest(text, length);
    if (length <= 0)
        return false;
    if (kind == eNTGroupSeparator || kind == eNTDecimalSeparator)
        return true;
    if (kind != eNTExponent)
        return false;
    // 5e3 or 5e-3 go on as a number; in 5em the e begins a word.
    int next = 0;
    const int after = numbers.FindLongest(text + length, next);
    return text[length] == 0 || (after >= 0 && after <= 9) || after == eNTNegativeSign
        || (after == eNTPositiveSign && next > 0);
}

Piece KindOf(const IParseSymbol* symbol)
{
    if (SymbolCast<const DivisionSymbol>(symbol) || SymbolCast<const MultiplicationSymbol>(symbol)
        || SymbolCast<const CaretSymbol>(symbol))
        return Piece::Operator;
    if (SymbolCast<const SquareSymbol>(symbol) || SymbolCast<const CubicSymbol>(symbol))
        return Piece::Power;
    if (SymbolCast<const LeftParenthesisSymbol>(symbol))
        return Piece::Open;
    if (SymbolCast<const RightParenthesisSymbol>(symbol))
        return Piece::Close;
    return Piece::Unit;
}

bool IsOperand(Piece kind)
{
    return kind == Piece::Number || kind == Piece::Unit;
}

} // namespace

namespace {

// Only what fits in the host's struct, which may be older and smaller.
void Report(ParseDiagnostics found, ParseDiagnostics* diagnostics)
{
    const unsigned int hostSize = diagnostics->structSize;
    const std::size_t size = hostSize < sizeof found ? hostSize : sizeof found;
    found.structSize = hostSize;
    std::memcpy(static_cast<void*>(diagnostics), &found, size);
}

} // namespace

ErrorCode UnitsFormatterImp::SetSymbolString(int symbol, const wchar_t* text, int kind,
                                             ParseDiagnostics* diagnostics)
{
    const ErrorCode result = SetSymbolString(symbol, text, kind);
    if (!diagnostics || diagnostics->structSize == 0)
        return result;
    ParseDiagnostics found;
    if (result != eEOk) {
        int length = 0;
        while (text && text[length] != 0)
            ++length;
        std::vector<std::wstring> texts;
        std::vector<int> parts;
        std::size_t at = 0;
        if (text && ParseSymbolString(text, texts, parts, &at) != 0) {
            const int position = static_cast<int>(at);
            found = Problem(ePPMalformedPattern, Utf16Offset(text, position),
                            position < length ? Utf16Offset(text, position + 1) - Utf16Offset(text, position) : 0);
        } else {
            found = Problem(ePPOther, 0, Utf16Offset(text ? text : L"", length));
        }
    }
    Report(found, diagnostics);
    return result;
}

ErrorCode UnitsFormatterImp::Parse(const wchar_t* text, double& value, int unit, ParseDiagnostics* diagnostics) const
{
    std::optional<DimensionTag> readTag;
    const ErrorCode result = ParseInUnit(text, value, unit, &readTag);
    if (!diagnostics || diagnostics->structSize == 0)
        return result;

    ParseDiagnostics found;
    if (result != eEOk) {
        const UnitConverter* converter = UnitsConfig::GetInstance()->FindConverter(unit);
        found = converter ? Diagnose(text, converter->GetDimTag(), readTag)
                          : Problem(ePPOther, 0, 0);
        if (text && found.problem != ePPEmptyText) {
            const int end = found.position + found.length;
            found.position = Utf16Offset(text, found.position);
            found.length = Utf16Offset(text, end) - found.position;
        }
    }
    Report(found, diagnostics);
    return result;
}

ParseDiagnostics UnitsFormatterImp::Diagnose(const wchar_t* text, const DimensionTag& tag,
                                             const std::optional<DimensionTag>& readTag) const
{
    if (!text || *text == 0)
        return Problem(ePPEmptyText, 0, 0);
    int n = 0;
    while (text[n] != 0) {
        if (std::size_t(n) > kMaxParseTextLength)
            return Problem(ePPOther, 0, n); // refused unread for its length
        ++n;
    }
    int first = 0;
    while (IsSpace(text[first]))
        ++first;
    if (first == n)
        return Problem(ePPNothingRead, 0, n);
    int last = n;
    while (last > first && IsSpace(text[last - 1]))
        --last;

    if (readTag) {
        ParseDiagnostics d = Problem(ePPWrongDimension, first, last - first);
        d.group = UnitsConfig::GetInstance()->FindUnitGroup(*readTag);
        for (int k = 0; k < 7; ++k)
            d.dimension[k] = (*readTag)[k];
        return d;
    }

    // The pieces, left to right; the first that no reading knows is the fault.
    const SymbolTable& table = SymbolTable::Instance();
    std::vector<Found> pieces;
    int i = first;
    while (i < n) {
        if (IsSpace(text[i])) {
            ++i;
            continue;
        }
        double value = 0.0;
        int flags = 0;
        const int read = ReadNumber(text + i, value, flags);
        if (read > 0) {
            // A number whose separators or exponent go on past what was read.
            int end = i + read;
            int more = 0;
            if (ContinuesNumber(m_numberTokens, text + end, more)) {
                const int mark = end;
                end += more;
                if (OnlySpacesFrom(text, end))
                    return Problem(ePPIncomplete, i, end - i);
                int digit = 0;
                while (text[end] != 0 && !IsSpace(text[end])) {
                    const int kind = m_numberTokens.FindLongest(text + end, digit);
                    if (digit <= 0 || !((kind >= 0 && kind <= 9) || kind == eNTGroupSeparator
                                        || kind == eNTDecimalSeparator))
                        break;
                    end += digit;
                }
                if (end > mark + more || m_numberTokens.FindLongest(text + mark, digit) != eNTExponent)
                    return Problem(ePPMalformedNumber, i, end - i);
                end = mark; // 5e+ followed by something else: the number ends before its mark
            }
            pieces.push_back({Piece::Number, i, end - i});
            i = end;
            continue;
        }
        int length = 0;
        if (IParseSymbol* symbol = MatchParseSymbol(table, text + i, length)) {
            if (length <= 0)
                length = 1;
            const Piece kind = KindOf(symbol);
            // A unit text that a letter goes on from is a word of its own
            // ("mx"): judged whole below, as the reading judges it.
            if (!(kind == Piece::Unit && IsLetterAt(text, i + length) && IsLetterAt(text, i + length - 1))) {
                pieces.push_back({kind, i, length});
                i += length;
                continue;
            }
        }
        // A word (letters) or a run of marks no parse text starts.
        int end = i;
        if (IsLetterAt(text, i)) {
            while (IsLetterAt(text, end))
                ++end;
        } else {
            end += CharacterLength(text, end);
            int ignored = 0;
            while (end < n && !IsSpace(text[end]) && !IsLetterAt(text, end)
                   && ReadNumber(text + end, value, flags) <= 0 && !MatchParseSymbol(table, text + end, ignored))
                end += CharacterLength(text, end);
        }
        const std::wstring word(text + i, std::size_t(end - i));
        const std::wstring cleaned = NormaliseTypedText(m_numberTokens, word.c_str());
        if (!IsLetterAt(text, i) && cleaned != word) {
            // A pasted mark the second reading turns into one it knows.
            pieces.push_back({Piece::Pasted, i, end - i});
            i = end;
            continue;
        }
        // A word is known when a quantity of it reads, of any dimension:
        // the second reading takes other cases, prefixes and a few units of
        // its own.
        std::optional<DimensionTag> other;
        double base = 0.0;
        const std::wstring probe = L"1 " + word;
        if (ParseToBase(probe.c_str(), base, tag, 0, &other) == eEOk || other) {
            pieces.push_back({Piece::Unit, i, end - i});
            i = end;
            continue;
        }
        if (OnlySpacesFrom(text, end) && table.IsFrontOfParseText(text + i, end - i))
            return Problem(ePPIncomplete, i, end - i);
        return Problem(ePPUnknownWord, i, end - i);
    }

    // Parentheses in pairs.
    std::vector<int> open;
    for (const Found& piece : pieces) {
        if (piece.kind == Piece::Open) {
            open.push_back(piece.start);
        } else if (piece.kind == Piece::Close) {
            if (open.empty())
                return Problem(ePPUnbalancedParenthesis, piece.start, piece.length);
            open.pop_back();
        }
    }
    if (!open.empty())
        return Problem(ePPUnbalancedParenthesis, open.back(), 1);

    // Operators between what they join.
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const Found& piece = pieces[k];
        const bool hasBefore = k > 0;
        const Piece before = hasBefore ? pieces[k - 1].kind : Piece::Open;
        const bool operandBefore = hasBefore && (IsOperand(before) || before == Piece::Close || before == Piece::Power);
        if (piece.kind == Piece::Operator) {
            if (k + 1 == pieces.size())
                return Problem(ePPIncomplete, piece.start, piece.length);
            const Piece after = pieces[k + 1].kind;
            if (!operandBefore || !(IsOperand(after) || after == Piece::Open))
                return Problem(ePPMissingOperand, piece.start, piece.length);
        } else if (piece.kind == Piece::Power && !operandBefore) {
            return Problem(ePPMissingOperand, piece.start, piece.length);
        }
    }

    bool anyNumber = false;
    const Found* firstUnit = nullptr;
    for (const Found& piece : pieces) {
        anyNumber = anyNumber || piece.kind == Piece::Number;
        if (!firstUnit && piece.kind == Piece::Unit)
            firstUnit = &piece;
    }
    if (!anyNumber && !firstUnit)
        return Problem(ePPNothingRead, first, last - first);
    if (!anyNumber)
        return Problem(ePPMissingOperand, firstUnit->start, firstUnit->length); // a unit without its number
    return Problem(ePPOther, first, last - first);
}

} // namespace norvel::platform::core::units
