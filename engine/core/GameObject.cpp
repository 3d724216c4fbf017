#include "engine/core/GameObject.h"

#include <deque>

#include "engine/core/World.h"

namespace engine {
namespace {

// The lists of one activation walk. A hook may switch other objects while a walk sends its hooks,
// so there is a pair per nesting level; they are kept, so switching objects allocates nothing.
struct ActivationLists {
    std::vector<GameObject*> affected, changed;
};
std::deque<ActivationLists> s_activationLists;  // a deque: deeper levels never move shallower ones
std::size_t s_activationDepth = 0;

}  // namespace

GameObject::GameObject(std::string name) : m_name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, const std::type_info& type, FrameHooks hooks) {
    ENGINE_ASSERT(!m_destroying, "AddComponent on an object that is being destroyed");
    Component& added = *component;
    added.m_gameObject = this;
    added.m_addedAs = &type;
    added.m_handlesTriggers = hooks.triggers;
    m_components.push_back(std::move(component));
    World::Current().Register(added, type, hooks);
    return added;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    bool wasActive = m_activeInHierarchy;
    m_activeSelf = active;
    HierarchyActivationChanged(wasActive);
}

void GameObject::HierarchyActivationChanged(bool wasActiveInHierarchy) {
    Transform* parent = m_transform->parent();
    bool nowActive = m_activeSelf && (!parent || parent->gameObject().m_activeInHierarchy);
    if (nowActive == wasActiveInHierarchy) return;
    // Flip the cached flags of the whole affected subtree first, then send the hooks, so a hook
    // that looks around sees a consistent hierarchy.
    if (s_activationDepth == s_activationLists.size()) s_activationLists.emplace_back();
    ActivationLists& lists = s_activationLists[s_activationDepth++];
    std::vector<GameObject*>& affected = lists.affected;
    std::vector<GameObject*>& changed = lists.changed;
    affected.clear();
    changed.clear();
    CollectSubtree(affected, true);
    for (GameObject* object : affected) {
        Transform* p = object->m_transform->parent();
        bool active = object->m_activeSelf && (object == this ? nowActive : (!p || p->gameObject().m_activeInHierarchy));
        if (active != object->m_activeInHierarchy) {
            object->m_activeInHierarchy = active;
            changed.push_back(object);
        }
    }
    World& world = World::Current();
    for (GameObject* object : changed) world.ActivationChanged(*object);
    --s_activationDepth;
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out, bool includeInactive) {
    if (!includeInactive && !m_activeInHierarchy) return;
    out.push_back(this);
    for (Transform* child : m_transform->children()) child->gameObject().CollectSubtree(out, includeInactive);
}

}  // namespace engine
