// Longest-prefix lookup table from UTF-16 keys to values: a compressed prefix
// tree. It backs the number-token table, every level of the custom parse
// table and the process-wide table of parse texts.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace norvel::platform::core::units {

// Untyped tree shared by every TextTrie<T>. Values are opaque pointers; owned
// ones are released through the deleter given at construction.
class TextTrieCore
{
public:
    using Deleter = void (*)(void*);

    explicit TextTrieCore(Deleter deleter);
    ~TextTrieCore();

    TextTrieCore(const TextTrieCore&) = delete;
    TextTrieCore& operator=(const TextTrieCore&) = delete;

    // A null key pointer means "no key"; (nullptr, 0) is rejected as well,
    // while a non-null pointer with size 0 is the empty key.
    int Insert(const char16_t* key, int size, void* value, bool owned, bool replace);
    int Remove(const char16_t* key, int size);
    void* Find(const char16_t* key, int size) const;

    // size < 0: the text ends at its first zero code unit.
    void* FindLongest(const char16_t* text, int size, int* length) const;
    void* FindLongest(const wchar_t* text, int size, int* length) const;

    // Whether some key is longer than the size elements of text and begins
    // with all of them: the text is the front of a key, not yet the whole.
    bool IsFrontOfLongerKey(const wchar_t* text, int size) const;

    /// A wide key as the tree stores it, read as FindLongest reads a wide text.
    static std::u16string FromWide(const wchar_t* key);
    /// The same into out, which is cleared first (a buffer kept for many keys).
    static void FromWide(const wchar_t* key, std::u16string& out);

    void Clear();
    int Count() const { return m_count; }
    /// Makes this tree hold exactly the entries of other; the values are
    /// other's, referred to without being owned.
    void CopyFrom(const TextTrieCore& other);

private:
    struct Node;

    // The children of a node, by the first code unit of their edge text, in
    // one sorted array: nodes have few children, and an array takes a small
    // part of the memory of a tree map's nodes and is searched faster.
    class Children
    {
    public:
        using Entry = std::pair<char16_t, std::unique_ptr<Node>>;
        using iterator = std::vector<Entry>::iterator;
        using const_iterator = std::vector<Entry>::const_iterator;

        iterator find(char16_t key);
        const_iterator find(char16_t key) const;
        void emplace(char16_t key, std::unique_ptr<Node> node);
        void erase(char16_t key);

        iterator begin() { return m_entries.begin(); }
        iterator end() { return m_entries.end(); }
        const_iterator begin() const { return m_entries.begin(); }
        const_iterator end() const { return m_entries.end(); }
        std::size_t size() const { return m_entries.size(); }
        bool empty() const { return m_entries.empty(); }
        void clear() { m_entries.clear(); }

    private:
        std::vector<Entry> m_entries;
    };

    struct Node
    {
        std::u16string label;  // edge text leading into this node; empty only at the root
        void* value = nullptr;
        bool owned = false;
        Children children;
    };

    template <typename Reader>
    void* Walk(Reader& reader, int* length) const;
    void ReleaseValue(Node& node);
    void ReleaseSubtree(Node& node);
    static void MergeWithOnlyChild(Node& node);
    static void CopyNode(const Node& from, Node& to);
    void IndexRootChild(char16_t first);
    void IndexRoot();

    // Every look-up starts at the root, which has the most children by far
    // (a parse table's root has one per first character of its texts); an
    // ASCII first code unit finds its child in the index without a search.
    // Small tables (a formatter's number tokens) are not worth its kilobyte:
    // it is made once the root has kIndexedRootChildren children.
    static constexpr int kRootIndexSize = 128;
    static constexpr std::size_t kIndexedRootChildren = 32;

    Deleter m_deleter;
    Node m_root;
    int m_count = 0;
    std::unique_ptr<const Node*[]> m_rootIndex;
};

/// Longest-prefix table from texts to values of type T.
///
/// Keys are compared code unit by code unit, exactly (no case folding, no
/// normalisation). A key is copied into the table. The empty key is allowed
/// and matches everywhere with length 0. An owned value is deleted when it is
/// replaced, removed, or when the table is cleared or destroyed; T must then
/// be complete and, for a base class, have a virtual destructor.
///
/// Wide-character texts hold one UTF-16 code unit per element; an element
/// above 0xFFFF is read as that code point (two code units).
template <typename T>
class TextTrie
{
public:
    TextTrie() : m_core(&DeleteValue) {}

    TextTrie(const TextTrie&) = delete;
    TextTrie& operator=(const TextTrie&) = delete;

    /// Makes this table hold exactly the entries of other, referring to its
    /// values without owning them (other must outlive their use here).
    void CopyFrom(const TextTrie& other) { m_core.CopyFrom(other.m_core); }

    /// Enters key with value. Returns 1 (table unchanged) for a null key, or
    /// when the key already holds a value and replace is false; otherwise 0
    /// (an owned old value is deleted first). A null QString is a null key;
    /// QString("") is the empty key.
    int Insert(const QString& key, T* value, bool owned, bool replace)
    {
        if (key.isNull())
            return 1;
        return m_core.Insert(reinterpret_cast<const char16_t*>(key.utf16()), key.size(), value, owned, replace);
    }
    int Insert(const wchar_t* key, T* value, bool owned, bool replace)
    {
        if (!key)
            return 1;
        const std::u16string k = TextTrieCore::FromWide(key);
        return m_core.Insert(k.data(), static_cast<int>(k.size()), value, owned, replace);
    }
    int Insert(const std::u16string& key, T* value, bool owned, bool replace)
    {
        return m_core.Insert(key.data(), static_cast<int>(key.size()), value, owned, replace);
    }
    int Insert(const char16_t* key, T* value, bool owned, bool replace)
    {
        if (!key)
            return 1;
        return m_core.Insert(key, static_cast<int>(std::char_traits<char16_t>::length(key)), value, owned, replace);
    }

    /// Removes key; returns 0 when it held a value, 1 otherwise. An owned
    /// value is deleted.
    int Remove(const QString& key)
    {
        if (key.isNull())
            return 1;
        return m_core.Remove(reinterpret_cast<const char16_t*>(key.utf16()), key.size());
    }
    int Remove(const wchar_t* key)
    {
        if (!key)
            return 1;
        const std::u16string k = TextTrieCore::FromWide(key);
        return m_core.Remove(k.data(), static_cast<int>(k.size()));
    }

    /// The value stored for exactly this key, or null.
    T* Find(const QString& key) const
    {
        if (key.isNull())
            return nullptr;
        return static_cast<T*>(m_core.Find(reinterpret_cast<const char16_t*>(key.utf16()), key.size()));
    }
    T* Find(const std::u16string& key) const
    {
        return static_cast<T*>(m_core.Find(key.data(), static_cast<int>(key.size())));
    }

    /// The value of the longest key that text starts with, or null (also for
    /// a null text). When a value is found its key's length, in elements of
    /// text, is written to *length; otherwise *length is left alone.
    T* FindLongest(const QChar* text, int* length) const
    {
        return static_cast<T*>(m_core.FindLongest(reinterpret_cast<const char16_t*>(text), -1, length));
    }
    T* FindLongest(const char16_t* text, int* length) const
    {
        return static_cast<T*>(m_core.FindLongest(text, -1, length));
    }
    T* FindLongest(const wchar_t* text, int* length) const
    {
        return static_cast<T*>(m_core.FindLongest(text, -1, length));
    }
    /// Bounded wide form: looks at no more than size elements of text, and
    /// not past a zero element.
    T* FindLongest(const wchar_t* text, int size, int* length) const
    {
        if (size < 0)
            return nullptr;
        return static_cast<T*>(m_core.FindLongest(text, size, length));
    }
    /// Whether a longer key begins with the size elements of text (a text
    /// that can only be the front of a key, such as "fe" of "feet").
    bool IsFrontOfLongerKey(const wchar_t* text, int size) const
    {
        return text && size > 0 && m_core.IsFrontOfLongerKey(text, size);
    }
    /// Bounded form: looks no further than text.size() code units, so the
    /// text need not be terminated.
    T* FindLongest(QStringView text, int* length) const
    {
        if (text.isNull())
            return nullptr;
        return static_cast<T*>(
            m_core.FindLongest(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int>(text.size()), length));
    }

    /// Drops every entry, deleting owned values.
    void Clear() { m_core.Clear(); }
    /// Number of keys holding a value.
    int Count() const { return m_core.Count(); }
    bool IsEmpty() const { return m_core.Count() == 0; }

private:
    static void DeleteValue(void* value) { delete static_cast<T*>(value); }

    TextTrieCore m_core;
};

} // namespace norvel::platform::core::units
