// A read-only longest-prefix table from UTF-16 keys to small integers, built
// in one go from all its keys: a compressed prefix tree laid out in a few
// arrays, its keys in one pool. The process-wide parse texts of a locale
// are made this way, once, instead of key by key into a node per edge; or,
// for a locale whose table was made when the library was built, the table
// reads those arrays where they are, in the library's constant data.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace norvel::platform::core::units {

class FlatTextTable
{
public:
    /// The value of "no key here".
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    /// One key of a build: size code units of the pool from offset, and its
    /// value (any but kNone).
    struct Key
    {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
        std::uint32_t value = kNone;
    };

    // A node is reached through the text of its edge, label (labelSize code
    // units of the pool); its children are childCount nodes from children,
    // in the order of their first code units (kept apart in the first code
    // units array, which a look-up searches).
    struct Node
    {
        std::uint32_t label = 0;
        std::uint32_t labelSize = 0;
        std::uint32_t children = 0;
        std::uint32_t childCount = 0;
        std::uint32_t value = kNone;
    };

    // ASCII first code units find their child of the root without a search.
    static constexpr std::size_t kRootIndexSize = 128;

    /// The arrays of a built table, as a table reads them: nodeCount nodes,
    /// the root first, with the first code unit of each node's label, the
    /// root's child by ASCII first code unit (kNone for none), and the pool
    /// of poolSize code units that the labels point into.
    struct Arrays
    {
        const char16_t* pool = nullptr;
        std::uint32_t poolSize = 0;
        const Node* nodes = nullptr;
        const char16_t* first = nullptr;
        std::uint32_t nodeCount = 0;
        const std::uint32_t* rootIndex = nullptr; // kRootIndexSize entries
        int count = 0;                            // keys
    };

    FlatTextTable() = default;
    // A built table reads its own arrays through pointers: never copied.
    FlatTextTable(const FlatTextTable&) = delete;
    FlatTextTable& operator=(const FlatTextTable&) = delete;

    /// Makes the table of keys, which refer into pool (kept by the table).
    /// keys must be sorted by their texts, code unit by code unit, with no
    /// text twice and none empty.
    void Build(std::u16string pool, const std::vector<Key>& keys);

    /// Makes the table read arrays, which must be those of a built table
    /// and outlive this one (constant data): nothing is copied or checked.
    void View(const Arrays& arrays);

    /// The arrays this table reads, valid while it lives.
    Arrays GetArrays() const;

    /// The value of exactly this key, or kNone.
    std::uint32_t Find(std::u16string_view key) const;

    /// The value of the longest key that text starts with, or kNone; its
    /// length in elements of text goes to *length when one is found. Wide
    /// texts hold one UTF-16 code unit per element, an element above 0xFFFF
    /// is read as that code point; size < 0: the text ends at its first
    /// zero, otherwise no more than size elements and not past a zero.
    std::uint32_t FindLongest(const wchar_t* text, int size, int* length) const;

    /// Whether a key longer than the size elements of text begins with all
    /// of them (a text that is only the front of a key, such as "fe" of
    /// "feet").
    bool IsFrontOfLongerKey(const wchar_t* text, int size) const;

    int Count() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    /// The text of a key of a build, read from its pool.
    static std::u16string_view TextOf(const std::u16string& pool, const Key& key)
    {
        return std::u16string_view(pool).substr(key.offset, key.size);
    }

private:
    void BuildChildren(std::uint32_t node, const std::vector<Key>& keys, std::size_t begin, std::size_t end,
                       std::uint32_t depth);
    std::uint32_t Child(const Node& node, char16_t c) const;
    template <typename Reader>
    std::uint32_t Walk(Reader& reader, int* length) const;

    // What a built table owns; a viewed one leaves these empty.
    std::u16string m_pool;
    std::vector<Node> m_nodes;     // the root first
    std::vector<char16_t> m_first; // by node: the first code unit of its label
    std::array<std::uint32_t, kRootIndexSize> m_rootIndex{};

    // What look-ups read: the arrays above, or constant ones.
    const char16_t* m_poolData = nullptr;
    const Node* m_nodeData = nullptr;
    const char16_t* m_firstData = nullptr;
    const std::uint32_t* m_rootData = nullptr;
    std::uint32_t m_poolSize = 0;
    std::uint32_t m_nodeCount = 0;
    int m_count = 0;
};

} // namespace norvel::platform::core::units
