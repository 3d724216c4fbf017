#pragma once
// Component: behaviour attached to a GameObject, called by the frame loop through its hooks.
//
// Hook order for one component: Awake when created (or when its object first becomes active),
// OnEnable, Start before its first Update (on the next frame's start pass), Update every frame,
// LateUpdate after routines, OnDisable when switched off, OnDestroy at the end of the frame in
// which it or its object was destroyed.
#include <cstddef>
#include <string>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
struct TriggerContact;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;

    // Enabled components get Update and LateUpdate while their object is active in the hierarchy.
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Routines run in this component's name and die with it (destroyed, or its object deactivated).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Hooks; the defaults do nothing.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(const TriggerContact&) {}
    virtual void OnTriggerStay(const TriggerContact&) {}
    virtual void OnTriggerExit(const TriggerContact&) {}
    // After this object or one above it moved to another parent.
    virtual void OnTransformParentChanged() {}

    // True when the type overrides a trigger hook (physics hands contacts only to these).
    bool handlesTriggers() const { return m_handlesTriggers; }
    // Lower runs its per-frame hooks earlier (World::SetExecutionOrder of its type).
    int executionOrder() const { return m_executionOrder; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;

    GameObject* m_gameObject = nullptr;  // the owner; outlives the component by construction
    const std::type_info* m_addedAs = nullptr;  // the type AddComponent was given (its dynamic type)
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_startQueued = false;  // waiting in the world's Start list
    bool m_enableNotified = false;  // OnEnable sent and not yet matched by OnDisable
    bool m_handlesTriggers = false;
    int m_executionOrder = 0;
    std::size_t m_updateSlot = ~std::size_t{0};  // the index in the world's Update list, if listed
    std::size_t m_lateUpdateSlot = ~std::size_t{0};
};

}  // namespace engine
