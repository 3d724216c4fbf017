/*
 * Walks the result menu's side panels one at a time with a state machine that Next advances frame
 * by frame. A panel normally passes through Choosing, Opening and Looking, perhaps Turning and a
 * second Looking, then Closing, after which Finish moves on to the next. A panel counts as open
 * when a close button is on screen. The caller reports each tap through OnPressed; until then
 * Opening and Turning keep naming the same button while it is shown.
 */
#include "game/bot/PanelTour.h"

#include "game/bot/ScreenReading.h"
#include "game/stage/StageManager.h"

namespace vellomir {
namespace {

// The first of names whose button is up, or none.
template <std::size_t N>
const char* FirstShown(const std::array<const char*, N>& names) {
    for (const char* name : names)
        if (FindShownButton(name)) return name;
    return nullptr;
}

bool IsResultMenu(const StageView& view) {
    using PHASE = StageManager::PHASE;
    return view.isStage &&
           (view.phase == static_cast<int>(PHASE::RESULT_END) || view.phase == static_cast<int>(PHASE::END));
}

}  // namespace

void PanelTour::Enter(State state) {
    m_state = state;
    m_frames = 0;
    m_isPressed = false;
}

// A panel left out advances m_next just as a visited one does, so it is not tried again and the
// tour can still end.
void PanelTour::Finish(bool isVisited) {
    if (isVisited) ++m_visited;
    ++m_next;
    m_isPageTurned = false;
    Enter(State::Choosing);
}

PanelTour::Step PanelTour::Next(const StageView& view) {
    if (isDone()) return {};
    const char* button = PANEL_BUTTONS[m_next];
    const char* close = FirstShown(CLOSE_BUTTONS);
    const bool isPanelOpen = close != nullptr;
    switch (m_state) {
        case State::Choosing:
            // On the result menu with the next panel's button usable: go there.
            if (!IsResultMenu(view) || isPanelOpen || !FindShownButton(button)) return {};
            Enter(State::Opening);
            return {button};
        case State::Opening:
            if (isPanelOpen) {
                Enter(State::Looking);
                return {nullptr, true};
            }
            if (!m_isPressed && FindShownButton(button)) return {button};
            // Pressed and no panel came, or the menu moved on: this one is left out.
            if (!m_isPressed || ++m_frames >= OPEN_FRAMES) {
                Finish(false);
                return {};
            }
            return {nullptr, true};
        case State::Looking:
            if (!isPanelOpen) {
                Finish(true);
                return {};
            }
            // The frame that first saw the panel is not counted: 89 calls here keep looking and
            // the 90th moves on.
            if (++m_frames < LOOK_FRAMES) return {nullptr, true};
            m_pageButton = m_isPageTurned ? nullptr : FirstShown(PAGE_BUTTONS);
            Enter(m_pageButton ? State::Turning : State::Closing);
            // Turning and Closing never call Next themselves, so this goes one level deep and
            // names the tap in the same frame.
            return Next(view);
        case State::Turning:
            // A page button that has gone also counts as turned; the flag then sends the second
            // look on to Closing.
            if (m_isPressed || !FindShownButton(m_pageButton)) {
                m_isPageTurned = true;
                Enter(State::Looking);
                return {nullptr, true};
            }
            return {m_pageButton};
        case State::Closing:
            if (!isPanelOpen) {
                Finish(true);
                return {};
            }
            return {close};
    }
    return {};
}

}  // namespace vellomir
