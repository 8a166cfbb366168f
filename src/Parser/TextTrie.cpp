// Compressed prefix tree behind TextTrie<T>. Every node but the root carries
// the non-empty text of the edge that leads into it, keyed in its parent by
// that text's first code unit; nodes are split on insert and merged back on
// removal, so a path never holds a valueless node with a single child.
#include "Parser/TextTrie.h"

#include "Formatter/WideText.h"

#include <algorithm>
#include <vector>

namespace norvel::platform::core::units {

namespace {

// Reads a UTF-16 text; size < 0 stops at the first zero.
class Utf16Reader
{
public:
    Utf16Reader(const char16_t* text, int size) : m_text(text), m_size(size) {}

    bool Next(char16_t& c)
    {
        // With a size given, a zero unit is read like any other; without one, the zero is never
        // stepped over, so further calls keep returning false.
        if (m_size >= 0 ? m_pos >= m_size : m_text[m_pos] == 0)
            return false;
        c = m_text[m_pos++];
        return true;
    }
    // Walk accepts a value only at a boundary. Here one unit is one element of the text, so the
    // consumed count is exact after each unit.
    bool AtBoundary() const { return true; }
    int Consumed() const { return m_pos; }

private:
    const char16_t* m_text;
    int m_size;
    int m_pos = 0;
};

// A type of this file's own, so that the walk made for it stays local to
// the file and is inlined into its one caller.
class WideReader : public widetext::UnitReader
{
public:
    using UnitReader::UnitReader;
};

} // namespace

TextTrieCore::Children::iterator TextTrieCore::Children::find(char16_t key)
{
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                     [](const Entry& e, char16_t k) { return e.first < k; });
    // lower_bound gives the first entry not less than key, which may be a larger key, so equality
    // is still checked.
    return it != m_entries.end() && it->first == key ? it : m_entries.end();
}

TextTrieCore::Children::const_iterator TextTrieCore::Children::find(char16_t key) const
{
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                     [](const Entry& e, char16_t k) { return e.first < k; });
    return it != m_entries.end() && it->first == key ? it : m_entries.end();
}

void TextTrieCore::Children::emplace(char16_t key, std::unique_ptr<Node> node)
{
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                     [](const Entry& e, char16_t k) { return e.first < k; });
    if (it != m_entries.end() && it->first == key)
        return; // as a map's emplace: an existing key stays
    // The position found is where key belongs, so inserting there keeps the array sorted, as the
    // binary searches require.
    m_entries.emplace(it, key, std::move(node));
}

void TextTrieCore::Children::erase(char16_t key)
{
    const auto it = find(key);
    if (it != m_entries.end())
        m_entries.erase(it);
}

TextTrieCore::TextTrieCore(Deleter deleter) : m_deleter(deleter) {}

TextTrieCore::~TextTrieCore()
{
    // A Node does not release its value when destroyed, so owned values must go before the members
    // do.
    Clear();
}

void TextTrieCore::ReleaseValue(Node& node)
{
    // Values that are not owned are merely forgotten. Resetting both fields afterwards makes a
    // second release of the same node harmless.
    if (node.value && node.owned && m_deleter)
        m_deleter(node.value);
    node.value = nullptr;
    node.owned = false;
}

void TextTrieCore::ReleaseSubtree(Node& node)
{
    // Releases values only; the nodes themselves stay until the caller drops them.
    ReleaseValue(node);
    for (auto& child : node.children)
        ReleaseSubtree(*child.second);
}

void TextTrieCore::Clear()
{
    // Values first: once the children are cleared, nothing leads to their values any more.
    ReleaseSubtree(m_root);
    m_root.children.clear();
    m_count = 0;
    IndexRoot();
}

void TextTrieCore::IndexRootChild(char16_t first)
{
    // Without an index nothing needs updating until the root reaches 32 children; then all of them
    // are entered at once. An index already made is kept when removals bring the root below 32.
    if (!m_rootIndex) {
        if (m_root.children.size() >= kIndexedRootChildren)
            IndexRoot();
        return;
    }
    if (first >= kRootIndexSize)
        return;
    const auto it = m_root.children.find(first);
    // A child that is gone writes null here, so Walk does not follow a pointer to a destroyed
    // node.
    m_rootIndex[first] = it != m_root.children.end() ? it->second.get() : nullptr;
}

void TextTrieCore::IndexRoot()
{
    if (m_root.children.size() < kIndexedRootChildren) {
        m_rootIndex.reset();
        return;
    }
    if (!m_rootIndex)
        m_rootIndex = std::make_unique<const Node*[]>(kRootIndexSize);
    std::fill(m_rootIndex.get(), m_rootIndex.get() + kRootIndexSize, nullptr);
    for (const auto& child : m_root.children) {
        if (child.first < kRootIndexSize)
            m_rootIndex[child.first] = child.second.get();
    }
}

void TextTrieCore::CopyNode(const Node& from, Node& to)
{
    to.label = from.label;
    to.value = from.value;
    // The source keeps ownership; if both trees owned the value, it would be deleted twice.
    to.owned = false;
    to.children.clear();
    for (const auto& child : from.children) {
        auto copy = std::make_unique<Node>();
        CopyNode(*child.second, *copy);
        to.children.emplace(child.first, std::move(copy));
    }
}

void TextTrieCore::CopyFrom(const TextTrieCore& other)
{
    // Clearing first would otherwise destroy the very entries to be copied.
    if (&other == this)
        return;
    Clear();
    CopyNode(other.m_root, m_root);
    m_count = other.m_count;
    IndexRoot();
}

// Expects exactly one child and a value already released, since the value is overwritten. The node
// takes over the child's text and content, "met" and "er" becoming "meter". It keeps its address
// and first code unit, so the parent's entry and the root index remain valid.
void TextTrieCore::MergeWithOnlyChild(Node& node)
{
    // The child is moved out first so that it outlives the clearing of the array that held it.
    std::unique_ptr<Node> child = std::move(node.children.begin()->second);
    node.children.clear();
    node.label += child->label;
    node.value = child->value;
    node.owned = child->owned;
    node.children = std::move(child->children);
}

int TextTrieCore::Insert(const char16_t* key, int size, void* value, bool owned, bool replace)
{
    if (!key || size < 0)
        return 1;
    if (!value) {
        // Storing "nothing" under a key is a removal, still subject to first-wins.
        if (Find(key, size) && !replace)
            return 1;
        // The result is ignored: storing null under an absent key also counts as success.
        Remove(key, size);
        return 0;
    }

    Node* node = &m_root;
    int i = 0;
    // At the top of each round the path to node spells the first i units of key. With "meter"
    // stored, inserting "metre" matches up to j = 3, splits the edge into "met" and "er", and the
    // next round hangs a leaf "re" beside "er".
    while (i < size) {
        auto it = node->children.find(key[i]);
        if (it == node->children.end()) {
            auto leaf = std::make_unique<Node>();
            leaf->label.assign(key + i, key + size);
            Node* leafPtr = leaf.get();
            node->children.emplace(key[i], std::move(leaf));
            node = leafPtr;
            // The leaf's edge holds all the rest of the key, so there is nothing left to descend.
            break;
        }
        Node* child = it->second.get();
        const std::size_t labelSize = child->label.size();
        std::size_t j = 1;  // the first code unit matched through the map key
        while (j < labelSize && i + static_cast<int>(j) < size && child->label[j] == key[i + j])
            ++j;
        if (j < labelSize) {
            // The key leaves (or ends inside) this edge: split it at j.
            auto mid = std::make_unique<Node>();
            mid->label = child->label.substr(0, j);
            std::unique_ptr<Node> rest = std::move(it->second);
            rest->label.erase(0, j);
            // Read before the move, after which rest no longer points to the node.
            const char16_t restKey = rest->label[0];
            mid->children.emplace(restKey, std::move(rest));
            child = mid.get();
            it->second = std::move(mid);
        }
        node = child;
        i += static_cast<int>(j);
    }
    // The empty key changes only the root's value and has no first unit to index.
    if (size > 0)
        IndexRootChild(key[0]); // a new leaf or a split edge may now hang there

    // A value found here means the key existed already, so no edge was split or added on the way
    // and refusing leaves the tree unchanged.
    if (node->value) {
        if (!replace)
            return 1;
        // Storing the same pointer again must not delete it; only its ownership flag changes.
        if (node->value != value)
            ReleaseValue(*node);
    } else {
        ++m_count;
    }
    node->value = value;
    node->owned = owned;
    return 0;
}

void* TextTrieCore::Find(const char16_t* key, int size) const
{
    if (!key || size < 0)
        return nullptr;
    const Node* node = &m_root;
    int i = 0;
    while (i < size) {
        auto it = node->children.find(key[i]);
        if (it == node->children.end())
            return nullptr;
        const Node* child = it->second.get();
        const int labelSize = static_cast<int>(child->label.size());
        // An edge must match whole: with only "meter" stored, "me" finds nothing. The length test
        // comes first so that compare stays within the key.
        if (size - i < labelSize || child->label.compare(0, labelSize, key + i, labelSize) != 0)
            return nullptr;
        node = child;
        i += labelSize;
    }
    // Null as well for a node that exists only as a branching point.
    return node->value;
}

int TextTrieCore::Remove(const char16_t* key, int size)
{
    if (!key || size < 0)
        return 1;
    // Path of nodes from the root to the key's node.
    std::vector<Node*> path{&m_root};
    int i = 0;
    while (i < size) {
        Node* node = path.back();
        auto it = node->children.find(key[i]);
        if (it == node->children.end())
            return 1;
        Node* child = it->second.get();
        const int labelSize = static_cast<int>(child->label.size());
        if (size - i < labelSize || child->label.compare(0, labelSize, key + i, labelSize) != 0)
            return 1;
        path.push_back(child);
        i += labelSize;
    }
    Node* node = path.back();
    // The path may end at a branching point, which is not a key.
    if (!node->value)
        return 1;
    ReleaseValue(*node);
    --m_count;

    // The root is never erased or merged, because look-ups start below it without comparing a
    // label.
    if (node == &m_root)
        return 0;
    Node* parent = path[path.size() - 2];
    if (node->children.empty()) {
        // Erasing destroys node, so only parent may be used after this. Removing "metre" beside
        // "meter" leaves "met" with the single child "er", and the two are joined again. A node
        // that keeps two or more children simply stays as a branching point.
        parent->children.erase(node->label[0]);
        if (parent != &m_root && !parent->value && parent->children.size() == 1)
            MergeWithOnlyChild(*parent);
    } else if (node->children.size() == 1) {
        MergeWithOnlyChild(*node);
    }
    // The key is not empty here, since the root case has returned. The erased node may have been
    // the root's own child.
    IndexRootChild(key[0]);
    return 0;
}

// Goes down edge by edge and remembers the last value passed. With keys "m" and "mm/s", the text
// "mm" passes "m", then ends inside the edge "m/s", so the answer is "m" with length 1.
template <typename Reader>
void* TextTrieCore::Walk(Reader& reader, int* length) const
{
    const Node* node = &m_root;
    // The empty key's value, if there is one, is the fallback with length 0.
    void* best = m_root.value;
    int bestLength = 0;
    char16_t c = 0;
    while (reader.Next(c)) {
        const Node* child = nullptr;
        // The index answers for the root only; deeper nodes and first units from 128 up are
        // searched.
        if (node == &m_root && c < kRootIndexSize && m_rootIndex) {
            child = m_rootIndex[c];
        } else {
            const auto it = node->children.find(c);
            if (it != node->children.end())
                child = it->second.get();
        }
        if (!child)
            break;
        bool matched = true;
        for (std::size_t j = 1; j < child->label.size(); ++j) {
            if (!reader.Next(c) || c != child->label[j]) {
                matched = false;
                break;
            }
        }
        if (!matched)
            break;
        node = child;
        if (node->value && reader.AtBoundary()) {
            best = node->value;
            // Recorded now because the reader may go on into an edge that fails to match, and it
            // cannot step back.
            bestLength = reader.Consumed();
        }
    }
    if (best && length)
        *length = bestLength;
    return best;
}

void* TextTrieCore::FindLongest(const char16_t* text, int size, int* length) const
{
    if (!text)
        return nullptr;
    Utf16Reader reader(text, size);
    return Walk(reader, length);
}

bool TextTrieCore::IsFrontOfLongerKey(const wchar_t* text, int size) const
{
    if (!text)
        return false;
    WideReader reader(text, size);
    const Node* node = &m_root;
    char16_t c = 0;
    while (reader.Next(c)) {
        auto it = node->children.find(c);
        if (it == node->children.end())
            return false;
        const Node* child = it->second.get();
        for (std::size_t j = 1; j < child->label.size(); ++j) {
            if (!reader.Next(c))
                return true; // the text ends inside the edge: its key goes on
            if (c != child->label[j])
                return false;
        }
        node = child;
    }
    // Leaves always hold a value, so a child here means that a longer key exists. A text that ends
    // exactly on a leaf gives false, while an empty text gives true as soon as there is a
    // non-empty key.
    return !node->children.empty();
}

std::u16string TextTrieCore::FromWide(const wchar_t* key)
{
    std::u16string out;
    FromWide(key, out);
    return out;
}

// key must not be null; it is read at once.
void TextTrieCore::FromWide(const wchar_t* key, std::u16string& out)
{
    out.clear();
    // A text of UTF-16 units only, as the symbols' texts are, is the same
    // units: copied in one pass, without the reader's surrogate work.
    std::size_t size = 0;
    // The cast makes a negative element, possible where wchar_t is signed, count as too large
    // instead of passing the test.
    while (key[size] != 0 && static_cast<unsigned long>(key[size]) <= 0xFFFF)
        ++size;
    // Stopping at the zero proves that every element fits in one unit. Otherwise the whole key is
    // read again from its start, with out still empty.
    if (key[size] == 0) {
        out.resize(size);
        for (std::size_t i = 0; i < size; ++i)
            out[i] = static_cast<char16_t>(key[i]);
        return;
    }
    WideReader reader(key, -1);
    char16_t c = 0;
    while (reader.Next(c))
        out.push_back(c);
}

void* TextTrieCore::FindLongest(const wchar_t* text, int size, int* length) const
{
    if (!text)
        return nullptr;
    WideReader reader(text, size);
    return Walk(reader, length);
}

} // namespace norvel::platform::core::units
