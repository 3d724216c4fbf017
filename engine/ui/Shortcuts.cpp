/*
 * Turns pressed commands into button clicks. For each command, Target goes through the graphics of
 * the sorted canvases, keeps the buttons that answer it, and confirms each with a raycast at its
 * centre, so whatever blocks a finger there blocks the key as well.
 */
#include "engine/ui/Shortcuts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The button a click at the graphic's centre would reach, when the graphic is not covered there.
Button* ReachableButton(Graphic& graphic) {
    Canvas* canvas = graphic.canvas();
    auto* rect = graphic.gameObject().GetComponent<RectTransform>();
    if (!canvas || !rect) return nullptr;
    auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonal, so their midpoint is the centre even when the rectangle is
    // rotated.
    glm::vec2 centre = canvas->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    Graphic* hit = EventSystem::RaycastTopmost(centre);
    // The hit may be a label inside the button, so the walk climbs to the first enabled button. If
    // that one sits on another object, the graphic counts as covered, even when the covering
    // button is not interactable.
    for (Transform* t = hit ? &hit->gameObject().transform() : nullptr; t; t = t->parent())
        if (auto* button = t->gameObject().GetComponent<Button>(); button && button->isActiveAndEnabled())
            return &t->gameObject() == &graphic.gameObject() ? button : nullptr;
    return nullptr;
}

}  // namespace

Button* Shortcuts::Target(Command command) {
    Button* topmost = nullptr;
    for (Canvas* canvas : EventSystem::SortedCanvases())
        for (Graphic* graphic : EventSystem::DrawList(*canvas)) {
            auto* button = graphic->gameObject().GetComponent<Button>();
            if (!button || !button->Answers(command) || !button->interactable() || !button->isActiveAndEnabled()) continue;
            // No early exit: a later match replaces an earlier one, so the last in canvas and draw
            // order wins.
            if (ReachableButton(*graphic) == button) topmost = button;
        }
    return topmost;
}

void Shortcuts::Process() {
    for (Command command : {Command::Back, Command::Submit, Command::Pause}) {
        if (!Input::CommandPressed(command)) continue;
        // Looked up after the clicks of earlier commands, so it sees the state they left.
        Button* target = Target(command);
        if (!target && command == Command::Back) target = Target(Command::Pause);
        if (target) target->Click();
    }
}

}  // namespace engine
