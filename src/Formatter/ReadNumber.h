// The number scanner: reads one number written with a formatter's own
// digits, separators, signs and exponent marks, classified by its number
// token table.
#pragma once

#include "Formatter/NumberTokenTable.h"

namespace norvel::platform::core::units {

/// How a number was written, as the number scanner saw it.
enum NumberScanFlags {
    eNSPositiveSign = 0x1,
    eNSNegativeSign = 0x2,
    eNSExponentPositive = 0x4,
    eNSExponentNegative = 0x8,
    eNSGroupSeparator = 0x10,
    eNSDecimalSeparator = 0x20,
    eNSExponentDigits = 0x40,
    eNSIntegerDigits = 0x80,
    eNSFractionDigits = 0x100
};

/// Reads the number that starts exactly at text, classifying characters
/// with table (longest match). Returns the characters read; 0 when no number
/// starts there (value and flags untouched); -1 for a null text. flags
/// receives NumberScanFlags of the characters read. A group separator is
/// part of the number only where the table's group sizes put one: before a
/// full group of digits ("1,234.5", but not the comma of "1,5", which ends
/// the number). A sign or exponent mark with no
/// digits after it is not part of the number ("5e-" reads 1 character).
inline int ReadNumber(const NumberTokenTable& table, const wchar_t* text, double& value, int& flags);

/// ReadNumber at a position whose first character may start a number.
int ReadPossibleNumber(const NumberTokenTable& table, const wchar_t* text, double& value, int& flags);

/// The quick part of ReadNumber, for the commonest numbers: an optional
/// negative sign, up to 15 digits, and optionally the decimal separator with
/// digits after it, each of them an ASCII character that is one of table's
/// entries by itself, followed by the end of the text or by an ASCII
/// character that no entry starts with. Returns the characters read, with
/// value and flags exactly as ScanNumber gives them for the same text; 0
/// (value and flags untouched) for every other text, which only the scan can
/// judge.
int ReadPlainNumber(const NumberTokenTable& table, const wchar_t* text, double& value, int& flags);

/// ReadNumber without its quick part: the full scan, state by state.
int ScanNumber(const NumberTokenTable& table, const wchar_t* text, double& value, int& flags);

inline int ReadNumber(const NumberTokenTable& table, const wchar_t* text, double& value, int& flags)
{
    // The tokenizer asks at every position of a text, and most hold a
    // character that no number token starts with: answered here, inline.
    if (text && table.NoEntryStartsWith(*text))
        return 0;
    return ReadPossibleNumber(table, text, value, flags);
}

} // namespace norvel::platform::core::units
