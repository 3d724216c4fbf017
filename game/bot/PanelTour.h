#pragma once
// PanelTour: the bot's visit of the menus (--tour). It opens each side panel the end buttons lead to,
// in a fixed order, once from the title's menu (before the first run) and once from the result menu:
// it looks at the panel a while, turns a page where the panel has pages (or a tab), and closes it. On
// the title a panel whose button the lessons keep locked is left out; after a result it waits for a
// later result. It only says which button to tap; the bot's finger taps it.
#include <array>
#include <cstddef>

namespace vellomir {

struct StageView;

class PanelTour {
public:
    // The end buttons that open a side panel, in the order visited.
    static constexpr std::array<const char*, 6> PANEL_BUTTONS{"CollectionButton", "ShopButton", "DressButton",
                                                              "SettingButton",    "ShareButton", "RankingButton"};
    // Buttons that close an open panel: the side panels' and the share screen's way back.
    static constexpr std::array<const char*, 2> CLOSE_BUTTONS{"CloseButton", "BackButton"};
    // Buttons that show another page of an open panel: the collection's arrow, the leaderboard's second tab.
    static constexpr std::array<const char*, 2> PAGE_BUTTONS{"NextPageButton", "Tab1"};
    // The title's button that opens its menu; the end button (retry) closes it again.
    static constexpr const char* TITLE_MENU_BUTTON = "MenuButton";
    static constexpr const char* END_BUTTON = "EndButton";
    // Frames to look at an open panel (and at each page turned to) before going on.
    static constexpr int LOOK_FRAMES = 90;

    // Where the panels are opened from.
    enum class Place { Title, Result };

    struct Step {
        const char* tap = nullptr;  // the button to tap now
        bool isLooking = false;     // the finger stays up: the player is looking at the panel
    };
    // What the tour wants this frame; neither a tap nor looking leaves the finger to the bot's other rules.
    Step Next(const StageView& view);
    // The finger has pressed the button the last step named.
    void OnPressed() { m_isPressed = true; }
    bool isDone(Place place) const { return Progress(place).next >= PANEL_BUTTONS.size(); }
    // The panels opened and closed so far from that place.
    std::size_t visited(Place place) const { return Progress(place).visited; }

private:
    // Frames to wait for a panel after its button was pressed.
    static constexpr int OPEN_FRAMES = 60;
    enum class State { Choosing, Opening, Looking, Turning, Closing };
    struct PlaceProgress {
        std::size_t next = 0;  // the panel to visit next
        std::size_t visited = 0;
    };
    const PlaceProgress& Progress(Place place) const { return m_places[static_cast<std::size_t>(place)]; }
    PlaceProgress& Progress(Place place) { return m_places[static_cast<std::size_t>(place)]; }
    Step Choose(const StageView& view);
    Step ChooseOnTitle();
    Step Open(Place place);
    void Enter(State state);
    void Finish(bool isVisited);

    State m_state = State::Choosing;
    Place m_place = Place::Title;  // of the visit under way
    std::array<PlaceProgress, 2> m_places{};
    int m_frames = 0;
    bool m_isPressed = false;
    bool m_isPageTurned = false;
    const char* m_pageButton = nullptr;  // the page button being pressed
};

}  // namespace vellomir
