#pragma once
// Object: identity for everything that can be destroyed (game objects and components).
// Every object owns a slot in one registry; a Handle names the slot and its generation, so a handle
// to a destroyed object resolves to nothing instead of dangling (see Ref.h).
#include <cstdint>
#include <string>

namespace engine {

struct Handle {
    std::uint32_t index = 0;       // 0 is never a live slot
    std::uint32_t generation = 0;
    friend bool operator==(Handle, Handle) = default;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle GetHandle() const { return m_handle; }
    // Creation order, unique for the process; gives stable orders (update, contacts) without pointers.
    std::uint64_t Serial() const { return m_serial; }

protected:
    Object();

private:
    Handle m_handle;
    std::uint64_t m_serial;
};

// The process-wide slot table behind handles.
class ObjectRegistry {
public:
    static Object* Resolve(Handle handle);
    static std::size_t LiveCount();

private:
    friend class Object;
    static Handle Add(Object* object);
    static void Remove(Handle handle);
};

}  // namespace engine
