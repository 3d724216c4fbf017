#pragma once
// Singleton<T>: the base of every manager. One live instance per type, reached through T::I().
// Other code never keeps a manager; it asks T::I() at each use (a missing manager is a fault of the
// scene's set-up, logged as "<Type>is nothing").
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace vellomir {

template <class T>
class Singleton : public engine::Component {
public:
    // The live instance; looked up among the loaded objects when none is recorded (may be nullptr).
    static T* I() {
        if (!s_instance) {
            s_instance = engine::FindObjectOfType<T>();
            if (!s_instance) engine::Log::Warning(engine::TypeName<T>() + "is nothing");
        }
        return s_instance.Get();
    }
    // True when an instance is recorded and alive. Never searches.
    static bool IsValid() { return static_cast<bool>(s_instance); }

    // The creation hook; managers that extend it call this first.
    void Awake() override {
        if (CheckInstance() && m_isInitialized) return;
        Initialize();
        m_isInitialized = true;
    }

protected:
    // Per-manager set-up, run once when the component is created.
    virtual void Initialize() {}

    // True when this object is the live instance; otherwise destroys this object (end of frame).
    bool CheckInstance() {
        if (I() == static_cast<T*>(this)) return true;
        engine::Destroy(gameObject());
        return false;
    }

    bool isInitialized() const { return m_isInitialized; }

private:
    static inline engine::Ref<T> s_instance;
    bool m_isInitialized = false;
};

}  // namespace vellomir
