#pragma once
// PanelTour: the bot's visit of the menus (--tour). On the result menu it opens each side panel the
// end buttons lead to, once per session, in a fixed order: it looks at the panel a while, turns a
// page where the panel has pages (or a tab), and closes it; a panel whose button the lessons keep locked waits
// for a later result. It only says which button to tap; the bot's finger taps it.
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
    // Frames to look at an open panel (and at each page turned to) before going on.
    static constexpr int LOOK_FRAMES = 90;

    struct Step {
        const char* tap = nullptr;  // the button to tap now
        bool isLooking = false;     // the finger stays up: the player is looking at the panel
    };
    // What the tour wants this frame; neither a tap nor looking leaves the finger to the bot's other rules.
    Step Next(const StageView& view);
    // The finger has pressed the button the last step named.
    void OnPressed() { m_isPressed = true; }
    bool isDone() const { return m_next >= PANEL_BUTTONS.size(); }
    // The panels opened and closed so far.
    std::size_t visited() const { return m_visited; }

private:
    // Frames to wait for a panel after its button was pressed.
    static constexpr int OPEN_FRAMES = 60;
    enum class State { Choosing, Opening, Looking, Turning, Closing };
    void Enter(State state);
    void Finish(bool isVisited);

    State m_state = State::Choosing;
    std::size_t m_next = 0;
    std::size_t m_visited = 0;
    int m_frames = 0;
    bool m_isPressed = false;
    bool m_isPageTurned = false;
    const char* m_pageButton = nullptr;  // the page button being pressed
};

}  // namespace vellomir
