// The flat prefix tree behind FlatTextTable. Built from sorted keys, the
// keys under one node form one run, so each node's children are laid out
// side by side in one pass over its run, and every edge text is a piece of
// a key already in the pool.
#include "Parser/FlatTextTable.h"

#include "Formatter/WideText.h"

#include <algorithm>

namespace norvel::platform::core::units {

namespace {

// A type of this file's own, so that the walk made for it stays local to
// the file and is inlined into its callers.
class WideReader : public widetext::UnitReader
{
public:
    using UnitReader::UnitReader;
};

} // namespace

void FlatTextTable::Build(std::u16string pool, const std::vector<Key>& keys)
{
    m_pool = std::move(pool);
    m_nodes.clear();
    m_first.clear();
    // A compressed tree of n keys has at most 2n nodes besides its root:
    // reserved, so that nodes never move while children are laid out.
    m_nodes.reserve(2 * keys.size() + 1);
    m_first.reserve(2 * keys.size() + 1);
    m_nodes.emplace_back();
    m_first.push_back(0);
    m_count = static_cast<int>(keys.size());
    if (!keys.empty())
        BuildChildren(0, keys, 0, keys.size(), 0);
    m_rootIndex.fill(kNone);
    const Node& root = m_nodes.front();
    for (std::uint32_t k = root.children; k < root.children + root.childCount; ++k) {
        if (m_first[k] < kRootIndexSize)
            m_rootIndex[m_first[k]] = k;
    }
    m_poolData = m_pool.data();
    m_poolSize = static_cast<std::uint32_t>(m_pool.size());
    m_nodeData = m_nodes.data();
    m_firstData = m_first.data();
    m_nodeCount = static_cast<std::uint32_t>(m_nodes.size());
    m_rootData = m_rootIndex.data();
}

void FlatTextTable::View(const Arrays& arrays)
{
    m_pool.clear();
    m_nodes.clear();
    m_first.clear();
    m_poolData = arrays.pool;
    m_poolSize = arrays.poolSize;
    m_nodeData = arrays.nodes;
    m_firstData = arrays.first;
    m_nodeCount = arrays.nodes ? arrays.nodeCount : 0;
    m_rootData = arrays.rootIndex;
    m_count = arrays.count;
}

FlatTextTable::Arrays FlatTextTable::GetArrays() const
{
    return {m_poolData, m_poolSize, m_nodeData, m_firstData, m_nodeCount, m_rootData, m_count};
}

void FlatTextTable::BuildChildren(std::uint32_t node, const std::vector<Key>& keys, std::size_t begin,
                                  std::size_t end, std::uint32_t depth)
{
    // Every key of [begin, end) is longer than depth and shares its first
    // depth code units with the others; the run of one child is the keys
    // that share the next one.
    const auto unitAt = [&](std::size_t k, std::uint32_t i) { return m_pool[keys[k].offset + i]; };
    std::uint32_t count = 0;
    for (std::size_t k = begin; k < end; ++k) {
        if (k == begin || unitAt(k, depth) != unitAt(k - 1, depth))
            ++count;
    }
    const auto first = static_cast<std::uint32_t>(m_nodes.size());
    m_nodes[node].children = first;
    m_nodes[node].childCount = count;
    m_nodes.resize(m_nodes.size() + count);
    m_first.resize(m_nodes.size());

    std::uint32_t child = first;
    for (std::size_t runBegin = begin; runBegin < end; ++child) {
        std::size_t runEnd = runBegin + 1;
        while (runEnd < end && unitAt(runEnd, depth) == unitAt(runBegin, depth))
            ++runEnd;
        // Sorted keys: what the first and the last of a run share, all share.
        const Key& low = keys[runBegin];
        const Key& high = keys[runEnd - 1];
        std::uint32_t shared = depth + 1;
        const std::uint32_t limit = std::min(low.size, high.size);
        while (shared < limit && unitAt(runBegin, shared) == unitAt(runEnd - 1, shared))
            ++shared;
        Node& made = m_nodes[child];
        made.label = low.offset + depth;
        made.labelSize = shared - depth;
        m_first[child] = unitAt(runBegin, depth);
        std::size_t rest = runBegin;
        if (low.size == shared) {
            made.value = low.value; // the shortest key of a run sorts first
            ++rest;
        }
        if (rest < runEnd)
            BuildChildren(child, keys, rest, runEnd, shared);
        runBegin = runEnd;
    }
}

std::uint32_t FlatTextTable::Child(const Node& node, char16_t c) const
{
    const char16_t* begin = m_firstData + node.children;
    const char16_t* end = begin + node.childCount;
    const char16_t* it = std::lower_bound(begin, end, c);
    return it != end && *it == c ? static_cast<std::uint32_t>(it - m_firstData) : kNone;
}

std::uint32_t FlatTextTable::Find(std::u16string_view key) const
{
    if (m_nodeCount == 0 || key.empty())
        return kNone;
    const Node* node = m_nodeData;
    std::size_t i = 0;
    while (i < key.size()) {
        const std::uint32_t child = Child(*node, key[i]);
        if (child == kNone)
            return kNone;
        node = &m_nodeData[child];
        if (key.size() - i < node->labelSize || key.compare(i, node->labelSize, m_poolData + node->label, node->labelSize) != 0)
            return kNone;
        i += node->labelSize;
    }
    return node->value;
}

template <typename Reader>
std::uint32_t FlatTextTable::Walk(Reader& reader, int* length) const
{
    std::uint32_t best = kNone;
    int bestLength = 0;
    char16_t c = 0;
    if (!reader.Next(c))
        return kNone;
    std::uint32_t child = c < kRootIndexSize ? m_rootData[c] : Child(m_nodeData[0], c);
    const char16_t* pool = m_poolData;
    while (child != kNone) {
        const Node& node = m_nodeData[child];
        const char16_t* label = pool + node.label;
        for (std::uint32_t j = 1; j < node.labelSize; ++j) {
            if (!reader.Next(c) || c != label[j])
                goto done;
        }
        if (node.value != kNone && reader.AtBoundary()) {
            best = node.value;
            bestLength = reader.Consumed();
        }
        if (node.childCount == 0 || !reader.Next(c))
            break;
        child = Child(node, c);
    }
done:
    if (best != kNone && length)
        *length = bestLength;
    return best;
}

std::uint32_t FlatTextTable::FindLongest(const wchar_t* text, int size, int* length) const
{
    if (!text || m_nodeCount == 0)
        return kNone;
    WideReader reader(text, size);
    return Walk(reader, length);
}

bool FlatTextTable::IsFrontOfLongerKey(const wchar_t* text, int size) const
{
    if (!text || size <= 0 || m_nodeCount == 0)
        return false;
    WideReader reader(text, size);
    const Node* node = m_nodeData;
    char16_t c = 0;
    while (reader.Next(c)) {
        const std::uint32_t child = Child(*node, c);
        if (child == kNone)
            return false;
        node = &m_nodeData[child];
        const char16_t* label = m_poolData + node->label;
        for (std::uint32_t j = 1; j < node->labelSize; ++j) {
            if (!reader.Next(c))
                return true; // the text ends inside the edge: its key goes on
            if (c != label[j])
                return false;
        }
    }
    return node->childCount != 0;
}

} // namespace norvel::platform::core::units
