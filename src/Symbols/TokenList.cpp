// Token list editing with the ownership rule of its entries.
#include "Symbols/TokenList.h"

#include "Symbols/IParseSymbol.h"

#include <utility>

namespace norvel::platform::core::units {

TokenList::~TokenList()
{
    Clear();
}

TokenList::TokenList(TokenList&& other) noexcept
    : m_tokens(std::move(other.m_tokens)), m_context(other.m_context)
{
    other.m_tokens.clear();
}

TokenList& TokenList::operator=(TokenList&& other) noexcept
{
    if (this != &other) {
        Clear();
        m_tokens.swap(other.m_tokens);
        m_context = other.m_context;
    }
    return *this;
}

bool TokenList::IsFirst(const_iterator it) const
{
    return !m_tokens.empty() && it == m_tokens.begin();
}

bool TokenList::IsLast(const_iterator it) const
{
    return it != m_tokens.end() && std::next(it) == m_tokens.end();
}

TokenList::iterator TokenList::Append(IParseSymbol* symbol, bool owned)
{
    return m_tokens.insert(m_tokens.end(), ParseToken{symbol, owned});
}

TokenList::iterator TokenList::Insert(iterator before, IParseSymbol* symbol, bool owned)
{
    return m_tokens.insert(before, ParseToken{symbol, owned});
}

void TokenList::Release(ParseToken& token)
{
    if (token.owned)
        delete token.symbol;
    token.symbol = nullptr;
    token.owned = false;
}

TokenList::iterator TokenList::Erase(iterator it)
{
    if (it == m_tokens.end())
        return it;
    Release(*it);
    return m_tokens.erase(it);
}

TokenList::iterator TokenList::Erase(iterator first, iterator last)
{
    while (first != last && first != m_tokens.end())
        first = Erase(first);
    return first;
}

void TokenList::Replace(iterator it, IParseSymbol* symbol, bool owned)
{
    if (it == m_tokens.end()) {
        // Nowhere to put it: an owned symbol must not be lost.
        if (owned)
            delete symbol;
        return;
    }
    if (it->symbol != symbol)
        Release(*it);
    it->symbol = symbol;
    it->owned = owned;
}

void TokenList::Clear()
{
    for (ParseToken& token : m_tokens)
        Release(token);
    m_tokens.clear();
}

void TokenList::TakeAll(TokenList& other)
{
    if (&other != this)
        m_tokens.splice(m_tokens.end(), other.m_tokens);
}

} // namespace norvel::platform::core::units
