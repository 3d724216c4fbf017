#include "engine/core/FrameList.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Component.h"

namespace engine {
namespace {

bool RunsBefore(const Component* a, const Component* b) {
    if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
    return a->Serial() < b->Serial();
}

}  // namespace

void FrameList::Add(Component& component) {
    component.*m_slot = m_items.size();
    m_items.push_back(&component);
    // Room for Sort's merge now, when components are made, not in a later frame's Sort.
    if (m_merged.capacity() < m_items.capacity()) m_merged.reserve(m_items.capacity());
}

void FrameList::Remove(Component& component) {
    std::size_t& slot = component.*m_slot;
    if (slot == NOT_LISTED) return;
    m_items[slot] = nullptr;
    slot = NOT_LISTED;
    m_hasGaps = true;
}

void FrameList::Sweep() {
    if (!m_hasGaps) return;
    // One pass from the first gap: the survivors close up and learn their new places.
    std::size_t kept = static_cast<std::size_t>(std::find(m_items.begin(), m_items.end(), nullptr) - m_items.begin());
    std::size_t sortedKept = std::min(kept, m_sorted);
    for (std::size_t i = kept; i < m_items.size(); ++i) {
        Component* c = m_items[i];
        if (!c) continue;
        if (i < m_sorted) ++sortedKept;
        c->*m_slot = kept;
        m_items[kept++] = c;
    }
    m_items.resize(kept);
    m_sorted = sortedKept;
    m_hasGaps = false;
}

void FrameList::Sort() {
    Sweep();
    if (m_sorted == m_items.size()) return;
    // Serials grow with creation, so the order is total: merging the sorted additions gives what
    // sorting the whole list would.
    const auto middle = m_items.begin() + static_cast<std::ptrdiff_t>(m_sorted);
    std::sort(middle, m_items.end(), RunsBefore);
    const std::size_t firstMoved = static_cast<std::size_t>(
        std::upper_bound(m_items.begin(), middle, *middle, RunsBefore) - m_items.begin());
    // Through the kept buffer: std::inplace_merge asks the heap for one every time.
    m_merged.clear();
    std::merge(m_items.begin(), middle, middle, m_items.end(), std::back_inserter(m_merged), RunsBefore);
    m_items.swap(m_merged);
    m_sorted = m_items.size();
    Renumber(firstMoved);
}

void FrameList::Renumber(std::size_t from) {
    for (std::size_t i = from; i < m_items.size(); ++i) m_items[i]->*m_slot = i;
}

}  // namespace engine
