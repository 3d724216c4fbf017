#pragma once
// FrameList: the components that get one per-frame hook (Update or LateUpdate), by execution order
// then creation. Each component knows its place, so a torn-down one leaves a gap at once instead of
// being searched for; Sweep closes the gaps in one pass. Additions wait at the end until Sort merges
// them into place (the rest is in order already).
#include <cstddef>
#include <vector>

namespace engine {

class Component;

class FrameList {
public:
    static constexpr std::size_t NOT_LISTED = ~std::size_t{0};
    // `slot` is the component's field that keeps its index in this list.
    explicit FrameList(std::size_t Component::*slot) : m_slot(slot) {}

    void Add(Component& component);
    // Leaves a gap (none when the component is not listed); the list holds it until Sweep.
    void Remove(Component& component);
    void Sweep();
    // Puts the components added since the last Sort in order.
    void Sort();

    std::size_t size() const { return m_items.size(); }
    Component* operator[](std::size_t index) const { return m_items[index]; }

private:
    void Renumber(std::size_t from);

    std::vector<Component*> m_items;
    std::vector<Component*> m_merged;  // Sort's buffer, trading places with m_items; grown by Add
    std::size_t Component::*m_slot;
    std::size_t m_sorted = 0;  // m_items[0, m_sorted) is in order
    bool m_hasGaps = false;
};

}  // namespace engine
