/*
 * Forwards a component's state changes and routines to the current World, using the owner set when
 * the component is attached; calls that reach for the owner are therefore not valid in a
 * constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routine/Scheduler.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return m_gameObject->transform(); }

bool Component::isActiveAndEnabled() const { return m_enabled && m_gameObject->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    World::Current().RefreshEnableState(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's activity is tested: a disabled component on an active object can still
    // start routines.
    if (!m_gameObject->activeInHierarchy()) {
        Log::Warning("StartRoutine on an inactive object is ignored: " + m_gameObject->name());
        return {};
    }
    return World::Current().Routines().Start(std::move(routine), GetHandle());
}

void Component::StopRoutine(RoutineHandle& handle) {
    World::Current().Routines().Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() { World::Current().Routines().StopOwnedBy(GetHandle()); }

}  // namespace engine
