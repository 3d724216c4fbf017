#include "engine/input/Input.h"

#include "engine/core/Log.h"

namespace engine {

const Touch& Input::GetTouch(int index) {
    ENGINE_ASSERT(index >= 0 && index < touchCount(), "GetTouch index out of range: test touchCount first");
    return s_touches[static_cast<std::size_t>(index)];
}

void Input::ReportPointer(const PointerSample& sample) {
    bool hadTouch = s_wasDown && !s_touches.empty();
    glm::vec2 last = hadTouch ? s_touches.front().position : sample.position;
    s_touches.clear();
    if (sample.down && !sample.cancelled) {
        Touch touch;
        touch.position = sample.position;
        touch.deltaPosition = hadTouch ? sample.position - last : glm::vec2(0.0f);
        touch.phase = !hadTouch ? TouchPhase::Began
                      : touch.deltaPosition != glm::vec2(0.0f) ? TouchPhase::Moved
                                                               : TouchPhase::Stationary;
        s_touches.push_back(touch);
        s_wasDown = true;
    } else if (hadTouch) {
        // The lifting frame still reports the touch, where it was last seen.
        Touch touch;
        touch.position = sample.cancelled ? last : sample.position;
        touch.deltaPosition = touch.position - last;
        touch.phase = sample.cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
        s_touches.push_back(touch);
        s_wasDown = false;
    } else {
        s_wasDown = false;
    }
}

void Input::SetTouches(std::vector<Touch> touches) {
    s_touches = std::move(touches);
    s_wasDown = !s_touches.empty() && s_touches.front().phase != TouchPhase::Ended &&
                s_touches.front().phase != TouchPhase::Canceled;
}

void Input::Reset() {
    s_touches.clear();
    s_wasDown = false;
    s_screenSize = {720, 1280};
}

}  // namespace engine
