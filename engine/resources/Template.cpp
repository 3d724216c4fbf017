/*
 * Converts between live object trees and their JSON form, and creates instances from JSON or from
 * a builder function. Instantiating JSON takes two passes under an inactive root: BuildNode
 * creates the objects and components and notes their field data, then SetFields loads the fields,
 * so a reference can name a part created later in the tree. Saving goes the other way:
 * TreeRefWriter first indexes the tree by child position, then SaveNode writes it. Copying a live
 * object is a save followed by an instantiation, which redirects inner references to the copy.
 */
#include "engine/resources/Template.h"

#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateShape.h"

namespace engine {
namespace {

using nlohmann::json;

// Components missing from a short list keep the fallback: a scale of [2] with fallback (1,1,1)
// reads as (2,1,1). The key is tested first because indexing a const JSON object by a missing key
// is undefined.
glm::vec3 ReadVec3(const json& node, const char* key, glm::vec3 fallback) {
    if (!node.contains(key)) return fallback;
    glm::vec3 v = fallback;
    const json& array = node[key];
    for (std::size_t i = 0; i < 3 && i < array.size(); ++i) v[static_cast<int>(i)] = array[i].get<float>();
    return v;
}

// Resolves references inside the tree being built by "#index" or name steps from its root.
class TreeRefReader final : public RefReader {
public:
    explicit TreeRefReader(GameObject& root) : m_root(root) {}
    GameObject* ReadObject(const json& value) const override {
        if (!value.is_object()) return nullptr;
        if (value.contains("handle")) {
            Handle h{value["handle"][0].get<std::uint32_t>(), value["handle"][1].get<std::uint32_t>()};
            // The cast gives nullptr when the handle resolves to something other than a
            // GameObject.
            return dynamic_cast<GameObject*>(ObjectRegistry::Resolve(h));
        }
        if (!value.contains("object")) return nullptr;
        std::string path = value["object"].get<std::string>();
        Transform* current = &m_root.transform();
        std::size_t start = 0;
        // "#1/Glow" goes to the root's second child, then looks up "Glow" from there; an empty
        // path skips the loop and yields the root. A step that fails sets current to null, which
        // ends the walk.
        while (current && start < path.size()) {
            std::size_t slash = path.find('/', start);
            std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            if (!step.empty() && step[0] == '#') {
                const std::optional<int> index = ChildIndexStep(step);
                current = index && *index < current->childCount() ? &current->GetChild(*index) : nullptr;
            } else {
                current = current->Find(step);
            }
            start = slash == std::string::npos ? path.size() : slash + 1;
        }
        if (!current) Log::Warning("Template: a reference names \"" + path + "\", which the tree does not have");
        return current ? &current->gameObject() : nullptr;
    }

private:
    GameObject& m_root;
};

class TreeRefWriter final : public RefWriter {
public:
    // Paths are recorded once, here, so the tree must not change between construction and the last
    // Write.
    explicit TreeRefWriter(const GameObject& root) { Index(root, ""); }
    json Write(const GameObject* object, const Component* component) const override {
        if (!object) return nullptr;
        json out;
        auto inside = m_paths.find(object);
        if (inside != m_paths.end()) {
            out["object"] = inside->second;
        } else {
            out["handle"] = {object->GetHandle().index, object->GetHandle().generation};
        }
        if (component) {
            const auto& list = object->components();
            // The index counts the object's full component list, Transform included, because
            // ReadComponentRef indexes that same list.
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i].get() == component) out["component"] = i;
        }
        return out;
    }

private:
    void Index(const GameObject& object, const std::string& path) {
        m_paths[&object] = path;
        const auto& children = object.transform().children();
        // Steps are positions, not names, so siblings with equal names stay distinct: the first
        // child of the second child is "#1/#0". SaveNode writes children in this order and
        // BuildNode creates them in it, which keeps the positions valid in the copy.
        for (std::size_t i = 0; i < children.size(); ++i)
            Index(children[i]->gameObject(), (path.empty() ? "" : path + "/") + "#" + std::to_string(i));
    }
    std::map<const GameObject*, std::string> m_paths;
};

// A component whose fields still wait to be loaded. It points into the JSON tree and the new
// objects, so both must outlive SetFields.
struct PendingFields {
    Component* component;
    const ComponentType* type;
    const json* node;
};

// Creates the object of one node with its components (fields not yet set) and its children.
void BuildNode(const json& node, GameObject& object, std::vector<PendingFields>& pending) {
    // The node's name and active state are left to the caller: the parent's loop below handles
    // them for children, and Instantiate for the root, which has to stay inactive for now.
    object.SetLayer(node.value("layer", 0));
    object.transform().SetLocalPosition(ReadVec3(node, "position", glm::vec3(0.0f)));
    object.transform().SetLocalEulerAngles(ReadVec3(node, "rotation", glm::vec3(0.0f)));
    object.transform().SetLocalScale(ReadVec3(node, "scale", glm::vec3(1.0f)));
    if (node.contains("components")) {
        for (const json& c : node["components"]) {
            std::string typeName = c.value("type", "");
            const ComponentType* type = ComponentRegistry::Find(typeName);
            if (!type) {
                Log::Error("Template: unknown component type \"" + typeName + "\" on \"" + object.name() + "\" (skipped)");
                continue;
            }
            Component& added = type->add(object);
            added.SetEnabled(c.value("enabled", true));
            pending.push_back({&added, type, &c});
        }
    }
    if (node.contains("children")) {
        for (const json& childNode : node["children"]) {
            GameObject& child = GameObject::Create(childNode.value("name", "GameObject"), &object.transform());
            child.SetActive(childNode.value("active", true));
            BuildNode(childNode, child, pending);
        }
    }
}

void SetFields(const std::vector<PendingFields>& pending, const RefReader& refs) {
    // A field absent from the JSON keeps the value its component was created with.
    for (const PendingFields& p : pending)
        for (const ComponentField& field : p.type->fields)
            if (p.node->contains(field.name)) {
                // One bad value costs only its own field; the rest of the tree still loads.
                try {
                    field.load(*p.component, (*p.node)[field.name], refs);
                } catch (const std::exception& error) {
                    Log::Error("Template: field " + p.type->name + "." + field.name + " has a value of the wrong shape (" +
                               error.what() + ")");
                }
            }
}

json SaveNode(const GameObject& object, const RefWriter& refs) {
    json node;
    node["name"] = object.name();
    node["active"] = object.activeSelf();
    node["layer"] = object.layer();
    const Transform& t = object.transform();
    glm::vec3 p = t.localPosition(), r = t.localEulerAngles(), s = t.localScale();
    node["position"] = {p.x, p.y, p.z};
    node["rotation"] = {r.x, r.y, r.z};
    node["scale"] = {s.x, s.y, s.z};
    node["components"] = json::array();
    for (const auto& c : object.components()) {
        // The Transform is already written as position, rotation and scale, and a new object gets
        // its own, so an entry here would describe it twice.
        if (dynamic_cast<const Transform*>(c.get())) continue;
        const ComponentType* type = ComponentRegistry::Find(typeid(*c));
        ENGINE_ASSERT(type, "copying an object whose component type is not registered: register it with ComponentRegistry");
        json entry;
        entry["type"] = type->name;
        entry["enabled"] = c->enabled();
        // Fields share the entry with "type" and "enabled", so a field registered under either
        // name would overwrite that key.
        for (const ComponentField& field : type->fields) entry[field.name] = field.save(*c, refs);
        node["components"].push_back(std::move(entry));
    }
    node["children"] = json::array();
    for (const Transform* child : t.children()) node["children"].push_back(SaveNode(child->gameObject(), refs));
    return node;
}

}  // namespace

GameObject& Template::Instantiate(Transform* parent) const {
    // The builder is tested first because value() throws on the null tree of a code-built
    // template. For a path without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole
    // path is the name.
    std::string name = m_builder ? m_rootName : m_tree.value("name", path().substr(path().rfind('/') + 1));
    GameObject& root = GameObject::Create(name + "(Clone)");
    root.SetActive(false);  // nothing wakes until the whole tree and its fields are in place
    if (m_builder) {
        m_builder(root);
        if (parent) root.transform().SetParent(parent, false);
        root.SetActive(true);
        return root;
    }
    std::vector<PendingFields> pending;
    BuildNode(m_tree, root, pending);
    // References resolve from the new root, so this must follow BuildNode, when the last child
    // exists, and precede activation.
    SetFields(pending, TreeRefReader(root));
    if (parent) root.transform().SetParent(parent, false);
    // The root's saved state is applied last: a template with "active": false yields an instance
    // that stays inactive.
    root.SetActive(m_tree.value("active", true));
    return root;
}

void Template::RegisterBuilder(const std::string& path, Builder builder) {
    // "Prefabs/Enemy/Ghost" gives "Ghost", so instances are called "Ghost(Clone)".
    std::string rootName = path.substr(path.rfind('/') + 1);
    Resources::Provide<Template>(path, std::make_shared<Template>(rootName, std::move(builder)));
}

GameObject& Instantiate(const Template& original, Transform* parent) { return original.Instantiate(parent); }

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    // The saved tree carries the original's current name, so copying "Ghost(Clone)" gives
    // "Ghost(Clone)(Clone)". Its active state carries over too.
    Template copy(SaveTree(original));
    return copy.Instantiate(parent);
}

json SaveTree(const GameObject& root) { return SaveNode(root, TreeRefWriter(root)); }

std::optional<nlohmann::json> ReadTemplateTree(const std::filesystem::path& file, std::string& fault) {
    std::ifstream in(file);
    // With exceptions off, a parse failure returns a discarded value. A file that cannot be opened
    // reads as empty input and ends in the same fault.
    json tree = json::parse(in, nullptr, false);
    if (tree.is_discarded() || !tree.is_object()) {
        fault = file.string() + " is not a JSON object";
        return std::nullopt;
    }
    if (const std::optional<std::string> shape = FindTemplateShapeFault(tree)) {
        fault = file.string() + ": " + *shape;
        return std::nullopt;
    }
    return tree;
}

std::shared_ptr<Resource> LoadTemplateFile(const std::filesystem::path& file, const std::string& path) {
    std::string fault;
    std::optional<json> tree = ReadTemplateTree(file, fault);
    if (!tree) {
        Log::Error("Template: " + fault + "; the template is not used");
        return nullptr;
    }
    // The name is filled in from the path here because the new Template has no path yet; LoadAs
    // sets it after this returns.
    if (!tree->contains("name")) (*tree)["name"] = path.substr(path.rfind('/') + 1);
    return std::make_shared<Template>(std::move(*tree));
}

}  // namespace engine
