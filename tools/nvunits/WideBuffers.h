// Conversions between Qt strings and the library's wide-character buffers
// (one UTF-16 code unit per element).
#pragma once

#include <NvStringUtil.h>

#include <QString>
#include <vector>

namespace nvunits {

inline std::vector<wchar_t> toWide(const QString& text)
{
    std::vector<wchar_t> out(size_t(text.size()) + 1, L'\0');
    norvel::platform::core::units::StringUtil::QStringToWchar(text, out.data(), int(out.size()));
    return out;
}

/// The text in buffer (reused: it only grows), terminated; returns its data.
inline const wchar_t* toWide(const QString& text, std::vector<wchar_t>& buffer)
{
    buffer.resize(size_t(text.size()) + 1);
    norvel::platform::core::units::StringUtil::QStringToWchar(text, buffer.data(), int(buffer.size()));
    return buffer.data();
}

inline QString fromWide(const wchar_t* text)
{
    return norvel::platform::core::units::StringUtil::WcharToQString(text);
}

} // namespace nvunits
