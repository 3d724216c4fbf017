#include "engine/resources/TemplateAudit.h"

#include "engine/core/TypeName.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
namespace {

void AuditNode(const nlohmann::json& node, std::vector<ResourceMiss>& out) {
    if (node.contains("components"))
        for (const nlohmann::json& component : node["components"]) {
            const ComponentType* type = ComponentRegistry::Find(component.value("type", ""));
            if (!type) continue;  // instantiating reports unknown types
            for (const ComponentField& field : type->fields) {
                if (!field.resourceType || !component.contains(field.name)) continue;
                const nlohmann::json& value = component[field.name];
                if (value.is_string() && !Resources::ExistsAs(*field.resourceType, value.get<std::string>()))
                    out.push_back({TypeName(*field.resourceType), value.get<std::string>()});
            }
        }
    if (node.contains("children"))
        for (const nlohmann::json& child : node["children"]) AuditNode(child, out);
}

}  // namespace

std::vector<ResourceMiss> FindMissingResources(const Template& original) {
    std::vector<ResourceMiss> missing;
    AuditNode(original.Tree(), missing);
    return missing;
}

}  // namespace engine
