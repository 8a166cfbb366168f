// Token list editing with the ownership rule of its entries.
#include "Symbols/TokenList.h"

#include "Symbols/IParseSymbol.h"


namespace norvel::platform::core::units {

TokenList::~TokenList()
{
    // The nodes die with the list: only the owned symbols need releasing.
    for (Node* node = m_end.next; node != &m_end; node = node->next) {
        if (node->token.owned)
            delete node->token.symbol;
    }
}

TokenList::TokenList(TokenList&& other) noexcept : m_context(other.m_context)
{
    // Nodes can lie inside the other list object, so they cannot be handed over; the symbols are
    // put into nodes of this list instead.
    TakeAll(other);
}

TokenList& TokenList::operator=(TokenList&& other) noexcept
{
    if (this != &other) {
        Clear();
        TakeAll(other);
        m_context = other.m_context;
    }
    return *this;
}

TokenList::Node* TokenList::NewBlockNode()
{
    // The counter starts at kBlockNodes, so the first call already makes a block. With no freed
    // nodes to reuse, the 17th token opens the first block and the 49th the second.
    if (m_blockUsed == kBlockNodes) {
        m_blocks.emplace_back(new Node[kBlockNodes]);
        m_blockUsed = 0;
    }
    return &m_blocks.back()[m_blockUsed++];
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
    Node* node = it.m_node;
    // The end node is part of the list object and must never reach the free list.
    if (node == &m_end)
        return it;
    Release(node->token);
    Node* next = node->next;
    node->previous->next = next;
    next->previous = node->previous;
    node->next = m_free;
    m_free = node;
    --m_size;
    return iterator(next);
}

TokenList::iterator TokenList::Erase(iterator first, iterator last)
{
    // The test against end() stops a range whose last is not ahead of first; erasing end() returns
    // end(), so the loop would otherwise never finish.
    while (first != last && first != end())
        first = Erase(first);
    return first;
}

void TokenList::Replace(iterator it, IParseSymbol* symbol, bool owned)
{
    if (it == end()) {
        // Nowhere to put it: an owned symbol must not be lost.
        if (owned)
            delete symbol;
        return;
    }
    // Putting the same symbol back changes only the ownership flag; releasing it first could
    // delete the object about to be stored.
    if (it->symbol != symbol)
        Release(*it);
    it->symbol = symbol;
    it->owned = owned;
}

void TokenList::Clear()
{
    for (Node* node = m_end.next; node != &m_end; node = node->next)
        Release(node->token);
    Forget();
}

void TokenList::Forget()
{
    // The nodes stay where they are, for this list's next tokens.
    for (Node* node = m_end.next; node != &m_end;) {
        // Read before the link is overwritten to chain the node into the free list.
        Node* next = node->next;
        node->next = m_free;
        m_free = node;
        node = next;
    }
    m_end.next = m_end.previous = &m_end;
    m_size = 0;
}

void TokenList::TakeAll(TokenList& other)
{
    // Appending a list to itself would keep moving its end away from the walk.
    if (&other == this)
        return;
    for (Node* node = other.m_end.next; node != &other.m_end; node = node->next)
        Insert(end(), node->token.symbol, node->token.owned);
    // Both lists point to the same symbols at this moment, so the other one must drop its tokens
    // without deleting; Clear would destroy the owned symbols just taken over.
    other.Forget();
}

} // namespace norvel::platform::core::units
