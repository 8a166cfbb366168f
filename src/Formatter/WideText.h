// Conversions between callers' wide-character buffers and the UTF-16 text
// the formatter keeps: one UTF-16 code unit per element on every platform.
#pragma once

#include <QString>

#include <string>

namespace norvel::platform::core::units::widetext {

/// Appends one caller element as UTF-16: an element above 0xFFFF is read as
/// that code point (a surrogate pair); one that is no code point becomes U+FFFD.
void AppendUnit(std::wstring& out, wchar_t element);
/// The UTF-16 text of a zero-terminated caller string (null reads as empty).
std::wstring FromCaller(const wchar_t* text);
/// The caller element for UTF-16 text of one character: a surrogate pair
/// becomes its code point, anything else its first unit.
wchar_t ToCallerChar(const std::wstring& text);
/// Copies text, cut silently so that it and a terminator fit the capacity.
/// Nothing is written for a null buffer or capacity 0.
void CopyTruncated(const std::wstring& text, wchar_t* buffer, unsigned int capacity);
/// The same UTF-16 text as a QString, unit for unit; empty text gives an
/// empty, not a null, string.
QString ToQString(const std::wstring& text);

} // namespace norvel::platform::core::units::widetext
