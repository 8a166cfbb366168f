// A read-only longest-prefix table from UTF-16 keys to small integers, built
// in one go from all its keys: a compressed prefix tree laid out in a few
// arrays, its keys in one pool. The process-wide parse texts of a locale
// are made this way, once, instead of key by key into a node per edge.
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

    FlatTextTable() = default;

    /// Makes the table of keys, which refer into pool (kept by the table).
    /// keys must be sorted by their texts, code unit by code unit, with no
    /// text twice and none empty.
    void Build(std::u16string pool, const std::vector<Key>& keys);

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
    // A node is reached through the text of its edge, label (labelSize code
    // units of the pool); its children are childCount nodes from children,
    // in the order of their first code units (kept apart in m_first, which a
    // look-up searches).
    struct Node
    {
        std::uint32_t label = 0;
        std::uint32_t labelSize = 0;
        std::uint32_t children = 0;
        std::uint32_t childCount = 0;
        std::uint32_t value = kNone;
    };

    void BuildChildren(std::uint32_t node, const std::vector<Key>& keys, std::size_t begin, std::size_t end,
                       std::uint32_t depth);
    std::uint32_t Child(const Node& node, char16_t c) const;
    template <typename Reader>
    std::uint32_t Walk(Reader& reader, int* length) const;

    // ASCII first code units find their child of the root without a search.
    static constexpr std::size_t kRootIndexSize = 128;

    std::u16string m_pool;
    std::vector<Node> m_nodes;     // the root first
    std::vector<char16_t> m_first; // by node: the first code unit of its label
    std::array<std::uint32_t, kRootIndexSize> m_rootIndex{};
    int m_count = 0;
};

} // namespace norvel::platform::core::units
