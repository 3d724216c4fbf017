/*
 * Gives each object its registry slot and serial on construction and frees the slot on
 * destruction.
 */
#include "engine/core/Object.h"

#include "engine/core/Log.h"

namespace engine {

Object::Object() : m_handle(ObjectRegistry::Add(this)), m_serial(ObjectRegistry::s_nextSerial++) {}

Object::~Object() { ObjectRegistry::Remove(m_handle); }

Handle ObjectRegistry::Add(Object* object) {
    std::uint32_t index;
    if (!s_free.empty()) {
        // A reused slot keeps the generation Remove raised: after {5, 1} is removed, the next
        // object there gets {5, 2}.
        index = s_free.back();
        s_free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s_slots.size());
        s_slots.emplace_back();
    }
    s_slots[index].object = object;
    return Handle{index, s_slots[index].generation};
}

void ObjectRegistry::Remove(Handle handle) {
    ObjectSlot& slot = s_slots[handle.index];
    // Checked before any change, since freeing a slot twice would hand it to two objects.
    ENGINE_ASSERT(slot.object && slot.generation == handle.generation, "object removed twice from the registry");
    slot.object = nullptr;
    ++slot.generation;  // every outstanding handle to this slot now resolves to nothing
    s_free.push_back(handle.index);
}

}  // namespace engine
