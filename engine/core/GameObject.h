#pragma once
// GameObject: a named node of the scene with a Transform, components and children.
// Objects are owned by the World; code holds them through Ref<GameObject>.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject final : public Object {
public:
    // A new active object at the scene root (or under parent), owned by the current World.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform& transform() const { return *m_transform; }
    // True from Destroy until the end of the frame, when the object is torn down.
    bool IsDestroying() const { return m_destroying; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Searches this object, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name);

    // Which per-frame and contact hooks a component type overrides; the engine calls only those.
    struct FrameHooks {
        bool update = false;
        bool lateUpdate = false;
        bool triggers = false;
    };
    template <class T>
    static constexpr FrameHooks FrameHooksOf();
    Component& Attach(std::unique_ptr<Component> component, const std::type_info& type, FrameHooks hooks);
    // Called after anything that may change activeInHierarchy below this object.
    void HierarchyActivationChanged(bool wasActiveInHierarchy);
    void CollectSubtree(std::vector<GameObject*>& out, bool includeInactive);

    std::string m_name;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroying = false;
    bool m_surviveSceneChange = false;
    Transform* m_transform = nullptr;
    std::size_t m_worldSlot = 0;  // index in the World's object list
    std::size_t m_rootSlot = 0;   // index in the World's root list while a root
    std::vector<std::unique_ptr<Component>> m_components;
};

namespace detail {
// Names T's hooks from a class derived from T, so overrides declared protected can be named too.
// A member pointer's class is the class that declares the member: Component means "not overridden".
using TriggerHook = void (Component::*)(const TriggerContact&);

template <class T>
struct FrameHookProbe : T {
    static constexpr bool update = !std::is_same_v<decltype(&FrameHookProbe::Update), void (Component::*)()>;
    static constexpr bool lateUpdate = !std::is_same_v<decltype(&FrameHookProbe::LateUpdate), void (Component::*)()>;
    static constexpr bool triggers = !std::is_same_v<decltype(&FrameHookProbe::OnTriggerEnter), TriggerHook> ||
                                     !std::is_same_v<decltype(&FrameHookProbe::OnTriggerStay), TriggerHook> ||
                                     !std::is_same_v<decltype(&FrameHookProbe::OnTriggerExit), TriggerHook>;
};
}  // namespace detail

template <class T>
constexpr GameObject::FrameHooks GameObject::FrameHooksOf() {
    if constexpr (std::is_final_v<T>) {
        using detail::TriggerHook;
        return {!std::is_same_v<decltype(&T::Update), void (Component::*)()>,
                !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>,
                !std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook> ||
                    !std::is_same_v<decltype(&T::OnTriggerStay), TriggerHook> ||
                    !std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>};
    } else {
        return {detail::FrameHookProbe<T>::update, detail::FrameHookProbe<T>::lateUpdate,
                detail::FrameHookProbe<T>::triggers};
    }
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(Attach(std::move(component), typeid(T), FrameHooksOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : m_components) {
        if constexpr (std::is_final_v<T>) {
            // Nothing derives from a final type: comparing types is enough, and far cheaper. The type
            // is the one recorded when the component was added. Each type has exactly one type_info:
            // the engine is linked into the program, which exports its symbols, so the window
            // library's references bind to the program's copies; the addresses compare (type_info's ==
            // would compare names with strcmp for every non-matching component).
            if (component->m_addedAs == &typeid(T)) return static_cast<T*>(component.get());
        } else if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : m_components)
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<GameObject*> subtree;
    const_cast<GameObject*>(this)->CollectSubtree(subtree, includeInactive);
    for (GameObject* object : subtree)
        if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<GameObject*> subtree;
    const_cast<GameObject*>(this)->CollectSubtree(subtree, includeInactive);
    std::vector<T*> found;
    for (GameObject* object : subtree)
        for (T* typed : object->GetComponents<T>()) found.push_back(typed);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = m_transform; t; t = t->parent())
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine
