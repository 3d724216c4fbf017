/*
 * Looks for two kinds of trouble in JSON templates: resources they name that cannot be found, and
 * files that cannot be read as templates at all. FindMissingResources works on a template already
 * in memory and passes its tree to AuditNode, which recurses through the children.
 * FindUnusableTemplateFiles works on disk: it walks the folder under each asset root and tries to
 * read the files it finds there.
 */
#include "engine/resources/TemplateAudit.h"

#include "engine/core/TypeName.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
namespace {

void AuditNode(const nlohmann::json& node, std::vector<ResourceMiss>& out) {
    // The contains test has to come first, because operator[] on a const json must not be given an
    // absent key.
    if (node.contains("components"))
        for (const nlohmann::json& component : node["components"]) {
            // value() throws if "type" is present but not a string, so the tree must already have
            // the right shape.
            const ComponentType* type = ComponentRegistry::Find(component.value("type", ""));
            if (!type) continue;  // instantiating reports unknown types
            for (const ComponentField& field : type->fields) {
                if (!field.resourceType || !component.contains(field.name)) continue;
                const nlohmann::json& value = component[field.name];
                // A path named by two fields is reported twice; nothing here merges duplicates.
                if (value.is_string() && !Resources::ExistsAs(*field.resourceType, value.get<std::string>()))
                    out.push_back({TypeName(*field.resourceType), value.get<std::string>()});
            }
        }
    if (node.contains("children"))
        for (const nlohmann::json& child : node["children"]) AuditNode(child, out);
}

// The resource path of a template file below a root: "Prefabs/Enemy/Ghost" for ".../Prefabs/Enemy/Ghost.json".
std::string PathBelow(const std::filesystem::path& root, const std::filesystem::path& file) {
    // generic_string writes forward slashes on every platform, as resource paths use.
    return file.lexically_relative(root).replace_extension().generic_string();
}

}  // namespace

std::vector<std::string> FindUnusableTemplateFiles(const std::string& folder) {
    std::vector<std::string> unusable;
    for (const std::filesystem::path& root : Resources::Roots()) {
        std::error_code error;
        if (!std::filesystem::is_directory(root / folder, error)) continue;
        // With the error_code overloads a failed step ends the walk of this root instead of
        // throwing, and the next root is still scanned.
        for (auto entry = std::filesystem::recursive_directory_iterator(root / folder, error);
             !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
            if (entry->path().extension() != ".json" || !entry->is_regular_file(error)) continue;
            // The file that Load would read for this path: an earlier root may shadow this one.
            const std::string path = PathBelow(root, entry->path());
            // If two roots hold the same path, only the file Locate picks is read, so a fault in
            // the shadowed copy goes unreported.
            if (Resources::Locate<Template>(path) != entry->path()) continue;
            std::string fault;
            if (!ReadTemplateTree(entry->path(), fault)) unusable.push_back(std::move(fault));
        }
    }
    return unusable;
}

std::vector<ResourceMiss> FindMissingResources(const Template& original) {
    std::vector<ResourceMiss> missing;
    AuditNode(original.Tree(), missing);
    return missing;
}

}  // namespace engine
