// The number scanner of the parser: reads one number written with a
// formatter's own digits, separators, signs and exponent marks.
#pragma once

namespace norvel {
namespace platform {
namespace core {
namespace units {

class NumberTokenTable;

/// Reads the number that starts exactly at text, classifying characters
/// with table (longest match). Returns the characters read; 0 when no number
/// starts there (value and flags untouched); -1 for a null text. flags
/// receives NumberScanFlags of the characters read. Group separators are
/// accepted anywhere in the integer part. A sign or exponent mark with no
/// digits after it is not part of the number ("5e-" reads 1 character).
int ReadNumber(const NumberTokenTable& table, const wchar_t* text, double& value, int& flags);

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel
