/*
 * Carries one gesture at a time from the touch phases to component handlers. A single static
 * PointerState holds it: Press fills it from the graphic hit, Move updates it and may turn it into
 * a drag, and Release sends the closing events and clears it. Focus sits in the same state but
 * outlives the gesture. OnCanvasUpdate chooses the canvas that drives Process, and Process puts
 * the root canvases in place before hit testing. Targets are kept as Refs because handlers may
 * destroy objects between one event and the next.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Shortcuts.h"

namespace engine {
namespace {

constexpr float DRAG_THRESHOLD = 10.0f;  // pixels before a press becomes a drag

// Everything but driver, lastFrame and selected belongs to the current press. Release resets data
// and both targets; clickEligible may stay stale, as Press sets it again.
struct PointerState {
    Ref<Canvas> driver;  // the canvas whose update runs the frame's events
    std::uint64_t lastFrame = 0;
    bool pressing = false;
    bool clickEligible = false;
    PointerEventData data;
    Ref<GameObject> clickTarget;
    Ref<GameObject> dragTarget;
    Ref<GameObject> selected;
};

PointerState& State() {
    static PointerState state;
    return state;
}

// The nearest object from object upwards with an active component implementing H.
template <class H>
GameObject* FindHandler(GameObject* object) {
    // Starts at the object itself. A disabled handler does not stop the walk, so a parent further
    // up can still take the event.
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (dynamic_cast<H*>(component.get()) && component->isActiveAndEnabled()) return &t->gameObject();
    return nullptr;
}

// Calls each active H on this one object, without going to its parents. The receivers are gathered
// before the first call, so a handler that adds or removes components cannot upset the loop over
// components().
template <class H, class F>
void Send(GameObject* object, F&& call) {
    if (!object) return;
    std::vector<Ref<Component>> receivers;
    for (const auto& component : object->components())
        if (dynamic_cast<H*>(component.get()) && component->isActiveAndEnabled()) receivers.emplace_back(component.get());
    // A handler may destroy or disable its neighbours; each is checked before its call.
    for (const Ref<Component>& receiver : receivers)
        if (Component* c = receiver.Get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
}

// Parents are added before their children, so later entries lie on top. A disabled nested canvas
// drops its whole subtree, while a disabled graphic drops only itself and its children are still
// visited. The root's own enabled flag is not tested here; SortedCanvases does that.
void CollectGraphics(Transform& node, bool isRoot, std::vector<Graphic*>& out) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    if (!isRoot)
        if (auto* nested = object.GetComponent<Canvas>(); nested && !nested->enabled()) return;
    for (const auto& component : object.components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->enabled()) out.push_back(graphic);
    for (Transform* child : node.children()) CollectGraphics(*child, false, out);
}

void Press(glm::vec2 position) {
    PointerState& s = State();
    Graphic* hit = EventSystem::RaycastTopmost(position);
    GameObject* object = hit ? &hit->gameObject() : nullptr;
    s.pressing = true;
    s.data = PointerEventData{};
    s.data.position = s.data.pressPosition = position;
    s.data.hitObject = object;
    GameObject* down = FindHandler<PointerDownHandler>(object);
    GameObject* click = FindHandler<PointerClickHandler>(object);
    // With no down handler the click object stands in, so it still gets its OnPointerUp.
    s.data.pointerPress = down ? down : click;
    s.clickTarget = click;
    s.clickEligible = click != nullptr;
    s.dragTarget = FindHandler<DragHandler>(object);
    // A press where nothing takes text clears the focus. This comes before the down handlers run,
    // so one of them can still choose another focus.
    s.selected = FindHandler<TextInputHandler>(object);
    Send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(s.data); });
}

void Move(glm::vec2 position) {
    PointerState& s = State();
    s.data.delta = position - s.data.position;
    s.data.position = position;
    GameObject* drag = s.dragTarget.Get();
    // The distance is taken from the press point, not from the last move: a press at (100, 100)
    // that reaches (106, 108) is exactly 10 away and starts the drag.
    if (drag && !s.data.dragging && glm::distance(position, s.data.pressPosition) >= DRAG_THRESHOLD) {
        s.data.dragging = true;
        Send<DragHandler>(drag, [&](DragHandler& h) { h.OnBeginDrag(s.data); });
        // When another object takes the drag, such as a list around a button, the pressed object
        // is released now and its click is lost. Resetting pointerPress keeps Release from sending
        // a second OnPointerUp. If the same object takes both, the click stays possible.
        if (s.data.pointerPress.Get() != drag) {
            Send<PointerUpHandler>(s.data.pointerPress.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(s.data); });
            s.data.pointerPress.Reset();
            s.clickEligible = false;
        }
    }
    // The target is read again because OnBeginDrag may have destroyed it. The frame that starts a
    // drag sends OnDrag too.
    if (s.data.dragging) Send<DragHandler>(s.dragTarget.Get(), [&](DragHandler& h) { h.OnDrag(s.data); });
}

// Sends up, then click, then end of drag. The state is cleared last, since the handlers are given
// s.data by reference.
void Release(glm::vec2 position, bool mayClick) {
    PointerState& s = State();
    s.data.delta = position - s.data.position;
    s.data.position = position;
    Graphic* hit = EventSystem::RaycastTopmost(position);
    s.data.hitObject = hit ? &hit->gameObject() : nullptr;
    Send<PointerUpHandler>(s.data.pointerPress.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(s.data); });
    GameObject* clickUnder = FindHandler<PointerClickHandler>(s.data.hitObject.Get());
    // The click needs the same handler object under the finger at both ends. The finger may leave
    // and come back in between, and the two graphics hit may differ if they share that handler.
    if (mayClick && s.clickEligible && clickUnder && clickUnder == s.clickTarget.Get())
        Send<PointerClickHandler>(clickUnder, [&](PointerClickHandler& h) { h.OnPointerClick(s.data); });
    if (s.data.dragging) Send<DragHandler>(s.dragTarget.Get(), [&](DragHandler& h) { h.OnEndDrag(s.data); });
    s.pressing = false;
    s.data = PointerEventData{};
    s.clickTarget.Reset();
    s.dragTarget.Reset();
}

}  // namespace

// Keeps one driver while it stays active. If canvas A drives and B updates, B returns at once;
// when A is switched off, B takes over, but waits until the next frame if Process has already run
// in this one.
void EventSystem::OnCanvasUpdate(Canvas& canvas) {
    PointerState& s = State();
    Canvas* driver = s.driver.Get();
    if (driver == &canvas) return Process();
    if (driver && driver->isActiveAndEnabled()) return;
    s.driver = &canvas;
    // A driver switched off this frame may have run it already; a gone one belonged to an earlier world.
    if (driver && s.lastFrame == Time::frameCount()) return;
    Process();
}

void EventSystem::Process() {
    PointerState& s = State();
    if (!World::HasCurrent()) return;
    s.lastFrame = Time::frameCount();
    // Hit tests read each rectangle afresh; the roots must be in place, the full layout waits for LateUpdate.
    for (Canvas* canvas : SortedCanvases()) canvas->PlaceRoot();
    Shortcuts::Process();

    // A touch that vanished without an end phase is closed at its last known position, with no
    // click.
    if (Input::touchCount() == 0) {
        if (s.pressing) Release(s.data.position, false);
        return;
    }
    const Touch& touch = Input::GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began:
            // A new touch while a press is still open closes the old one first, so its target gets
            // the up and end-drag calls it is owed.
            if (s.pressing) Release(s.data.position, false);
            Press(touch.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (s.pressing) Move(touch.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // A cancelled touch still sends up and end of drag, but never a click.
            if (s.pressing) Release(touch.position, touch.phase == TouchPhase::Ended);
            break;
    }
}

const std::vector<Canvas*>& EventSystem::SortedCanvases() {
    static std::vector<Canvas*> canvases;
    canvases.clear();
    if (!World::HasCurrent()) return canvases;
    for (const Ref<Canvas>& ref : Canvas::ActiveCanvases()) {
        Canvas* canvas = ref.Get();
        if (!canvas->enabled() || !canvas->isRootCanvas()) continue;
        // A camera canvas is left out while its camera is off; one with no camera assigned stays
        // in.
        if (canvas->renderMode() == Canvas::RenderMode::ScreenSpaceCamera && canvas->worldCamera() &&
            !canvas->worldCamera()->isActiveAndEnabled())
            continue;
        canvases.push_back(canvas);
    }
    // A total order (serials are unique), so a plain sort gives the stable order without a buffer.
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        // Orders 0, 0 and 5 with serials 7, 3 and 1 sort to serials 3, 7, 1: the serial matters
        // only between equal orders.
        return a->sortingOrder() != b->sortingOrder() ? a->sortingOrder() < b->sortingOrder() : a->Serial() < b->Serial();
    });
    return canvases;
}

const std::vector<Graphic*>& EventSystem::DrawList(Canvas& canvas) {
    static std::vector<Graphic*> graphics;
    graphics.clear();
    CollectGraphics(canvas.transform(), true, graphics);
    return graphics;
}

// Tests every candidate and keeps the last hit, since later means on top. Graphics that are not
// raycast targets are passed over, so a touch reaches what lies beneath them.
Graphic* EventSystem::RaycastTopmost(glm::vec2 screenPoint) {
    Graphic* topmost = nullptr;
    for (Canvas* canvas : SortedCanvases())
        for (Graphic* graphic : DrawList(*canvas))
            if (graphic->raycastTarget() && graphic->Raycast(screenPoint)) topmost = graphic;
    return topmost;
}

// Does a fresh hit test rather than reading the press state. The count is checked first because
// GetTouch(0) needs a touch.
bool EventSystem::IsPointerOverGameObject() {
    return Input::touchCount() > 0 && RaycastTopmost(Input::GetTouch(0).position) != nullptr;
}

GameObject* EventSystem::currentSelected() { return State().selected.Get(); }
void EventSystem::SetSelectedGameObject(GameObject* object) { State().selected = object; }

void EventSystem::SubmitText(std::string_view utf8) {
    Send<TextInputHandler>(currentSelected(), [&](TextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::SubmitKey(EditKey key) {
    Send<TextInputHandler>(currentSelected(), [&](TextInputHandler& h) { h.OnEditKey(key); });
}

// Focus alone is not enough, as SetSelectedGameObject accepts any object: an active, enabled text
// handler must be found too.
bool EventSystem::WantsTextInput() { return FindHandler<TextInputHandler>(currentSelected()) != nullptr; }

// Sends no up or end-drag events. The driver is forgotten as well, so the next canvas to update
// takes over and processes at once.
void EventSystem::Reset() { State() = PointerState{}; }

}  // namespace engine
