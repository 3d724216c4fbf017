/*
 * Checks a template tree depth first and stops at the first fault, returned as a sentence that
 * starts with the place of the bad value. CheckNode tests a node's own keys, then its components
 * through CheckComponent, then its children by calling itself. Each check extends the place text
 * it was given, so the deepest one can return a finished message that its callers pass up
 * unchanged. Absent keys are accepted throughout.
 */
#include "engine/resources/TemplateShape.h"

#include <limits>
#include <string_view>

#include "engine/resources/ComponentRegistry.h"

namespace engine {
namespace {

using nlohmann::json;
using Fault = std::optional<std::string>;

Fault Must(const std::string& at, const char* shape) { return at + " must be " + shape; }

Fault CheckVector(const json& node, const char* key, const std::string& at) {
    if (!node.contains(key)) return std::nullopt;
    const json& value = node[key];
    // Shorter lists pass, even an empty one: [1, 2] is accepted and [1, 2, 3, 4] is refused.
    if (!value.is_array() || value.size() > 3) return Must(at + key, "a list of up to 3 numbers");
    for (const json& element : value)
        if (!IsFloatValue(element)) return Must(at + key, "a list of up to 3 numbers");
    return std::nullopt;
}

// The kind test is passed as a pointer to a json member such as is_string, so one function serves
// texts and booleans alike.
Fault CheckKind(const json& node, const char* key, const std::string& at, bool (json::*is)() const noexcept,
                const char* shape) {
    if (!node.contains(key) || (node[key].*is)()) return std::nullopt;
    return Must(at + key, shape);
}

Fault CheckComponent(const json& component, const std::string& at) {
    if (!component.is_object()) return Must(at, "an object");
    // This must stay ahead of the registry lookup below: value("type", "") throws when the key
    // holds something other than a string.
    if (Fault fault = CheckKind(component, "type", at + ".", &json::is_string, "a text")) return fault;
    if (Fault fault = CheckKind(component, "enabled", at + ".", &json::is_boolean, "true or false")) return fault;
    const ComponentType* type = ComponentRegistry::Find(component.value("type", ""));
    if (!type) return std::nullopt;  // instantiating skips it and says so
    for (const ComponentField& field : type->fields) {
        if (!component.contains(field.name) || !field.misfit) continue;
        // misfit returns null for a value that fits, otherwise the words for the shape it wanted.
        if (const char* shape = field.misfit(component[field.name])) return Must(at + "." + field.name, shape);
    }
    return std::nullopt;
}

// 2 passes, while 2.0 fails because it is stored as a float. An unsigned number too big for int64
// turns negative in the conversion, so the first comparison refuses it.
bool IsLayer(const json& value) {
    return value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
           value.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

// Deeper trees are no design of ours, and building one would recurse as deep.
constexpr int MAX_DEPTH = 64;

Fault CheckNode(const json& node, const std::string& at, int depth) {
    if (!node.is_object()) return Must(at.empty() ? "the template" : at, "an object");
    // The root is depth 0, so a node at depth 64 still passes and one at 65 is refused before its
    // own children are visited.
    if (depth > MAX_DEPTH) return at + " lies deeper than " + std::to_string(MAX_DEPTH) + " levels";
    // The root adds no prefix, giving "layer", while a child gives "children[1].layer".
    const std::string prefix = at.empty() ? "" : at + ".";
    if (Fault fault = CheckKind(node, "name", prefix, &json::is_string, "a text")) return fault;
    if (Fault fault = CheckKind(node, "active", prefix, &json::is_boolean, "true or false")) return fault;
    if (node.contains("layer") && !IsLayer(node["layer"])) return Must(prefix + "layer", "a whole number from 0");
    for (const char* key : {"position", "rotation", "scale"})
        if (Fault fault = CheckVector(node, key, prefix)) return fault;
    for (const char* list : {"components", "children"}) {
        if (!node.contains(list)) continue;
        const json& entries = node[list];
        if (!entries.is_array()) return Must(prefix + list, "a list");
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string place = prefix + list + "[" + std::to_string(i) + "]";
            const bool isComponent = std::string_view(list) == "components";
            // Only children add a level; a component holds no nodes.
            Fault fault = isComponent ? CheckComponent(entries[i], place) : CheckNode(entries[i], place, depth + 1);
            if (fault) return fault;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindTemplateShapeFault(const nlohmann::json& tree) { return CheckNode(tree, "", 0); }

}  // namespace engine
