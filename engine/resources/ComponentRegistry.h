#pragma once
// ComponentRegistry: component types by name, with their template fields.
//
// Each component type that templates may carry registers once, naming the fields a template sets
// and a copy carries over:
//
//   ComponentRegistry::Register<EnemyMove>("EnemyMove")
//       .Field("m_speed", &EnemyMove::m_speed)
//       .Field("m_root", &EnemyMove::m_root);     // a Ref: a path inside the template
//
// Field values are JSON; see FieldCodec.h for the supported member types.
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/resources/FieldCodec.h"

namespace engine {

struct ComponentField {
    std::string name;
    std::function<nlohmann::json(const Component&, const RefWriter&)> save;
    std::function<void(Component&, const nlohmann::json&, const RefReader&)> load;
    // For a field that names a resource by path: the resource's type (for the resource audit).
    std::optional<std::type_index> resourceType;
    // The shape a value must have, in words, when `value` lacks it; nullptr when it fits.
    const char* (*misfit)(const nlohmann::json& value) = nullptr;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component&(GameObject&)> add;
    std::vector<ComponentField> fields;
};

template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : m_type(type) {}
    // Owner is T or a base of T (fields declared in a base class).
    template <class V, class Owner>
    ComponentTypeBuilder& Field(std::string name, V Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>, "the field must belong to the registered type or a base of it");
        m_type.fields.push_back({std::move(name),
            [member](const Component& c, const RefWriter& refs) {
                return FieldCodec<V>::Save(static_cast<const Owner&>(static_cast<const T&>(c)).*member, refs);
            },
            [member](Component& c, const nlohmann::json& value, const RefReader& refs) {
                FieldCodec<V>::Load(static_cast<Owner&>(static_cast<T&>(c)).*member, value, refs);
            },
            FieldCodec<V>::ResourceType(), &FieldCodec<V>::Misfit});
        return *this;
    }

private:
    ComponentType& m_type;
};

class ComponentRegistry {
public:
    // Registers T under a name (again: replaces the fields). Returns a builder for its fields.
    template <class T>
    static ComponentTypeBuilder<T> Register(std::string name) {
        ComponentType& type = Add(std::move(name), typeid(T), [](GameObject& o) -> Component& { return o.AddComponent<T>(); });
        return ComponentTypeBuilder<T>(type);
    }
    static const ComponentType* Find(const std::string& name);
    static const ComponentType* Find(std::type_index type);

private:
    static ComponentType& Add(std::string name, std::type_index type, std::function<Component&(GameObject&)> add);
};

}  // namespace engine
