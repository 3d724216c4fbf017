#pragma once
// EventSystem: turns the frame's first touch (Input) into pointer events on UI objects, and sends
// typed text and editing keys to the focused input field. It runs once per frame from the update
// of one canvas (canvases update before other components); tests may call Process themselves.
//
// Draw order is hit order reversed: canvases by sortingOrder (ties by creation), then each
// canvas's objects depth first; the last graphic drawn under the finger is the one hit.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

// Receives text from the keyboard while focused (InputField).
class TextInputHandler {
public:
    virtual ~TextInputHandler() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnEditKey(EditKey key) = 0;
};

class EventSystem {
public:
    // Pointer events from Input's first touch of this frame.
    static void Process();
    // Canvas::Update: one live canvas drives Process, once per frame.
    static void OnCanvasUpdate(Canvas& canvas);

    // Root canvases that draw now, in draw order. The list is rebuilt by each call (kept, so the
    // frame's calls allocate nothing): walk it before asking again.
    static const std::vector<Canvas*>& SortedCanvases();
    // The graphics a canvas draws now, in draw order (inactive objects, disabled components and
    // disabled nested canvases left out). Kept and rebuilt by each call, like SortedCanvases.
    static const std::vector<Graphic*>& DrawList(Canvas& canvas);
    // The topmost hit-taking graphic under a screen point, or none.
    static Graphic* RaycastTopmost(glm::vec2 screenPoint);
    // True when the finger is over a hit-taking graphic.
    static bool IsPointerOverGameObject();

    // Keyboard focus (an input field); none clears it.
    static GameObject* currentSelected();
    static void SetSelectedGameObject(GameObject* object);
    // Backend: text typed and editing keys, sent to the focused object's TextInputHandler.
    static void SubmitText(std::string_view utf8);
    static void SubmitKey(EditKey key);
    // True while something takes typed text (the backend turns the keyboard's text input on).
    static bool WantsTextInput();

    // Forgets the press in progress and the focus (tests, scene changes).
    static void Reset();
};

}  // namespace engine
