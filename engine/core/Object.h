#pragma once
// Object: identity for everything that can be destroyed (game objects and components).
// Every object owns a slot in one registry; a Handle names the slot and its generation, so a handle
// to a destroyed object resolves to nothing instead of dangling (see Ref.h).
#include <cstdint>
#include <string>
#include <vector>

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

// One slot of the registry: the object living there now, and how many have lived there.
struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// The process-wide slot table behind handles.
class ObjectRegistry {
public:
    // Inline: every Ref access resolves a handle.
    static Object* Resolve(Handle handle) {
        if (handle.index == 0 || handle.index >= s_slots.size()) return nullptr;
        const ObjectSlot& slot = s_slots[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }

private:
    friend class Object;
    static Handle Add(Object* object);
    static void Remove(Handle handle);

    static inline std::vector<ObjectSlot> s_slots = std::vector<ObjectSlot>(1);  // slot 0 stays empty
    static inline std::vector<std::uint32_t> s_free;
    static inline std::uint64_t s_nextSerial = 1;
};

}  // namespace engine
