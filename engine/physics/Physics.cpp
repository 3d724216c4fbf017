#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
Physics* s_current = nullptr;
}

Physics::Physics() : m_previous(s_current) {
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
    if (!collider.m_listed) {
        collider.m_listed = true;
        s_current->m_volumes.emplace_back(&collider);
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

void Physics::FindPairs(std::map<PairKey, Contact>& out) {
    struct Entry {
        Collider* collider;
        int layer;
        WorldVolume volume;
        glm::vec3 min, max;
    };
    std::vector<Entry> entries;
    entries.reserve(m_volumes.size());
    for (const Ref<Collider>& ref : m_volumes) {
        Collider* c = ref.Get();
        if (!c || !c->isActiveAndEnabled() || c->gameObject().IsDestroying()) continue;
        WorldVolume v = c->ComputeWorldVolume();
        glm::vec3 r(v.radius);
        entries.push_back({c, c->gameObject().layer(), v, glm::min(v.a, v.b) - r, glm::max(v.a, v.b) + r});
    }
    // Sweep along the axis the volumes spread most on (the portrait stage is taller than wide).
    glm::vec2 low(1e30f), high(-1e30f);
    for (const Entry& e : entries) {
        low = glm::min(low, glm::vec2(e.min));
        high = glm::max(high, glm::vec2(e.max));
    }
    const int axis = (high.y - low.y) > (high.x - low.x) ? 1 : 0;
    std::sort(entries.begin(), entries.end(), [axis](const Entry& a, const Entry& b) { return a.min[axis] < b.min[axis]; });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& a = entries[i];
        for (std::size_t j = i + 1; j < entries.size() && entries[j].min[axis] <= a.max[axis]; ++j) {
            const Entry& b = entries[j];
            if (!LayersCollide(a.layer, b.layer) || &a.collider->gameObject() == &b.collider->gameObject()) continue;
            if (b.min.x > a.max.x || b.max.x < a.min.x || b.min.y > a.max.y || b.max.y < a.min.y ||
                b.min.z > a.max.z || b.max.z < a.min.z)
                continue;
            if (!Overlaps(a.volume, b.volume)) continue;
            Collider* first = a.collider;
            Collider* second = b.collider;
            if (second->Serial() < first->Serial()) std::swap(first, second);
            out.emplace(PairKey{first->Serial(), second->Serial()},
                        Contact{first, second, &first->gameObject(), &second->gameObject(),
                                first->gameObject().name(), second->gameObject().name()});
        }
    }
}

void Physics::Step() {
    std::erase_if(m_volumes, [](const Ref<Collider>& ref) {
        Collider* c = ref.Get();
        if (c && !c->m_inPhysics) c->m_listed = false;
        return !c || !c->m_inPhysics;
    });
    std::map<PairKey, Contact> current;
    FindPairs(current);

    // Buffer the events first: a hook may move, disable or destroy volumes.
    std::vector<std::pair<EventKind, Contact>> events;
    for (auto& [key, contact] : m_contacts) {
        auto now = current.find(key);
        if (now == current.end()) events.emplace_back(EventKind::Exit, contact);
    }
    for (auto& [key, contact] : current)
        events.emplace_back(m_contacts.contains(key) ? EventKind::Stay : EventKind::Enter, contact);
    // Keep the names from when each contact began.
    for (auto& [key, contact] : current)
        if (auto old = m_contacts.find(key); old != m_contacts.end()) {
            contact.firstName = old->second.firstName;
            contact.secondName = old->second.secondName;
        }
    m_contacts = std::move(current);
    for (const auto& [kind, contact] : events) Dispatch(kind, contact);
}

void Physics::Dispatch(EventKind kind, const Contact& contact) {
    auto send = [kind](const Ref<GameObject>& selfRef, const TriggerContact& about) {
        GameObject* self = selfRef.Get();
        if (!self || !self->activeInHierarchy()) return;
        std::vector<Ref<Component>> targets;
        for (const auto& c : self->components()) targets.emplace_back(c.get());
        for (const Ref<Component>& ref : targets) {
            Component* c = ref.Get();
            if (!c || !c->isActiveAndEnabled()) continue;
            if (kind == EventKind::Enter) c->OnTriggerEnter(about);
            else if (kind == EventKind::Stay) c->OnTriggerStay(about);
            else c->OnTriggerExit(about);
        }
    };
    send(contact.firstObject, TriggerContact{contact.second, contact.secondObject, contact.secondName});
    send(contact.secondObject, TriggerContact{contact.first, contact.firstObject, contact.firstName});
}

}  // namespace engine
