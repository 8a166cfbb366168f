// The expression being read, as a doubly linked list of tokens that the
// evaluation edits while it walks it. Its nodes live in the list itself (a
// typed expression has a handful of tokens) and, for longer ones, in blocks
// the list keeps until it dies, so that reading a text allocates nothing
// per token and positions stay valid across edits elsewhere. Each token says whether the list owns
// its symbol: owned symbols (numbers, results, operands made during the
// parse) are deleted through their virtual destructor when the token is
// erased, when another symbol is put in its place, and when the list dies.
// Symbols of the symbol table and of a formatter's custom parse table are
// never owned.
#pragma once

#include "Symbols/EvaluationContext.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace norvel::platform::core::units {

class IParseSymbol;

/// The answers of every operation that reads or rewrites a token list (a
/// symbol's Parse and ParseParts, the evaluation, the tokenizer): go on with
/// the reading, or refuse the text, which fails the whole parse. A symbol
/// that has read the whole expression goes on with its position at the end.
constexpr int kGoOn = 0;
constexpr int kRefuse = 1;

/// One entry of a TokenList. Swapping two entries moves ownership with the
/// symbols; assigning symbol directly bypasses ownership, use
/// TokenList::Replace instead.
struct ParseToken {
    IParseSymbol* symbol = nullptr;
    bool owned = false;
};

class TokenList {
    struct Node {
        ParseToken token;
        Node* previous;
        Node* next;
    };

public:
    /// A position in the list; bidirectional, and valid until its token is
    /// erased or the list dies (moving a list moves its tokens to other
    /// positions).
    template <bool Const>
    class Iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = ParseToken;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const ParseToken*, ParseToken*>;
        using reference = std::conditional_t<Const, const ParseToken&, ParseToken&>;

        Iterator() = default;
        template <bool OtherConst, class = std::enable_if_t<Const && !OtherConst>>
        Iterator(const Iterator<OtherConst>& other) : m_node(other.m_node)
        {
        }

        reference operator*() const { return m_node->token; }
        pointer operator->() const { return &m_node->token; }
        Iterator& operator++()
        {
            m_node = m_node->next;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator was = *this;
            m_node = m_node->next;
            return was;
        }
        Iterator& operator--()
        {
            m_node = m_node->previous;
            return *this;
        }
        Iterator operator--(int)
        {
            Iterator was = *this;
            m_node = m_node->previous;
            return was;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_node == b.m_node; }
        friend bool operator!=(const Iterator& a, const Iterator& b) { return a.m_node != b.m_node; }

    private:
        friend class TokenList;
        friend class Iterator<!Const>;
        explicit Iterator(Node* node) : m_node(node) {}
        Node* m_node = nullptr;
    };

    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    TokenList() = default;
    ~TokenList();
    TokenList(const TokenList&) = delete;
    TokenList& operator=(const TokenList&) = delete;
    TokenList(TokenList&& other) noexcept;
    TokenList& operator=(TokenList&& other) noexcept;

    iterator begin() { return iterator(m_end.next); }
    iterator end() { return iterator(&m_end); }
    const_iterator begin() const { return const_iterator(m_end.next); }
    const_iterator end() const { return const_iterator(const_cast<Node*>(&m_end)); }

    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }

    /// True when it designates the first (last) token; false for end().
    bool IsFirst(const_iterator it) const { return m_size != 0 && it.m_node == m_end.next; }
    bool IsLast(const_iterator it) const { return m_size != 0 && it.m_node == m_end.previous; }

    /// Adds a token at the end and returns it. Owned symbols belong to the
    /// list from here on.
    iterator Append(IParseSymbol* symbol, bool owned) { return Insert(end(), symbol, owned); }
    /// Adds a token before the given position and returns it.
    iterator Insert(iterator before, IParseSymbol* symbol, bool owned)
    {
        Node* node = NewNode();
        Node* next = before.m_node;
        node->token = ParseToken{symbol, owned};
        node->next = next;
        node->previous = next->previous;
        next->previous->next = node;
        next->previous = node;
        ++m_size;
        return iterator(node);
    }
    /// Unlinks a token, deleting its symbol if owned; returns the next
    /// position. Other positions stay valid.
    iterator Erase(iterator it);
    /// Erases the tokens in [first, last); returns last.
    iterator Erase(iterator first, iterator last);
    /// Puts another symbol into a token, deleting the old one if it was owned
    /// (unless it is the same object).
    void Replace(iterator it, IParseSymbol* symbol, bool owned = true);
    /// Erases every token.
    void Clear();
    /// Moves every token of other, with its ownership, to the end of this list.
    void TakeAll(TokenList& other);

    /// The state of the evaluation in progress on this list.
    EvaluationContext& Context() { return m_context; }
    const EvaluationContext& Context() const { return m_context; }

private:
    // Tokens held in the list itself; longer expressions take blocks.
    static constexpr std::size_t kInlineNodes = 16;
    static constexpr std::size_t kBlockNodes = 32;

    static void Release(ParseToken& token);
    Node* NewNode()
    {
        if (Node* node = m_free) {
            m_free = node->next;
            return node;
        }
        if (m_inlineUsed < kInlineNodes)
            return new (m_inline + sizeof(Node) * m_inlineUsed++) Node;
        return NewBlockNode();
    }
    Node* NewBlockNode();
    // Empties the list without releasing any symbol (their tokens moved on).
    void Forget();

    Node m_end{{}, &m_end, &m_end};  // before the first and after the last token
    std::size_t m_size = 0;
    Node* m_free = nullptr;          // erased nodes, linked through next
    std::size_t m_inlineUsed = 0;
    alignas(Node) unsigned char m_inline[kInlineNodes * sizeof(Node)];
    std::vector<std::unique_ptr<Node[]>> m_blocks;
    std::size_t m_blockUsed = kBlockNodes;  // in the last block
    EvaluationContext m_context;
};

} // namespace norvel::platform::core::units
