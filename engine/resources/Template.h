#pragma once
// Template: an object tree to create instances of ("Prefabs/…").
//
// A template is either JSON (a file under the asset roots) or a builder function registered under a
// path for trees that wire many parts in code. JSON form, every key optional but "name":
//
//   {"name": "Ghost", "active": true, "layer": 1,
//    "position": [0,0,0], "rotation": [0,0,0], "scale": [1,1,1],
//    "components": [{"type": "SphereCollider", "enabled": true, "m_radius": 0.5}],
//    "children": [ ...the same shape... ]}
//
// Component keys other than "type" and "enabled" are the type's registered template fields.
// Instances are named after the template's root followed by "(Clone)"; the tree is built inactive,
// its fields set, and then activated, so every Awake sees its fields.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/resources/Resource.h"

namespace engine {

class Template final : public Resource {
public:
    using Builder = std::function<void(GameObject& root)>;
    explicit Template(nlohmann::json tree) : m_tree(std::move(tree)) {}
    // A code-built template: the builder fills the (inactive) root it is given.
    Template(std::string rootName, Builder builder) : m_rootName(std::move(rootName)), m_builder(std::move(builder)) {}

    GameObject& Instantiate(Transform* parent = nullptr) const;
    const nlohmann::json& Tree() const { return m_tree; }

    // Registers a code-built template under a resource path (as Resources::Load<Template> finds it).
    static void RegisterBuilder(const std::string& path, Builder builder);

private:
    nlohmann::json m_tree;
    std::string m_rootName;
    Builder m_builder;
};

// Shorthands: an instance of a template, or a copy of a live object (its template fields only).
GameObject& Instantiate(const Template& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

// The template form of a live tree: registered fields only; references inside the tree become
// paths, references outside keep their handles.
nlohmann::json SaveTree(const GameObject& root);

// Reads a template file and checks its shape; none with the fault ("<file>: <field> must be ...").
std::optional<nlohmann::json> ReadTemplateTree(const std::filesystem::path& file, std::string& fault);
// Resources: reads a template file (registered for Template by Resources itself); none and one
// log line naming the file and the field when it cannot be used.
std::shared_ptr<Resource> LoadTemplateFile(const std::filesystem::path& file, const std::string& path);

}  // namespace engine
