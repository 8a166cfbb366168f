// Helpers of the bad-input tests: caller buffers allocated at exactly their
// capacity (so that a write or read past them is caught by the address
// sanitizer) and filled with a mark that shows which elements were written.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace badinput {

constexpr wchar_t kMark = static_cast<wchar_t>(0xA5A5);

class MarkedBuffer {
public:
    /// capacity 0 still allocates one element, to see that it stays unwritten.
    explicit MarkedBuffer(unsigned int capacity)
        : m_size(capacity ? capacity : 1), m_data(new wchar_t[m_size])
    {
        for (size_t i = 0; i < m_size; ++i)
            m_data[i] = kMark;
    }
    wchar_t* get() { return m_data.get(); }
    /// Number of leading elements that no longer hold the mark.
    size_t Written() const
    {
        size_t n = 0;
        for (size_t i = 0; i < m_size; ++i)
            n += m_data[i] != kMark ? 1 : 0;
        return n;
    }
    bool Untouched() const { return Written() == 0; }
    /// The text up to the terminator, or up to the end when none was written.
    std::wstring Text() const
    {
        std::wstring text;
        for (size_t i = 0; i < m_size && m_data[i] != 0; ++i)
            text.push_back(m_data[i]);
        return text;
    }
    bool Terminated() const
    {
        for (size_t i = 0; i < m_size; ++i) {
            if (m_data[i] == 0)
                return true;
        }
        return false;
    }

private:
    size_t m_size;
    std::unique_ptr<wchar_t[]> m_data;
};

/// A heap copy of text with its terminator and nothing after it.
inline std::unique_ptr<wchar_t[]> ExactCopy(const std::wstring& text)
{
    std::unique_ptr<wchar_t[]> copy(new wchar_t[text.size() + 1]);
    for (size_t i = 0; i < text.size(); ++i)
        copy[i] = text[i];
    copy[text.size()] = 0;
    return copy;
}

/// A million characters: long enough to expose any fixed-size buffer.
inline std::wstring MillionOf(const std::wstring& piece)
{
    std::wstring text;
    text.reserve(1000000 + piece.size());
    while (text.size() < 1000000)
        text += piece;
    return text;
}

} // namespace badinput
