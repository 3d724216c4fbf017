#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
    std::uint64_t nextSerial = 1;
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

Object::Object() : m_handle(ObjectRegistry::Add(this)), m_serial(TheTable().nextSerial++) {}

Object::~Object() { ObjectRegistry::Remove(m_handle); }

Handle ObjectRegistry::Add(Object* object) {
    Table& table = TheTable();
    std::uint32_t index;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    table.slots[index].object = object;
    ++table.live;
    return Handle{index, table.slots[index].generation};
}

void ObjectRegistry::Remove(Handle handle) {
    Table& table = TheTable();
    Slot& slot = table.slots[handle.index];
    ENGINE_ASSERT(slot.object && slot.generation == handle.generation, "object removed twice from the registry");
    slot.object = nullptr;
    ++slot.generation;  // every outstanding handle to this slot now resolves to nothing
    table.free.push_back(handle.index);
    --table.live;
}

Object* ObjectRegistry::Resolve(Handle handle) {
    Table& table = TheTable();
    if (handle.index == 0 || handle.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

std::size_t ObjectRegistry::LiveCount() { return TheTable().live; }

}  // namespace engine
