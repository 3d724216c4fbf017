#pragma once
// Singleton<T>: the base of every manager. One live instance per type, reached through T::I().
// The instance is recorded when its component is created and cleared when it is destroyed, so
// IsValid() means one thing: a T lives. A second T never initialises: it destroys its object at the
// end of the frame. Other code never keeps a manager; it asks T::I() at each use. The managers a
// scene needs are checked when the scene is assembled (RegisterSceneBuilder), so a missing one stops
// the load with a sentence naming the builder instead of crashing at its first use.
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace vellomir {

// Base is the component type the manager extends (a seam the manager implements, say).
template <class T, class Base = engine::Component>
class Singleton : public Base {
public:
    // The live instance; nullptr, with the warning "<Type>is nothing", when there is none.
    static T* I() {
        Singleton* instance = s_instance.Get();
        if (!instance) engine::Log::Warning(engine::TypeName<T>() + "is nothing");
        return static_cast<T*>(instance);
    }
    // True from the creation of the instance until it is destroyed.
    static bool IsValid() { return static_cast<bool>(s_instance); }

    // The creation hook: the recorded instance initialises once; a duplicate destroys its object.
    // Managers put their set-up in Initialize, so no duplicate ever runs it.
    void Awake() final {
        if (s_instance.Get() != this) {
            engine::Destroy(this->gameObject());
            return;
        }
        if (m_isInitialized) return;
        Initialize();
        m_isInitialized = true;
    }

protected:
    Singleton() {
        if (!s_instance) s_instance = engine::Ref<Singleton>(this);
    }
    ~Singleton() override {
        if (s_instance.Get() == this) s_instance.Reset();
    }

    // Per-manager set-up, run once when the recorded instance is created (or first activated).
    virtual void Initialize() {}
    bool isInitialized() const { return m_isInitialized; }

private:
    static inline engine::Ref<Singleton> s_instance;
    bool m_isInitialized = false;
};

}  // namespace vellomir
