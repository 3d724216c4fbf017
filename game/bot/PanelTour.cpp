#include "game/bot/PanelTour.h"

#include "game/bot/ScreenReading.h"
#include "game/stage/StageManager.h"

namespace vellomir {
namespace {

constexpr const char* CLOSE_BUTTON = "CloseButton";

// The open panel's first page button, or none.
const char* ShownPageButton() {
    for (const char* name : PanelTour::PAGE_BUTTONS)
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

void PanelTour::Finish(bool isVisited) {
    if (isVisited) ++m_visited;
    ++m_next;
    m_isPageTurned = false;
    Enter(State::Choosing);
}

PanelTour::Step PanelTour::Next(const StageView& view) {
    if (isDone()) return {};
    const char* button = PANEL_BUTTONS[m_next];
    const bool isPanelOpen = FindShownButton(CLOSE_BUTTON).has_value();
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
            if (++m_frames < LOOK_FRAMES) return {nullptr, true};
            m_pageButton = m_isPageTurned ? nullptr : ShownPageButton();
            Enter(m_pageButton ? State::Turning : State::Closing);
            return Next(view);
        case State::Turning:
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
            return {CLOSE_BUTTON};
    }
    return {};
}

}  // namespace vellomir
