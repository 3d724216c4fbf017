#include "game/bot/AutoplayBot.h"

#include <limits>
#include <string>


namespace vellomir {

namespace {

// The finger steers the light in play, and in the lessons before it.
bool IsSteering(const StageView& view) { return view.isPlaying || view.isLesson; }

}  // namespace

engine::PointerSample AutoplayBot::Next() {
    if (m_waitFrames > 0) --m_waitFrames;
    const TutorialView tutorial = ReadTutorial();
    if (tutorial.isTalk) return TapToGoOn(tutorial.isTalkOpen);
    ReadStage(m_view);
    const StageView& view = m_view;
    m_shopping.Observe(view);
    m_dress.Watch(view);
    if (IsSteering(view)) return Chase(view);

    // Off play the finger comes up (this also ends a tap), and the way back to play is a button.
    if (m_isDown) {
        m_isDown = false;
        return Up();
    }
    // An advertisement card covers everything; it is closed once it lets go (a video once it has paid).
    if (auto tap = TapButton("AdCloseButton")) return *tap;
    if (tutorial.arrow)
        if (auto tap = TapAt(FindShownButtonNear(*tutorial.arrow, ARROW_REACH))) return *tap;
    // A first start asks for the language: the one it marks, the system's, as a person keeps theirs.
    if (const std::optional<int> language = ReadLanguageChooser())
        if (auto tap = TapButton(("Language" + std::to_string(*language)).c_str())) return *tap;
    // The tour looks round the title's menu before the first start; after a run it comes before the
    // dresses, so a dress panel it opened is its to look at and close.
    if (!view.isStage)
        if (auto tour = Tour(view)) return *tour;
    if (auto tap = TapButton("StartButton")) return *tap;
    // After a run: no need to watch the whole reveal; a present is worth a video; the gold is spent
    // in the shop; a panel with nothing to do in it is closed; then retry.
    if (auto tap = TapButton("SkipButton")) return *tap;
    if (auto tap = TapButton("PresentButton")) return *tap;
    if (auto tap = TapButton("MovieButton")) return *tap;
    if (auto tour = Tour(view)) return *tour;
    if (auto tap = TapAt(m_shopping.Next(view))) return *tap;
    if (auto tap = TapAt(m_dress.Next(view))) return *tap;
    if (auto tap = TapButton("CloseButton")) return *tap;
    if (view.isResultMenu)
        if (auto tap = TapButton("EndButton")) return *tap;
    m_lookFrames = 0;
    return Up();
}

std::optional<engine::PointerSample> AutoplayBot::Tour(const StageView& view) {
    if (!m_tour) return std::nullopt;
    const PanelTour::Step step = m_tour->Next(view);
    if (step.isLooking) {
        m_lookFrames = 0;
        return Up();
    }
    if (!step.tap) return std::nullopt;
    std::optional<engine::PointerSample> tap = TapButton(step.tap);
    if (tap && tap->down) m_tour->OnPressed();
    return tap;
}

engine::PointerSample AutoplayBot::TapToGoOn(bool isOpen) {
    // A lifted finger is the tap; a person reads the window first.
    if (m_isDown) {
        m_isDown = false;
        return Up();
    }
    if (!isOpen || m_lookFrames < LOOK_FRAMES) {
        ++m_lookFrames;
        return Up();
    }
    m_lookFrames = 0;
    glm::vec2 screen = engine::Input::screenSize();
    m_finger = {m_random.Range(0.3f, 0.7f) * screen.x, m_random.Range(0.3f, 0.5f) * screen.y};
    m_isDown = true;
    return Down();
}

std::optional<engine::PointerSample> AutoplayBot::TapButton(const char* name) { return TapAt(FindShownButton(name)); }

std::optional<engine::PointerSample> AutoplayBot::TapAt(std::optional<glm::vec2> point) {
    if (!point) return std::nullopt;
    if (m_waitFrames > 0 || m_lookFrames < LOOK_FRAMES) {
        ++m_lookFrames;
        return Up();
    }
    m_lookFrames = 0;
    m_waitFrames = RETRY_FRAMES;
    m_finger = *point + m_random.InSquare(6.0f);
    m_isDown = true;
    return Down();
}

int AutoplayBot::CrowdNearLight(const StageView& view) const {
    int count = 0;
    for (glm::vec2 ghost : view.ghosts)
        if (glm::distance(ghost, view.light) <= CROWD_RADIUS) ++count;
    return count;
}

std::optional<engine::PointerSample> AutoplayBot::UseItems(const StageView& view) {
    if (m_itemStep > 0) {
        --m_itemStep;
        // Lift, land on the button, release over it.
        m_isDown = m_itemStep == 1;
        if (m_isDown) m_finger = m_itemPoint;
        // Back on the stage only after a while: two quick landings would be a double tap.
        if (m_itemStep == 0) m_liftFrames = ITEM_LIFT_FRAMES;
        return m_isDown ? Down() : Up();
    }
    if (m_itemWait > 0) {
        --m_itemWait;
        return std::nullopt;
    }
    bool crowd = CrowdNearLight(view) >= CROWD_SIZE;
    for (const char* name : {"WideItem", "LaserItem"}) {
        std::optional<ItemButtonView> item = ReadItemButton(name);
        if (!item || !item->hasTime || item->isOn == crowd) continue;
        m_itemPoint = item->point;
        m_itemStep = 3;
        m_itemWait = ITEM_WAIT_FRAMES;
        return UseItems(view);
    }
    return std::nullopt;
}

engine::PointerSample AutoplayBot::Chase(const StageView& view) {
    if (auto press = UseItems(view)) return *press;
    if (m_liftFrames > 0) {
        --m_liftFrames;
        m_isDown = false;
        return Up();
    }
    if (!m_isDown) {
        // Landing: the light shows from the next frame and moves with the drag from there.
        m_finger = RandomTouchPoint();
        m_speed = m_random.Range(0.6f, 1.0f);
        m_isDown = true;
        return Down();
    }
    if (m_random.Chance(1.0f / 300.0f)) {
        m_liftFrames = m_random.Range(6, 30);
        m_isDown = false;
        return Up();
    }

    glm::vec2 step(0.0f);
    float nearest = std::numeric_limits<float>::max();
    for (glm::vec2 ghost : view.ghosts) {
        float distance = glm::length(ghost - view.light);
        if (distance >= nearest) continue;
        nearest = distance;
        step = (ghost - view.light) / view.unitsPerPixel;
    }
    float length = glm::length(step);
    float maxStep = MAX_FINGER_STEP * m_speed;
    if (length > maxStep) step *= maxStep / length;
    // A hand is never exact.
    step += m_random.InSquare(1.0f);

    glm::vec2 next = m_finger + step;
    if (!InTouchArea(next)) {
        // Out of room: lift and put the finger down again nearer the middle.
        m_liftFrames = m_random.Range(2, 8);
        m_isDown = false;
        return Up();
    }
    m_finger = next;
    return Down();
}

glm::vec2 AutoplayBot::RandomTouchPoint() {
    glm::vec2 screen = engine::Input::screenSize();
    return {m_random.Range(0.25f, 0.75f) * screen.x, m_random.Range(0.12f, 0.38f) * screen.y};
}

bool AutoplayBot::InTouchArea(glm::vec2 point) const {
    glm::vec2 screen = engine::Input::screenSize();
    return point.x >= 0.12f * screen.x && point.x <= 0.88f * screen.x && point.y >= 0.06f * screen.y &&
           point.y <= 0.44f * screen.y;
}

}  // namespace vellomir
