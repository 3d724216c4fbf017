#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
Physics* s_current = nullptr;
}

Physics::Physics() : m_scratch(std::make_unique<PairScratch>()), m_previous(s_current) {
    s_current = this;
    for (auto& mask : m_layerMasks) mask = ~0u;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    std::uint32_t a = 1u << (layerA & 31), b = 1u << (layerB & 31);
    if (ignore) {
        m_layerMasks[layerA & 31] &= ~b;
        m_layerMasks[layerB & 31] &= ~a;
    } else {
        m_layerMasks[layerA & 31] |= b;
        m_layerMasks[layerB & 31] |= a;
    }
}
Physics::~Physics() { s_current = m_previous; }

void Physics::Register(Collider& collider) {
    if (!s_current) return;  // volumes made outside a running physics world take no part
    collider.m_inPhysics = true;
    collider.m_bodyKnown = false;
    if (!collider.m_listed) {
        collider.m_listed = true;
        s_current->m_volumes.emplace_back(&collider);
        s_current->MakeRoomForContacts(collider.gameObject().layer() & 31);
    }
}

void Physics::Unregister(Collider& collider) { collider.m_inPhysics = false; }

int Physics::Simulate(float deltaSeconds) {
    m_accumulator += deltaSeconds;
    int steps = 0;
    // A tenth of a millisecond of tolerance keeps 50 steps in 60 frames of 1/60 s.
    while (m_accumulator + 1e-4f >= Time::FIXED_STEP && steps < MAX_STEPS_PER_FRAME) {
        m_accumulator -= Time::FIXED_STEP;
        Step();
        ++steps;
    }
    if (steps == MAX_STEPS_PER_FRAME) m_accumulator = std::min(m_accumulator, Time::FIXED_STEP);
    return steps;
}

void Physics::SetBodyFinder(BodyFinder finder) {
    m_bodyFinder = finder;
    for (const Ref<Collider>& ref : m_volumes)
        if (Collider* c = ref.Get()) c->m_bodyKnown = false;
}

Ref<Component> Physics::BodyOf(Collider& volume) {
    if (!volume.m_bodyKnown) {
        volume.m_body = m_bodyFinder ? m_bodyFinder(volume) : nullptr;
        volume.m_bodyKnown = true;
    }
    return volume.m_body;
}

namespace {

struct Entry {
    Collider* collider;
    WorldVolume volume;
    glm::vec3 min, max;
};

// The volumes of one layer; sorted along the sweep axis only when the layer touches itself.
struct LayerGroup {
    std::vector<Entry> entries;
    bool sorted = false;
    float widest = 0.0f;  // the largest extent along the axis, to bound searches into a sorted group
};

}  // namespace

// Per-layer lists kept across steps, so a step allocates nothing once the lists have grown.
struct Physics::PairScratch {
    std::array<LayerGroup, 32> groups;
    std::vector<int> usedLayers;
};

namespace {
// Room for more volumes than a stage's ghosts and lights (some come and go with the finger).
constexpr std::size_t LEAST_CONTACT_ROOM = 64;
}  // namespace

// The step's buffers are made room in when the volumes come, for as many contacts as volumes, so a
// step that finds more pairs than ever before (the light over more ghosts) allocates nothing.
void Physics::MakeRoomForContacts(int layer) {
    const std::size_t count = m_volumes.size();
    auto grow = [count](auto& buffer) {
        if (buffer.capacity() < count) buffer.reserve(std::max(2 * count, LEAST_CONTACT_ROOM));
    };
    grow(m_found);
    grow(m_next);
    grow(m_scratch->groups[layer].entries);
    // A hook that makes a volume runs while the step walks its contacts, ended contacts and events:
    // moving those now would pull them from under the walk. They make room once it is over.
    if (m_isDispatching) {
        m_contactRoomDue = true;
        return;
    }
    grow(m_contacts);
    grow(m_ended);
    grow(m_events);
}

namespace {

bool BoxesOverlap(const Entry& a, const Entry& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

// Sorts a group along the axis and notes its widest extent.
void SortGroup(LayerGroup& group, int axis) {
    std::sort(group.entries.begin(), group.entries.end(), [axis](const Entry& a, const Entry& b) { return a.min[axis] < b.min[axis]; });
    for (const Entry& e : group.entries) group.widest = std::max(group.widest, e.max[axis] - e.min[axis]);
    group.sorted = true;
}

// A group of up to this many volumes is scanned by every volume of a larger unsorted one; a larger
// group is sorted first and searched (the eaters' volumes against the ghosts, say).
constexpr std::size_t SCAN_AT_MOST = 4;

// Calls visit(entry) for every entry of a sorted group whose extent along the axis meets `probe`'s.
template <class Visit>
void SearchSorted(const LayerGroup& group, const Entry& probe, int axis, Visit&& visit) {
    // The widest extent, with a margin for its rounding: a missed candidate would be a missed contact.
    float from = probe.min[axis] - group.widest * 1.0001f - 1e-6f;
    auto it = std::lower_bound(group.entries.begin(), group.entries.end(), from,
                               [axis](const Entry& e, float value) { return e.min[axis] < value; });
    for (; it != group.entries.end() && it->min[axis] <= probe.max[axis]; ++it) visit(*it);
}

}  // namespace

void Physics::FindPairs(std::vector<Found>& out) {
    auto& groups = m_scratch->groups;
    auto& used = m_scratch->usedLayers;
    for (int layer : used) {
        groups[layer].entries.clear();
        groups[layer].widest = 0.0f;
    }
    used.clear();
    glm::vec2 low(1e30f), high(-1e30f);
    for (const Ref<Collider>& ref : m_volumes) {
        Collider* c = ref.Get();
        if (!c || !c->isActiveAndEnabled() || c->gameObject().IsDestroying()) continue;
        BodyOf(*c);
        WorldVolume v = c->ComputeWorldVolume();
        glm::vec3 r(v.radius);
        Entry e{c, v, glm::min(v.a, v.b) - r, glm::max(v.a, v.b) + r};
        low = glm::min(low, glm::vec2(e.min));
        high = glm::max(high, glm::vec2(e.max));
        int layer = c->gameObject().layer() & 31;
        if (groups[layer].entries.empty()) used.push_back(layer);
        groups[layer].entries.push_back(e);
    }
    std::sort(used.begin(), used.end());
    // Sweep along the axis the volumes spread most on (the portrait stage is taller than wide).
    const int axis = (high.y - low.y) > (high.x - low.x) ? 1 : 0;
    for (int layer : used) {
        groups[layer].sorted = false;
        if (LayersCollide(layer, layer)) SortGroup(groups[layer], axis);
    }

    auto test = [&](const Entry& a, const Entry& b) {
        // The boxes first: they are in the entries, the objects are a pointer away.
        if (!BoxesOverlap(a, b) || &a.collider->gameObject() == &b.collider->gameObject()) return;
        if (!Overlaps(a.volume, b.volume)) return;
        Collider* first = a.collider;
        Collider* second = b.collider;
        if (second->Serial() < first->Serial()) std::swap(first, second);
        out.push_back({PairKey{first->Serial(), second->Serial()}, first, second});
    };
    for (std::size_t f = 0; f < used.size(); ++f) {
        for (std::size_t g = f; g < used.size(); ++g) {
            if (!LayersCollide(used[f], used[g])) continue;
            LayerGroup& first = groups[used[f]];
            LayerGroup& second = groups[used[g]];
            if (f == g) {  // a layer that touches itself: the sweep
                const auto& list = first.entries;
                for (std::size_t i = 0; i < list.size(); ++i)
                    for (std::size_t j = i + 1; j < list.size() && list[j].min[axis] <= list[i].max[axis]; ++j)
                        test(list[i], list[j]);
                continue;
            }
            // Two layers: each volume of the smaller one against the larger one (always tested in
            // that order, so a pair's result never depends on how it was found). A sorted side is
            // searched; a side left unsorted (a layer that ignores itself, the ghosts) is scanned by
            // the few volumes of the other, or walked against it once the other is sorted.
            LayerGroup& small = first.entries.size() <= second.entries.size() ? first : second;
            LayerGroup& large = &small == &first ? second : first;
            if (!small.sorted && !large.sorted && small.entries.size() > SCAN_AT_MOST) SortGroup(small, axis);
            if (large.sorted) {
                for (const Entry& a : small.entries) SearchSorted(large, a, axis, [&](const Entry& b) { test(a, b); });
            } else if (small.sorted) {
                for (const Entry& b : large.entries) SearchSorted(small, b, axis, [&](const Entry& a) { test(a, b); });
            } else {
                for (const Entry& a : small.entries)
                    for (const Entry& b : large.entries) test(a, b);
            }
        }
    }
}

void Physics::Step() {
    std::erase_if(m_volumes, [](const Ref<Collider>& ref) {
        Collider* c = ref.Get();
        if (c && !c->m_inPhysics) c->m_listed = false;
        return !c || !c->m_inPhysics;
    });
    m_found.clear();
    FindPairs(m_found);
    std::sort(m_found.begin(), m_found.end(), [](const Found& a, const Found& b) { return a.key < b.key; });

    // Walk last step's contacts and this step's pairs together (both sorted by key). The events are
    // buffered first: a hook may move, disable or destroy volumes.
    m_next.clear();
    m_ended.clear();
    m_events.clear();
    std::size_t old = 0;
    for (const Found& f : m_found) {
        while (old < m_contacts.size() && m_contacts[old].key < f.key) m_ended.push_back(std::move(m_contacts[old++]));
        if (old < m_contacts.size() && m_contacts[old].key == f.key) {
            m_next.push_back(std::move(m_contacts[old++]));  // keeps the names from when it began
            m_next.back().firstBody = f.first->m_body;
            m_next.back().secondBody = f.second->m_body;
            m_events.emplace_back(EventKind::Stay, m_next.size() - 1);
        } else {
            m_next.push_back({f.key, f.first, f.second, &f.first->gameObject(), &f.second->gameObject(),
                              f.first->gameObject().name(), f.second->gameObject().name(), f.first->m_body,
                              f.second->m_body});
            m_events.emplace_back(EventKind::Enter, m_next.size() - 1);
        }
    }
    while (old < m_contacts.size()) m_ended.push_back(std::move(m_contacts[old++]));
    m_contacts.swap(m_next);  // m_next keeps the moved-from husks (and its capacity) until the next step
    m_isDispatching = true;
    for (const Contact& contact : m_ended) Dispatch(EventKind::Exit, contact);
    for (const auto& [kind, index] : m_events) Dispatch(kind, m_contacts[index]);
    m_isDispatching = false;
    if (m_contactRoomDue) {
        m_contactRoomDue = false;
        MakeRoomForContacts(0);
    }
    std::vector<std::function<void()>> deferred = std::move(m_afterContactsBatch);  // trade buffers
    deferred.swap(m_afterContacts);
    for (auto& work : deferred) work();
    deferred.clear();
    m_afterContactsBatch = std::move(deferred);
}

void Physics::AfterContacts(std::function<void()> work) {
    if (s_current && s_current->m_isDispatching) s_current->m_afterContacts.push_back(std::move(work));
    else work();
}

void Physics::Dispatch(EventKind kind, const Contact& contact) {
    Send(kind, contact.firstObject, TriggerContact{contact.second, contact.secondObject, contact.secondName, contact.secondBody});
    Send(kind, contact.secondObject, TriggerContact{contact.first, contact.firstObject, contact.firstName, contact.firstBody});
}

void Physics::Send(EventKind kind, const Ref<GameObject>& selfRef, const TriggerContact& about) {
    GameObject* self = selfRef.Get();
    if (!self || !self->activeInHierarchy()) return;
    // Refs, not pointers: a hook may destroy or add components of this object.
    m_targets.clear();
    for (const auto& c : self->components())
        if (c->handlesTriggers()) m_targets.emplace_back(c.get());
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        Component* c = m_targets[i].Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (kind == EventKind::Enter) c->OnTriggerEnter(about);
        else if (kind == EventKind::Stay) c->OnTriggerStay(about);
        else c->OnTriggerExit(about);
    }
}

}  // namespace engine
