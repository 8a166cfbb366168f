// Validation, writing and reading of host symbol strings.
#include "Symbols/CustomSymbol.h"

#include "Parser/NumberSymbol.h"

namespace norvel::platform::core::units {

// Puts a base symbol's numeric parts into an order chosen by the caller, with literal texts around
// them, and undoes that order on reading. Construction stores the arguments and then validates
// them; a null base is the mark of a rejected string, and the other operations test it before
// using the base. Writing goes from Format through FormatPart, which maps a slot to a base part.
// Reading goes from Parse through ParseParts, which applies the same mapping to the number tokens
// before the base combines them.
CustomSymbol::CustomSymbol(const IFormatSymbol* base, const std::vector<std::wstring>& texts,
                           const std::vector<int>& parts, int layout)
    : m_base(base), m_texts(texts), m_parts(parts), m_layout(layout)
{
    if (!Validate()) {
        m_base = nullptr;
        m_texts.clear();
        m_parts.clear();
    }
}

bool CustomSymbol::Validate() const
{
    if (!m_base)
        return false;
    const int last = m_base->GetLastPartIndex(m_layout);
    // An unsupported layout (-1) has no parts to place: such a string would
    // write and read no number at all.
    if (last < 0)
        return false;
    const std::size_t n = static_cast<std::size_t>(last) + 1;
    if (m_parts.size() != n)
        return false;
    // With a last part index of 2 there must be three parts and three or four texts; the fourth is
    // the text after the last slot.
    if (m_texts.size() != n && m_texts.size() != n + 1)
        return false;
    // The count already matches, so refusing out-of-range and repeated indices leaves a
    // permutation: {2, 0, 1} passes, {0, 2, 2} fails. ParseParts depends on this to fill each
    // position exactly once.
    std::vector<bool> seen(n, false);
    for (int part : m_parts) {
        if (part < 0 || static_cast<std::size_t>(part) >= n || seen[static_cast<std::size_t>(part)])
            return false;
        seen[static_cast<std::size_t>(part)] = true;
    }
    return true;
}

CustomSymbol* CustomSymbol::Create(const IFormatSymbol* base,
                                   const std::vector<std::wstring>& texts,
                                   const std::vector<int>& parts, int layout)
{
    CustomSymbol* custom = new CustomSymbol(base, texts, parts, layout);
    if (custom->IsValid())
        return custom;
    delete custom;
    return nullptr;
}

int CustomSymbol::CreateSingleLayout(const IFormatSymbol* base, std::vector<CustomSymbol*>& out,
                                     const std::vector<std::wstring>& texts, const std::vector<int>& parts)
{
    // Cleared before the attempt, so a refusal leaves the list empty. Clearing drops the pointers
    // without deleting the symbols they point to.
    out.clear();
    CustomSymbol* custom = Create(base, texts, parts, 0);
    if (!custom)
        return 1;
    out.push_back(custom);
    return 0;
}

int CustomSymbol::Format(double value, const DimensionTag& dimension, wchar_t* buffer,
                         unsigned int capacity, UnitsFormatterImp& formatter) const
{
    if (!m_base || !buffer)
        return -1;
    wchar_t* out = buffer;
    unsigned int room = capacity;
    for (std::size_t k = 0; k < m_texts.size(); ++k) {
        const std::wstring& text = m_texts[k];
        // The extra place is for the terminator; room never falls below one after this check, so
        // the final write fits.
        if (room < text.size() + 1)
            return -1;
        for (wchar_t c : text)
            *out++ = c;
        room -= static_cast<unsigned int>(text.size());
        if (k < m_parts.size()) {
            const int r = FormatPart(static_cast<int>(k), value, dimension, out, room, formatter);
            // Whatever the base reported, a failed part fails the whole text.
            if (r < 1 || static_cast<unsigned int>(r) > room)
                return -1;
            // A part's count includes its terminator, which the next text or part overwrites. A
            // result of 3 therefore advances by two characters.
            out += r - 1;
            room -= static_cast<unsigned int>(r) - 1;
        }
    }
    *out = L'\0';
    // The count includes the terminator: eight characters in a buffer of 32 leave room at 24 and
    // return 9.
    return static_cast<int>(capacity - room + 1);
}

int CustomSymbol::FormatPart(int part, double value, const DimensionTag& dimension,
                             wchar_t* buffer, unsigned int capacity,
                             UnitsFormatterImp& formatter) const
{
    if (!m_base || part < 0 || static_cast<std::size_t>(part) >= m_parts.size())
        return -1;
    return m_base->FormatPart(m_parts[static_cast<std::size_t>(part)], value, dimension, buffer,
                              capacity, formatter);
}

int CustomSymbol::ParseParts(TokenList& tokens, int layout) const
{
    if (!m_base || layout != m_layout)
        return kRefuse;
    std::vector<TokenList::iterator> slots;
    for (TokenList::iterator it = tokens.begin(); it != tokens.end(); ++it) {
        if (!TokenAs<const NumberSymbol>(it))
            break;
        slots.push_back(it);
    }
    // Only the unbroken run of numbers at the front counts; one too many is refused just like one
    // too few.
    if (slots.size() != m_parts.size())
        return kRefuse;
    // The number of slot k moves to list position parts[k]; whole entries
    // move, so ownership travels with the symbols.
    std::vector<ParseToken> read;
    read.reserve(slots.size());
    // All entries are copied out before the first is written back, since a permuted write can land
    // on a slot not yet read.
    for (TokenList::iterator it : slots)
        read.push_back(*it);
    // With parts {2, 0, 1}, the numbers 10, 20, 30 become 20, 30, 10, the base's own order.
    for (std::size_t k = 0; k < slots.size(); ++k)
        *slots[static_cast<std::size_t>(m_parts[k])] = read[k];
    return m_base->ParseParts(tokens, layout);
}

int CustomSymbol::GetLastPartIndex(int layout) const
{
    if (!m_base)
        return -3;
    if (layout != m_layout)
        return -1;
    return m_base->GetLastPartIndex(layout);
}

int CustomSymbol::CreateCustomSymbols(std::vector<CustomSymbol*>& /*out*/,
                                      const std::vector<std::wstring>& /*texts*/,
                                      const std::vector<int>& /*parts*/) const
{
    return 3;
}

const wchar_t* CustomSymbol::GetText() const
{
    return m_base ? m_base->GetText() : nullptr;
}

int CustomSymbol::Parse(TokenList& tokens, TokenList::iterator& position, bool /*firstPass*/,
                        const DimensionTag& /*tag*/) const
{
    if (ParseParts(tokens, m_layout) != kGoOn)
        return kRefuse;
    // Found again by its symbol rather than through position: the base's
    // rewrite must not leave a stale position behind. The entry is not
    // owned, so erasing it leaves this object alive.
    for (TokenList::iterator it = tokens.begin(); it != tokens.end(); ++it) {
        if (it->symbol == this) {
            tokens.Erase(it);
            break;
        }
    }
    position = tokens.begin();
    return kGoOn;
}

} // namespace norvel::platform::core::units
