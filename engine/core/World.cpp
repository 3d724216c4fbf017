#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/routine/Scheduler.h"

namespace engine {
namespace {

World* s_current = nullptr;

std::unordered_map<std::type_index, int>& ExecutionOrders() {
    static std::unordered_map<std::type_index, int> orders;
    return orders;
}

}  // namespace

World::World() : m_routines(std::make_unique<RoutineScheduler>()), m_previous(s_current) { s_current = this; }

World::~World() {
    // Tear everything down with its hooks, roots last-created first, so OnDestroy sees a live world.
    for (GameObject* root : Roots()) Destroy(*root);
    FlushDestroyed();
    m_routines.reset();
    s_current = m_previous;
}

World& World::Current() {
    ENGINE_ASSERT(s_current, "no current World: create an engine::World (or a Runtime) before making objects");
    return *s_current;
}

bool World::HasCurrent() { return s_current != nullptr; }

void World::SetExecutionOrder(std::type_index type, int order) { ExecutionOrders()[type] = order; }

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& object = *owned;
    object.m_worldSlot = m_objects.size();
    m_objects.push_back(std::move(owned));
    AddRoot(object);
    // The transform comes first so every other component can reach it from its Awake.
    auto transform = std::unique_ptr<Transform>(new Transform());
    object.m_transform = transform.get();
    object.Attach(std::move(transform), typeid(Transform), {});
    if (parent) {
        object.m_transform->SetParent(parent, false);
    }
    return object;
}

void World::Register(Component& component, std::type_index type, GameObject::FrameHooks hooks) {
    auto order = ExecutionOrders().find(type);
    component.m_executionOrder = order == ExecutionOrders().end() ? 0 : order->second;
    if (hooks.update) m_updateList.Add(component);
    if (hooks.lateUpdate) m_lateUpdateList.Add(component);
    if (component.gameObject().activeInHierarchy()) {
        if (component.enabled()) QueueStart(component);  // before Awake, which may make more
        Awaken(component);
        if (component.enabled()) SendEnable(component);
    }
}

void World::Awaken(Component& component) {
    if (component.m_awoken) return;
    component.m_awoken = true;
    component.Awake();
}

void World::QueueStart(Component& component) {
    // Start waits for the first time a component is active and enabled, in the order they became so.
    if (component.m_started || component.m_startQueued) return;
    component.m_startQueued = true;
    m_pendingStart.emplace_back(&component);
}

void World::SendEnable(Component& component) {
    if (component.m_enableNotified) return;
    component.m_enableNotified = true;
    QueueStart(component);
    component.OnEnable();
}

void World::SendDisable(Component& component) {
    if (!component.m_enableNotified) return;
    component.m_enableNotified = false;
    component.OnDisable();
}

namespace {

// Refs to an object's components taken before hooks run (a hook may add or destroy some), on the
// stack for the handful an object usually has.
class ComponentSnapshot {
public:
    explicit ComponentSnapshot(const GameObject& object) {
        for (const auto& c : object.components()) {
            if (m_count < m_inline.size()) m_inline[m_count] = c.get();
            else m_spill.emplace_back(c.get());
            ++m_count;
        }
    }
    struct Iterator {
        const ComponentSnapshot* owner;
        std::size_t index;
        const Ref<Component>& operator*() const {
            return index < owner->m_inline.size() ? owner->m_inline[index] : owner->m_spill[index - owner->m_inline.size()];
        }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return index != other.index; }
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, m_count}; }

private:
    std::array<Ref<Component>, 8> m_inline;
    std::vector<Ref<Component>> m_spill;
    std::size_t m_count = 0;
};

}  // namespace

void World::ActivationChanged(GameObject& object) {
    ComponentSnapshot components(object);
    if (object.activeInHierarchy()) {
        for (auto& ref : components)
            if (Component* c = ref.Get(); c && c->enabled()) QueueStart(*c);
        for (auto& ref : components)
            if (Component* c = ref.Get()) Awaken(*c);
        for (auto& ref : components)
            if (Component* c = ref.Get(); c && c->enabled() && object.activeInHierarchy()) SendEnable(*c);
    } else {
        for (const auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            m_routines->StopOwnedBy(c->GetHandle());
            SendDisable(*c);
        }
    }
}

void World::RefreshEnableState(Component& component) {
    if (!component.gameObject().activeInHierarchy()) return;
    if (component.enabled()) {
        Awaken(component);
        SendEnable(component);
    } else {
        SendDisable(component);
    }
}

void World::StartPending() {
    // Components created during this pass wait for the next frame's pass. The pass and the queue
    // trade buffers, so neither allocates once grown.
    std::vector<Ref<Component>> pending = std::move(m_startBatch);
    pending.swap(m_pendingStart);
    for (auto& ref : pending) {
        Component* c = ref.Get();
        if (!c || c->m_started) continue;
        c->m_startQueued = false;
        // Switched off again before its Start: it queues again when next switched on.
        if (!c->isActiveAndEnabled() || c->gameObject().IsDestroying()) continue;
        c->m_started = true;
        c->Start();
    }
    pending.clear();
    m_startBatch = std::move(pending);
}

void World::Update() {
    m_updateList.Sort();
    // Index loop: components added during the pass are appended and wait for the next frame.
    const std::size_t count = m_updateList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_updateList[i];
        if (c->m_started && c->m_enabled && c->m_gameObject->m_activeInHierarchy) c->Update();
    }
}

void World::LateUpdate() {
    m_lateUpdateList.Sort();
    const std::size_t count = m_lateUpdateList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_lateUpdateList[i];
        if (c->m_started && c->m_enabled && c->m_gameObject->m_activeInHierarchy) c->LateUpdate();
    }
}

void World::Destroy(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        if (gameObject->m_destroying) return;
        MarkDestroying(*gameObject);
    } else {
        ENGINE_ASSERT(!dynamic_cast<Transform*>(&object), "a Transform cannot be destroyed: destroy its GameObject");
    }
    m_pendingDestroy.emplace_back(&object);
}

void World::MarkDestroying(GameObject& object) {
    object.m_destroying = true;
    for (Transform* child : object.transform().children()) MarkDestroying(child->gameObject());
}

void World::FlushDestroyed() {
    // OnDestroy may destroy more; keep sweeping until nothing is left. The batch and the pending list
    // trade buffers, so a sweep allocates nothing once they have grown.
    std::vector<Ref<Object>> batch = std::move(m_destroyBatch);
    while (!m_pendingDestroy.empty()) {
        batch.swap(m_pendingDestroy);
        for (auto& ref : batch) {
            Object* object = ref.Get();
            if (!object) continue;
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
                TearDown(*gameObject);
            } else {
                TearDown(static_cast<Component&>(*object));
            }
        }
        batch.clear();
    }
    m_destroyBatch = std::move(batch);
    m_updateList.Sweep();
    m_lateUpdateList.Sweep();
}

void World::ParentChanged(GameObject& object, bool wasRoot) {
    bool isRoot = object.transform().parent() == nullptr;
    if (wasRoot == isRoot) return;
    if (isRoot) AddRoot(object);
    else RemoveRoot(object);
}

void World::AddRoot(GameObject& object) {
    object.m_rootSlot = m_roots.size();
    m_roots.push_back(&object);
}

void World::RemoveRoot(GameObject& object) {
    m_roots[object.m_rootSlot] = nullptr;
    ++m_rootGaps;
    // Every object starts as a root and most move under a parent at once: compact once the gaps are
    // half the list, or a session that never asks for the roots grows the list by every object made.
    if (m_rootGaps > 64 && m_rootGaps * 2 > m_roots.size()) Roots();
}

const std::vector<GameObject*>& World::Roots() const {
    if (m_rootGaps > 0) {
        std::erase(m_roots, nullptr);
        for (std::size_t i = 0; i < m_roots.size(); ++i) m_roots[i]->m_rootSlot = i;
        m_rootGaps = 0;
    }
    return m_roots;
}

void World::TearDown(Component& component) {
    GameObject& owner = component.gameObject();
    m_routines->StopOwnedBy(component.GetHandle());
    if (owner.activeInHierarchy()) SendDisable(component);
    if (component.m_awoken) component.OnDestroy();
    m_updateList.Remove(component);
    m_lateUpdateList.Remove(component);
    auto& list = owner.m_components;
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; }));
}

void World::TearDown(GameObject& object) {
    // Children first, so a parent's OnDestroy never sees half-gone descendants. The lists are copied
    // (hooks may change them) onto one kept stack, m_tearDownStack, each call using the part above
    // what its callers hold.
    std::vector<Component*>& stack = m_tearDownStack;
    const std::size_t base = stack.size();
    for (Transform* child : object.transform().children()) stack.push_back(child);
    const std::size_t childEnd = stack.size();
    for (std::size_t i = base; i < childEnd; ++i) TearDown(static_cast<Transform*>(stack[i])->gameObject());
    stack.resize(base);

    for (const auto& c : object.m_components) stack.push_back(c.get());
    const std::size_t end = stack.size();
    for (std::size_t i = base; i < end; ++i) {
        m_routines->StopOwnedBy(stack[i]->GetHandle());
        if (object.activeInHierarchy()) SendDisable(*stack[i]);
    }
    for (std::size_t i = base; i < end; ++i)
        if (stack[i]->m_awoken) stack[i]->OnDestroy();
    for (std::size_t i = base; i < end; ++i) {
        m_updateList.Remove(*stack[i]);
        m_lateUpdateList.Remove(*stack[i]);
    }
    stack.resize(base);

    bool wasRoot = object.transform().parent() == nullptr;
    object.transform().DetachFromParent();
    if (wasRoot) RemoveRoot(object);
    object.m_components.clear();
    std::size_t slot = object.m_worldSlot;
    std::swap(m_objects[slot], m_objects.back());
    m_objects[slot]->m_worldSlot = slot;
    m_objects.pop_back();
}

void World::KeepAcrossScenes(GameObject& object) {
    Transform* root = &object.transform();
    while (root->parent()) root = root->parent();
    root->gameObject().m_surviveSceneChange = true;
}

void World::ClearScene() {
    std::vector<GameObject*> roots = Roots();
    for (GameObject* root : roots)
        if (!root->m_surviveSceneChange) Destroy(*root);
    FlushDestroyed();
}

}  // namespace engine
