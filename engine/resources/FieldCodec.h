#pragma once
// FieldCodec<V>: how a template field of type V is written to and read from JSON.
// Supported: bool, whole numbers, float, double, std::string, enums (as numbers), glm vec2/3/4,
// std::vector of any of these, Ref<GameObject> and Ref<component> (paths inside the template), and
// std::shared_ptr<resource> (its resource path).
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <typeindex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"

namespace engine {

// Writes a reference: a path relative to the tree being saved, or an outside handle.
class RefWriter {
public:
    virtual ~RefWriter() = default;
    virtual nlohmann::json Write(const GameObject* object, const Component* component) const = 0;
};

// Reads a reference back: objects inside the new tree by path, outside ones by handle.
class RefReader {
public:
    virtual ~RefReader() = default;
    // The object a reference names: {"object": "Body/Glow"} (names or "#index" steps from the root,
    // "" for the root itself) or {"handle": [slot, generation]}; nullptr for null or a broken path.
    virtual GameObject* ReadObject(const nlohmann::json& value) const = 0;
};

// The component a reference names on its object: the given "component" index, else the first of type C.
template <class C>
C* ReadComponentRef(const nlohmann::json& json, const RefReader& refs) {
    GameObject* object = refs.ReadObject(json);
    if (!object) return nullptr;
    const auto& components = object->components();
    if (json.is_object() && json.contains("component")) {
        auto index = json["component"].get<std::size_t>();
        return index < components.size() ? dynamic_cast<C*>(components[index].get()) : nullptr;
    }
    for (const auto& c : components)
        if (auto* typed = dynamic_cast<C*>(c.get())) return typed;
    return nullptr;
}

// Every codec says whether its field names a resource by path (ResourceType) for the audit, and
// what shape its JSON value must have (Misfit: the shape in words when the value lacks it, else
// nullptr), so a template of the wrong shape is refused whole before anything is built from it.
struct PlainField {
    static std::optional<std::type_index> ResourceType() { return std::nullopt; }
};

// A JSON number that a float holds without turning infinite.
inline bool IsFloatValue(const nlohmann::json& json) {
    return json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max();
}

// Whole numbers that fit V, numbers in V's range for floating point, the exact JSON kind otherwise.
template <class V>
const char* PlainMisfit(const nlohmann::json& json) {
    if constexpr (std::is_same_v<V, bool>) {
        return json.is_boolean() ? nullptr : "true or false";
    } else if constexpr (std::is_integral_v<V>) {
        if (json.is_number_unsigned())
            return json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<V>::max()) ? nullptr : "a smaller whole number";
        if (json.is_number_integer())
            return json.get<std::int64_t>() >= static_cast<std::int64_t>(std::numeric_limits<V>::min()) ? nullptr : "a larger whole number";
        return "a whole number";
    } else if constexpr (std::is_same_v<V, float>) {
        return IsFloatValue(json) ? nullptr : "a number";
    } else if constexpr (std::is_floating_point_v<V>) {
        return json.is_number() ? nullptr : "a number";
    } else if constexpr (std::is_same_v<V, std::string>) {
        return json.is_string() ? nullptr : "a text";
    } else {
        return nullptr;  // a type with its own JSON conversion: loading reports a misfit
    }
}

template <class V, class = void>
struct FieldCodec : PlainField {
    static nlohmann::json Save(const V& value, const RefWriter&) { return value; }
    static void Load(V& value, const nlohmann::json& json, const RefReader&) { value = json.get<V>(); }
    static const char* Misfit(const nlohmann::json& json) { return PlainMisfit<V>(json); }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainField {
    static nlohmann::json Save(const E& value, const RefWriter&) { return static_cast<long long>(value); }
    static void Load(E& value, const nlohmann::json& json, const RefReader&) { value = static_cast<E>(json.get<long long>()); }
    static const char* Misfit(const nlohmann::json& json) { return PlainMisfit<std::underlying_type_t<E>>(json); }
};

// A reference: null, {"object": "Body/#2"} with an optional "component" index, or {"handle": [slot, generation]}.
const char* RefMisfit(const nlohmann::json& json);
// The child index of a "#index" step of a reference path; none for a name step or a bad index.
std::optional<int> ChildIndexStep(std::string_view step);

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> : PlainField {
    using V = glm::vec<N, float, glm::defaultp>;
    static nlohmann::json Save(const V& value, const RefWriter&) {
        nlohmann::json array = nlohmann::json::array();
        for (int i = 0; i < N; ++i) array.push_back(value[i]);
        return array;
    }
    static void Load(V& value, const nlohmann::json& json, const RefReader&) {
        for (int i = 0; i < N && i < static_cast<int>(json.size()); ++i) value[i] = json[i].get<float>();
    }
    static const char* Misfit(const nlohmann::json& json) {
        static constexpr const char* SHAPE[] = {"", "a list of 1 number", "a list of up to 2 numbers",
                                                "a list of up to 3 numbers", "a list of up to 4 numbers"};
        if (!json.is_array() || json.size() > static_cast<std::size_t>(N)) return SHAPE[N];
        for (const nlohmann::json& element : json)
            if (!IsFloatValue(element)) return SHAPE[N];
        return nullptr;
    }
};

template <class V>
struct FieldCodec<std::vector<V>> : PlainField {
    static nlohmann::json Save(const std::vector<V>& values, const RefWriter& refs) {
        nlohmann::json array = nlohmann::json::array();
        for (const V& v : values) array.push_back(FieldCodec<V>::Save(v, refs));
        return array;
    }
    static void Load(std::vector<V>& values, const nlohmann::json& json, const RefReader& refs) {
        values.clear();
        values.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) FieldCodec<V>::Load(values[i], json[i], refs);
    }
    static const char* Misfit(const nlohmann::json& json) {
        if (!json.is_array()) return "a list";
        for (const nlohmann::json& element : json)
            if (const char* misfit = FieldCodec<V>::Misfit(element)) return misfit;
        return nullptr;
    }
};

template <>
struct FieldCodec<Ref<GameObject>> : PlainField {
    static nlohmann::json Save(const Ref<GameObject>& value, const RefWriter& refs) { return refs.Write(value.Get(), nullptr); }
    static void Load(Ref<GameObject>& value, const nlohmann::json& json, const RefReader& refs) { value = refs.ReadObject(json); }
    static const char* Misfit(const nlohmann::json& json) { return RefMisfit(json); }
};

template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> : PlainField {
    static nlohmann::json Save(const Ref<C>& value, const RefWriter& refs) {
        C* component = value.Get();
        return refs.Write(component ? &component->gameObject() : nullptr, component);
    }
    static void Load(Ref<C>& value, const nlohmann::json& json, const RefReader& refs) {
        value = ReadComponentRef<C>(json, refs);
    }
    static const char* Misfit(const nlohmann::json& json) { return RefMisfit(json); }
};

template <class R>
struct FieldCodec<std::shared_ptr<R>, std::enable_if_t<std::is_base_of_v<Resource, R>>> {
    static std::optional<std::type_index> ResourceType() { return std::type_index(typeid(R)); }
    static nlohmann::json Save(const std::shared_ptr<R>& value, const RefWriter&) {
        return value ? nlohmann::json(value->path()) : nlohmann::json();
    }
    static void Load(std::shared_ptr<R>& value, const nlohmann::json& json, const RefReader&) {
        value = json.is_string() ? Resources::Load<R>(json.get<std::string>()) : nullptr;
    }
    static const char* Misfit(const nlohmann::json& json) { return json.is_string() || json.is_null() ? nullptr : "a resource path"; }
};

}  // namespace engine
