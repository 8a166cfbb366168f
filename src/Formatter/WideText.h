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

/// Reads a caller's wide text as UTF-16 code units, as the look-up tables
/// compare it: an element above 0xFFFF yields a surrogate pair (a match may
/// only end between elements, see AtBoundary), one beyond Unicode reads as
/// U+FFFD. The text ends at its terminator, or after size elements when
/// size >= 0; a bounded text is still never read past a terminator.
class UnitReader
{
public:
    explicit UnitReader(const wchar_t* text, int size = -1) : m_text(text), m_size(size) {}

    bool Next(char16_t& c)
    {
        if (m_pendingLow) {
            c = m_pendingLow;
            m_pendingLow = 0;
            ++m_pos;
            return true;
        }
        if ((m_size >= 0 && m_pos >= m_size) || m_text[m_pos] == 0)
            return false;
        const auto e = static_cast<unsigned long>(m_text[m_pos]);
        if (e > 0xFFFF && e <= 0x10FFFF) {
            c = static_cast<char16_t>(0xD800 + ((e - 0x10000) >> 10));
            m_pendingLow = static_cast<char16_t>(0xDC00 + ((e - 0x10000) & 0x3FF));
            return true;
        }
        c = static_cast<char16_t>(e > 0x10FFFF ? 0xFFFD : e);
        ++m_pos;
        return true;
    }
    /// Whether the units read so far end between two elements.
    bool AtBoundary() const { return m_pendingLow == 0; }
    /// The elements read so far.
    int Consumed() const { return m_pos; }

private:
    const wchar_t* m_text;
    int m_size;
    int m_pos = 0;
    char16_t m_pendingLow = 0;
};

} // namespace norvel::platform::core::units::widetext
