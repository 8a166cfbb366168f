// The expression being read, as a doubly linked list of tokens that the
// evaluation edits while it walks it. Each token says whether the list owns
// its symbol: owned symbols (numbers, results, operands made during the
// parse) are deleted through their virtual destructor when the token is
// erased, when another symbol is put in its place, and when the list dies.
// Symbols of the symbol table and of a formatter's custom parse table are
// never owned.
#pragma once

#include "Symbols/EvaluationContext.h"

#include <cstddef>
#include <list>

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
public:
    using Container = std::list<ParseToken>;
    using iterator = Container::iterator;
    using const_iterator = Container::const_iterator;

    TokenList() = default;
    ~TokenList();
    TokenList(const TokenList&) = delete;
    TokenList& operator=(const TokenList&) = delete;
    TokenList(TokenList&& other) noexcept;
    TokenList& operator=(TokenList&& other) noexcept;

    iterator begin() { return m_tokens.begin(); }
    iterator end() { return m_tokens.end(); }
    const_iterator begin() const { return m_tokens.begin(); }
    const_iterator end() const { return m_tokens.end(); }

    bool empty() const { return m_tokens.empty(); }
    std::size_t size() const { return m_tokens.size(); }

    /// True when it designates the first (last) token; false for end().
    bool IsFirst(const_iterator it) const;
    bool IsLast(const_iterator it) const;

    /// Adds a token at the end and returns it. Owned symbols belong to the
    /// list from here on.
    iterator Append(IParseSymbol* symbol, bool owned);
    /// Adds a token before the given position and returns it.
    iterator Insert(iterator before, IParseSymbol* symbol, bool owned);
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
    static void Release(ParseToken& token);

    Container m_tokens;
    EvaluationContext m_context;
};

} // namespace norvel::platform::core::units
