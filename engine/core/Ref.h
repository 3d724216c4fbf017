#pragma once
// Ref<T>: a weak, generation-checked handle to an Object. Reads as none once the object is destroyed
// (at the end of the frame in which Destroy was called), so it is safe to keep across frames.
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_handle(object ? object->GetHandle() : Handle{}) {}
    Ref(T& object) : m_handle(object.GetHandle()) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : m_handle(other.GetHandle()) {}

    // The object, or nullptr when there is none or it was destroyed.
    T* Get() const { return static_cast<T*>(ObjectRegistry::Resolve(m_handle)); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* object = Get();
        ENGINE_ASSERT(object, "Ref used after its object was destroyed: test the Ref before using it");
        return object;
    }
    T& operator*() const { return *operator->(); }

    Handle GetHandle() const { return m_handle; }
    void Reset() { m_handle = {}; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.m_handle == b.m_handle; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

    // A Ref to a derived type, or none when the object is not of that type.
    template <class U>
    Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

private:
    Handle m_handle;
};

}  // namespace engine
