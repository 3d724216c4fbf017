/*
 * Keeps two maps in step: names lead to the full entries, and C++ types lead to names. A lookup by
 * type therefore goes through the name to reach the same entry.
 */
#include "engine/resources/ComponentRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, ComponentType> byName;
    std::map<std::type_index, std::string> nameOf;
};

Registry& TheRegistry() {
    // Created on first use, so registrations made during static initialization find it ready.
    static Registry registry;
    return registry;
}

}  // namespace

ComponentType& ComponentRegistry::Add(std::string name, std::type_index type, std::function<Component&(GameObject&)> add) {
    Registry& registry = TheRegistry();
    auto known = registry.nameOf.find(type);
    ENGINE_ASSERT(known == registry.nameOf.end() || known->second == name,
                  "a component type is registered under two names: register it once");
    registry.nameOf[type] = name;
    // References into a std::map survive later insertions, so the builder can go on adding fields
    // through this one. Registering again overwrites the entry in place, starting with no fields.
    ComponentType& entry = registry.byName[name];
    entry = ComponentType{name, type, std::move(add), {}};
    return entry;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) {
    auto& byName = TheRegistry().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    auto& registry = TheRegistry();
    auto name = registry.nameOf.find(type);
    return name == registry.nameOf.end() ? nullptr : Find(name->second);
}

}  // namespace engine
