#include "engine/input/Input.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

const Touch& Input::GetTouch(int index) {
    ENGINE_ASSERT(index >= 0 && index < touchCount(), "GetTouch index out of range: test touchCount first");
    return s_touches[static_cast<std::size_t>(index)];
}

namespace {

// A finger is on the screen or dragged a little past its edge; further than a whole screen away
// is a broken driver or a hostile script, and one such point would fling the light off the stage.
bool IsPlausible(glm::vec2 position, glm::ivec2 screen) {
    const glm::vec2 margin = glm::vec2(glm::max(screen, glm::ivec2(1)));
    return std::isfinite(position.x) && std::isfinite(position.y) && position.x >= -margin.x &&
           position.y >= -margin.y && position.x <= 2.0f * margin.x && position.y <= 2.0f * margin.y;
}

void NoteDropped() {
    static bool s_isNoted = false;
    if (!std::exchange(s_isNoted, true))
        Log::Warning("Input: a touch position far off the screen (or not a number) was dropped; later ones are dropped quietly");
}

}  // namespace

void Input::ReportPointer(const PointerSample& reported) {
    bool hadTouch = s_wasDown && !s_touches.empty();
    PointerSample sample = reported;
    if (!IsPlausible(sample.position, s_screenSize)) {
        NoteDropped();
        // The finger stays where it was last seen; one that lands nowhere has not landed.
        if (hadTouch) {
            sample.position = s_touches.front().position;
        } else {
            sample.down = false;
            sample.position = glm::vec2(0.0f);
        }
    }
    glm::vec2 last = hadTouch ? s_touches.front().position : sample.position;
    s_reported = sample;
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
    const auto implausible = [](const Touch& touch) {
        return !IsPlausible(touch.position, s_screenSize) || !std::isfinite(touch.deltaPosition.x) ||
               !std::isfinite(touch.deltaPosition.y);
    };
    if (std::erase_if(touches, implausible) > 0) NoteDropped();
    s_touches = std::move(touches);
    // The sample these touches stand for, so an exact script records as a finger would.
    const Touch* first = s_touches.empty() ? nullptr : &s_touches.front();
    s_reported = first ? PointerSample{first->phase != TouchPhase::Ended && first->phase != TouchPhase::Canceled,
                                       first->position, first->phase == TouchPhase::Canceled}
                       : PointerSample{false, s_reported.position, false};
    s_wasDown = !s_touches.empty() && s_touches.front().phase != TouchPhase::Ended &&
                s_touches.front().phase != TouchPhase::Canceled;
}

void Input::Reset() {
    s_touches.clear();
    s_wasDown = false;
    s_reported = {};
    s_screenSize = {720, 1280};
    s_commands = 0;
}

}  // namespace engine
