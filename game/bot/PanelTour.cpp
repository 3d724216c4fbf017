#include "game/bot/PanelTour.h"

#include "game/bot/ScreenReading.h"

namespace vellomir {
namespace {

// The first of names whose button is up, or none.
template <std::size_t N>
const char* FirstShown(const std::array<const char*, N>& names) {
    for (const char* name : names)
        if (FindShownButton(name)) return name;
    return nullptr;
}

}  // namespace

void PanelTour::Enter(State state) {
    m_state = state;
    m_frames = 0;
    m_isPressed = false;
}

void PanelTour::Finish(bool isVisited) {
    PlaceProgress& place = Progress(m_place);
    if (isVisited) ++place.visited;
    ++place.next;
    m_isPageTurned = false;
    Enter(State::Choosing);
}

PanelTour::Step PanelTour::Open(Place place) {
    m_place = place;
    Enter(State::Opening);
    return {PANEL_BUTTONS[Progress(place).next]};
}

PanelTour::Step PanelTour::Choose(const StageView& view) {
    if (FirstShown(CLOSE_BUTTONS)) return {};  // a panel someone else opened
    if (!view.isStage) return ChooseOnTitle();
    // On the result menu with the next panel's button usable: go there.
    if (!view.isResultMenu || isDone(Place::Result) || !FindShownButton(PANEL_BUTTONS[Progress(Place::Result).next]))
        return {};
    return Open(Place::Result);
}

PanelTour::Step PanelTour::ChooseOnTitle() {
    // The end buttons up on the title are its menu.
    const bool isMenuUp = FindShownButton(END_BUTTON).has_value();
    if (!isMenuUp) {
        if (isDone(Place::Title) || !FindShownButton(TITLE_MENU_BUTTON)) return {};
        return {TITLE_MENU_BUTTON};
    }
    // The lessons' locks stay until a run: a panel locked now is left out here.
    PlaceProgress& title = Progress(Place::Title);
    while (!isDone(Place::Title) && !FindShownButton(PANEL_BUTTONS[title.next])) ++title.next;
    if (isDone(Place::Title)) return {END_BUTTON};  // back to the title, to play
    return Open(Place::Title);
}

PanelTour::Step PanelTour::Next(const StageView& view) {
    if (m_state == State::Choosing) return Choose(view);
    const char* button = PANEL_BUTTONS[Progress(m_place).next];
    const char* close = FirstShown(CLOSE_BUTTONS);
    const bool isPanelOpen = close != nullptr;
    switch (m_state) {
        case State::Choosing: return {};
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
            m_pageButton = m_isPageTurned ? nullptr : FirstShown(PAGE_BUTTONS);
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
            return {close};
    }
    return {};
}

}  // namespace vellomir
