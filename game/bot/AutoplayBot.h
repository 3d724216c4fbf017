#pragma once
// AutoplayBot: a bot finger that plays like a person, through the touch state only. It taps the
// start control when one is up, drags the light toward the nearest live ghost with a hand's speed
// limit (the light follows the drag like a trackpad), lifts the finger now and then and when it runs
// out of room, presses an owned item's button when a crowd is near the light, and after a run taps
// the end button to play again; between runs it buys the cheapest upgrade its gold covers
// (BotShopping), then unlocks and wears the next dress its stars reach. A tutorial's talk window it
// reads, then taps away; a button a tutorial's arrow points at it presses. With the tour it also
// opens each side panel once from the title's menu and once from the result menu, and closes it
// (PanelTour). Its choices come from its
// own seeded numbers, so a seed replays the same game.
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/input/Input.h"
#include "game/bot/BotDressChoice.h"
#include "game/bot/BotRandom.h"
#include "game/bot/BotShopping.h"
#include "game/bot/PanelTour.h"
#include "game/bot/ScreenReading.h"

namespace vellomir {

class AutoplayBot {
public:
    // Fastest finger movement, pixels per frame (about 1,700 pixels a second).
    static constexpr float MAX_FINGER_STEP = 28.0f;
    // Frames to look at a button before tapping it, and to wait before trying one again.
    static constexpr int LOOK_FRAMES = 20;
    static constexpr int RETRY_FRAMES = 60;
    // A crowd worth an item: this many ghosts within this many stage units of the light.
    static constexpr int CROWD_SIZE = 4;
    static constexpr float CROWD_RADIUS = 3.0f;
    // Frames between two item presses (a person does not hammer the button).
    static constexpr int ITEM_WAIT_FRAMES = 90;
    // Frames the finger stays up after an item press, longer than the laser's double tap.
    static constexpr int ITEM_LIFT_FRAMES = 20;
    // How far from an arrow's tip a button counts as the one it points at (pixels).
    static constexpr float ARROW_REACH = 160.0f;

    explicit AutoplayBot(std::uint64_t seed) : m_random(seed) { m_view.ghosts.reserve(GHOSTS_READ_AT_ONCE); }

    // From now on the bot visits the side panels (--tour).
    void EnableTour() { m_tour.emplace(); }
    const std::optional<PanelTour>& tour() const { return m_tour; }

    // The finger for the coming frame (the headless backend's pointer script).
    engine::PointerSample Next();

private:
    engine::PointerSample Up() const { return {false, m_finger, false}; }
    engine::PointerSample Down() const { return {true, m_finger, false}; }
    // Taps the named button when it is up: look, press, release, then wait before another try.
    std::optional<engine::PointerSample> TapButton(const char* name);
    std::optional<engine::PointerSample> TapAt(std::optional<glm::vec2> point);
    // The tour's wish for this frame: a tap, the finger up while it looks, or none.
    std::optional<engine::PointerSample> Tour(const StageView& view);
    // A talk window: lift, read it once it is open, tap.
    engine::PointerSample TapToGoOn(bool isOpen);
    engine::PointerSample Chase(const StageView& view);
    // Switches an owned item on when a crowd is near the light and off when it has gone: the finger
    // comes up, taps the item button and the chase goes on. None while there is nothing to press.
    std::optional<engine::PointerSample> UseItems(const StageView& view);
    int CrowdNearLight(const StageView& view) const;
    glm::vec2 RandomTouchPoint();
    bool InTouchArea(glm::vec2 point) const;

    BotRandom m_random;
    BotShopping m_shopping;
    glm::vec2 m_finger{360.0f, 320.0f};
    bool m_isDown = false;
    int m_lookFrames = 0;
    int m_waitFrames = 0;
    int m_liftFrames = 0;
    float m_speed = 1.0f;  // this drag's share of the fastest step
    // Room for more ghosts than a stage shows, so reading the screen never allocates in play.
    static constexpr std::size_t GHOSTS_READ_AT_ONCE = 64;
    StageView m_view;      // what the screen shows, read each frame into the same storage
    int m_itemStep = 0;    // frames left of an item press (lift, press, release)
    int m_itemWait = 0;
    glm::vec2 m_itemPoint{0.0f};
    BotDressChoice m_dress;
    std::optional<PanelTour> m_tour;
};

}  // namespace vellomir
