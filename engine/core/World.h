#pragma once
// World: owns every live GameObject and drives the component hooks of the frame.
// One World is current at a time (the runtime's, or a test's); free functions such as Destroy and
// FindObjectOfType act on it.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "engine/core/FrameList.h"
#include "engine/core/GameObject.h"

namespace engine {

class RoutineScheduler;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world; asserts when there is none (create a World or a Runtime first).
    static World& Current();
    static bool HasCurrent();

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    // Frame steps, in the order the runtime calls them.
    void StartPending();    // Start for every component created before this pass
    void Update();          // Update of every active component, by execution order then creation
    void LateUpdate();
    void FlushDestroyed();  // tears down what Destroy marked, calling OnDestroy

    // Marks for teardown at the end of the frame (a GameObject takes its children and components).
    void Destroy(Object& object);
    // Marks the root of this object to survive scene changes.
    void KeepAcrossScenes(GameObject& object);
    // Destroys, at once, every root object not kept across scenes (a scene change).
    void ClearScene();

    // Roots in creation order; then each root's subtree depth first.
    const std::vector<GameObject*>& Roots() const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    RoutineScheduler& Routines() { return *m_routines; }
    std::size_t ObjectCount() const { return m_objects.size(); }

    // Components of this type run their per-frame hooks before (lower) or after (higher) others.
    template <class T>
    static void SetExecutionOrder(int order) { SetExecutionOrder(typeid(T), order); }
    static void SetExecutionOrder(std::type_index type, int order);

private:
    friend class GameObject;
    friend class Component;
    void Register(Component& component, std::type_index type, GameObject::FrameHooks hooks);
    friend class Transform;
    void ActivationChanged(GameObject& object);
    void ParentChanged(GameObject& object, bool wasRoot);
    void RefreshEnableState(Component& component);
    void QueueStart(Component& component);
    void SendEnable(Component& component);
    void SendDisable(Component& component);
    void Awaken(Component& component);
    void MarkDestroying(GameObject& object);
    void TearDown(GameObject& object);
    void TearDown(Component& component);
    template <class F>
    void ForEachComponent(bool includeInactive, F&& visit) const;

    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);

    // Objects in no particular order (each knows its slot, so removal is a swap with the last).
    std::vector<std::unique_ptr<GameObject>> m_objects;
    // Roots in order; a removed root leaves nullptr until Roots() compacts the list (asked for, or
    // once the gaps are half of it).
    mutable std::vector<GameObject*> m_roots;
    mutable std::size_t m_rootGaps = 0;
    // The components whose type overrides Update / LateUpdate.
    FrameList m_updateList{&Component::m_updateSlot};
    FrameList m_lateUpdateList{&Component::m_lateUpdateSlot};
    std::vector<Ref<Component>> m_pendingStart;
    std::vector<Ref<Component>> m_startBatch;    // StartPending's kept buffer
    std::vector<Ref<Object>> m_pendingDestroy;
    std::vector<Ref<Object>> m_destroyBatch;     // FlushDestroyed's kept buffer
    std::vector<Component*> m_tearDownStack;     // TearDown's kept copies of child and component lists
    std::unique_ptr<RoutineScheduler> m_routines;
    World* m_previous = nullptr;
};

// Shorthands on the current world.
inline void Destroy(Object& object) { World::Current().Destroy(object); }
inline void DontDestroyOnLoad(GameObject& object) { World::Current().KeepAcrossScenes(object); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) { return World::Current().FindObjectOfType<T>(includeInactive); }
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}

template <class F>
void World::ForEachComponent(bool includeInactive, F&& visit) const {
    for (GameObject* root : Roots()) {
        std::vector<GameObject*> subtree;
        root->CollectSubtree(subtree, includeInactive);
        for (GameObject* object : subtree) {
            if (object->IsDestroying()) continue;
            for (const auto& component : object->components())
                if (!visit(*component)) return;
        }
    }
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachComponent(includeInactive, [&](Component& c) {
        found = dynamic_cast<T*>(&c);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    ForEachComponent(includeInactive, [&](Component& c) {
        if (auto* typed = dynamic_cast<T*>(&c)) found.push_back(typed);
        return true;
    });
    return found;
}

}  // namespace engine
