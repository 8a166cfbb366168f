// Conversions between callers' wide-character buffers and UTF-16 text.
#include "Formatter/WideText.h"

#include <cstdint>

namespace norvel::platform::core::units::widetext {

// Moves text between callers' wchar_t buffers, whose elements may be whole code points, and
// strings that hold one UTF-16 unit per element. FromCaller runs each element through AppendUnit,
// which splits a code point above 0xFFFF in two, and ToCallerChar joins such a pair again.
// CopyTruncated and ToQString pass the units on unchanged.
void AppendUnit(std::wstring& out, wchar_t element)
{
    // Where wchar_t is signed a negative element stays negative here and ends as U+FFFD.
    const auto cp = static_cast<std::int64_t>(element);
    if (cp >= 0 && cp <= 0xFFFF) {
        out.push_back(static_cast<wchar_t>(cp));
    } else if (cp > 0xFFFF && cp <= 0x10FFFF) {
        // For 0x1F600 v is 0xF600, which gives the pair 0xD83D and 0xDE00.
        const std::int64_t v = cp - 0x10000;
        out.push_back(static_cast<wchar_t>(0xD800 + (v >> 10)));
        out.push_back(static_cast<wchar_t>(0xDC00 + (v & 0x3FF)));
    } else {
        out.push_back(static_cast<wchar_t>(0xFFFD));
    }
}

std::wstring FromCaller(const wchar_t* text)
{
    std::wstring out;
    if (!text)
        return out;
    for (const wchar_t* p = text; *p; ++p)
        AppendUnit(out, *p);
    return out;
}

wchar_t ToCallerChar(const std::wstring& text)
{
    if (text.size() == 2) {
        const auto hi = static_cast<std::int64_t>(text[0]);
        const auto lo = static_cast<std::int64_t>(text[1]);
        if (hi >= 0xD800 && hi <= 0xDBFF && lo >= 0xDC00 && lo <= 0xDFFF)
            return static_cast<wchar_t>(0x10000 + ((hi - 0xD800) << 10) + (lo - 0xDC00));
    }
    return text.empty() ? wchar_t(0) : text[0];
}

void CopyTruncated(const std::wstring& text, wchar_t* buffer, unsigned int capacity)
{
    if (!buffer || capacity == 0)
        return;
    std::size_t n = text.size() < capacity ? text.size() : capacity;
    // The terminator needs the last place: with capacity 4, a text of four or more characters is
    // cut to three.
    if (n == capacity)
        --n;
    text.copy(buffer, n);
    buffer[n] = 0;
}

QString ToQString(const std::wstring& text)
{
    QString out(static_cast<int>(text.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < text.size(); ++i)
        out[static_cast<int>(i)] = QChar(static_cast<ushort>(text[i]));
    if (out.isNull())
        out = QString(QLatin1String(""));
    return out;
}

} // namespace norvel::platform::core::units::widetext
