#pragma once
// Physics: fixed steps of 1/50 s over the trigger volumes, with contact events.
//
// Each step finds the overlapping pairs (per layer: a sweep within a layer that touches itself, a
// scan of a layer that ignores itself by the few volumes of the layers that touch it), compares them
// with the last step's pairs and buffers begin / continue / end events; after the step the events
// are handed to the components of both objects that handle contacts, in a stable order (by the
// volumes' creation order). A volume that is disabled, deactivated or destroyed ends its contacts on
// the next step. A step allocates nothing once its buffers have grown, and no contact begins.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/TriggerContact.h"

namespace engine {

class Physics {
public:
    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    static constexpr int MAX_STEPS_PER_FRAME = 5;

    // Adds the frame's time to the accumulator and runs the steps that are due (at most the cap;
    // time beyond it is dropped so a long stall does not cause a burst of steps). Returns the steps run.
    int Simulate(float deltaSeconds);
    // One step and its events.
    void Step();
    // Runs work once every contact event of the step being handed out has been handed out (at once
    // when no step is handing events out, or no physics world runs). A hook whose work must not be
    // seen by the rest of its step's events (a new wave of volumes, say) defers it here.
    static void AfterContacts(std::function<void()> work);

    std::size_t ContactCount() const { return m_contacts.size(); }

    // Volumes on these two layers (object layer indices 0..31) never touch; by default all do.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool LayersCollide(int layerA, int layerB) const { return (m_layerMasks[layerA & 31] >> (layerB & 31)) & 1u; }

    // Names the body of a volume (Collider::body): what a contact tells about the other side, found
    // once per volume instead of by every hook at every step (a ghost for a volume on its parts).
    using BodyFinder = Component* (*)(const Collider& volume);
    void SetBodyFinder(BodyFinder finder);

    // Collider only: the enabled volumes of the current physics world.
    static void Register(Collider& collider);
    static void Unregister(Collider& collider);

private:
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    struct Found {
        PairKey key;
        Collider* first;  // the lower creation serial
        Collider* second;
    };
    struct Contact {
        PairKey key;
        Ref<Collider> first, second;  // first has the lower creation serial
        Ref<GameObject> firstObject, secondObject;
        std::string firstName, secondName;
        Ref<Component> firstBody, secondBody;
    };
    enum class EventKind { Enter, Stay, Exit };

    void FindPairs(std::vector<Found>& out);
    void Dispatch(EventKind kind, const Contact& contact);
    void Send(EventKind kind, const Ref<GameObject>& self, const TriggerContact& about);
    Ref<Component> BodyOf(Collider& volume);
    void MakeRoomForContacts(int layer);

    std::vector<Ref<Collider>> m_volumes;
    std::vector<Contact> m_contacts;  // sorted by key
    BodyFinder m_bodyFinder = nullptr;
    // Buffers of a step, kept so steps allocate nothing once they have grown.
    std::vector<Found> m_found;
    std::vector<Contact> m_next, m_ended;
    std::vector<std::pair<EventKind, std::size_t>> m_events;  // Enter/Stay: index into m_contacts
    std::vector<Ref<Component>> m_targets;  // of Send
    struct PairScratch;
    std::unique_ptr<PairScratch> m_scratch;
    float m_accumulator = 0.0f;
    std::uint32_t m_layerMasks[32];
    Physics* m_previous = nullptr;
    bool m_isDispatching = false;
    bool m_contactRoomDue = false;  // a volume came while events were handed out
    std::vector<std::function<void()>> m_afterContacts, m_afterContactsBatch;
};

}  // namespace engine
