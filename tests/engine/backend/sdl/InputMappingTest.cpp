/*
 * Checks the way from window input to a canvas click, one layer at a time: first the game's area
 * in the window and the mapping of points into it, then the tracker that reduces mouse and fingers
 * to one pointer, and last the whole backend with real buttons. Window points count y from the
 * top, game points from the bottom, so most expected values are flipped.
 */
#include "SdlFixture.h"

#include <SDL.h>

#include "engine/backend/sdl/Pillarbox.h"
#include "engine/backend/sdl/PointerTracker.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

TEST(PillarboxTest, WideOutputsGetBarsBesideTallOnesTheWholeWindowAndTallerStillBarsAbove) {
    struct Case {
        glm::ivec2 output;
        PixelRect area;
    };
    // The area is at most 9:16 wide and 9:21 tall: 1080 high gives 607.5, rounded to 608, with
    // (1920 - 608) / 2 = 656 on the left; 180 wide gives 420 high, with (1600 - 420) / 2 = 590
    // above. An empty window gives an empty area.
    for (const Case& c : {Case{{720, 1280}, {0, 0, 720, 1280}}, Case{{1920, 1080}, {656, 0, 608, 1080}},
                          Case{{720, 1600}, {0, 0, 720, 1600}}, Case{{360, 840}, {0, 0, 360, 840}},
                          Case{{180, 1600}, {0, 590, 180, 420}}, Case{{0, 0}, {0, 0, 0, 0}}})
        EXPECT_EQ(GameArea(c.output), c.area) << c.output.x << "x" << c.output.y;
    PixelRect area = GameArea({1920, 1080});
    EXPECT_EQ(ToGamePoint({656.0f, 0.0f}, area), glm::vec2(0.0f, 1080.0f));
    EXPECT_EQ(ToGamePoint({2000.0f, 1080.0f}, area), glm::vec2(608.0f, 0.0f));  // clamped into the area
    area = GameArea({180, 1600});
    EXPECT_EQ(ToGamePoint({0.0f, 590.0f}, area), glm::vec2(0.0f, 420.0f));  // the top of the area
    // 1500 lies 910 below the area's top, so 420 - 910 falls under zero and is held at 0.
    EXPECT_EQ(ToGamePoint({90.0f, 1500.0f}, area), glm::vec2(90.0f, 0.0f));  // a click on the bar below
}

TEST(PointerTrackerTest, OneFingerOnceAndQuickTapsStillShow) {
    PixelRect area{0, 0, 100, 200};
    PointerTracker pointer;
    pointer.Press(PointerTracker::MOUSE, {10, 20}, area);
    pointer.Release(PointerTracker::MOUSE, {10, 20});
    PointerSample first = pointer.Sample(area);
    EXPECT_TRUE(first.down);  // pressed and released between two frames
    // The area is 200 high, so y = 200 - 20 = 180.
    EXPECT_EQ(first.position, glm::vec2(10, 180));
    EXPECT_FALSE(pointer.Sample(area).down);

    pointer.Press(7, {50, 50}, area);
    EXPECT_TRUE(pointer.Sample(area).down);
    pointer.Press(8, {90, 90}, area);  // a second finger
    pointer.Move(8, {95, 95});
    EXPECT_EQ(pointer.Sample(area).position, glm::vec2(50, 150));
    pointer.Release(7, {55, 50});
    // Finger 8 has not been released, yet it does not take over from finger 7.
    EXPECT_FALSE(pointer.Sample(area).down);  // a held press lifts at once

    // A press must begin inside the area; it is dropped, not clamped to the edge as ToGamePoint
    // does.
    pointer.Press(PointerTracker::MOUSE, {150, 50}, {0, 0, 100, 200});  // outside the area
    EXPECT_FALSE(pointer.Sample(area).down);
    pointer.Press(9, {50, 50}, area);
    // Sampled once so that the press is already known as held when it is cancelled.
    pointer.Sample(area);
    pointer.Cancel();
    EXPECT_TRUE(pointer.Sample(area).cancelled);
}

namespace {

// SDL sets which to SDL_TOUCH_MOUSEID on mouse events it makes from touches; the default stands
// for a real mouse.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    return event;
}

// SDL gives finger positions as fractions of the window. The finger id is the same for each event,
// so only the device tells a real touch from a copy.
SDL_Event Finger(Uint32 type, float x, float y, SDL_TouchID device) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = 3;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

}  // namespace

TEST_F(SdlTest, APillarBoxedClickReachesTheRightCanvasPointAndCopiesAreNotCounted) {
    Start({400, 400});  // wider than 9:16: the game is 225 wide, from x = 87
    ASSERT_EQ(backend->gameArea(), (PixelRect{87, 0, 225, 400}));
    auto& canvas = GameObject::Create("Menu").AddComponent<Canvas>();
    int left = 0, right = 0;
    // Each button covers the part of the canvas between its anchors and counts into the caller's
    // variable, which must outlive the clicks.
    auto addButton = [&](glm::vec2 anchorMin, glm::vec2 anchorMax, int& clicks) {
        auto& image = GameObject::Create("Button", &canvas.transform()).AddComponent<Image>();
        image.rectTransform().Stretch();
        image.rectTransform().SetAnchors(anchorMin, anchorMax);
        image.gameObject().AddComponent<Button>().onClick().AddListener([&clicks] { ++clicks; });
    };
    addButton({0, 0}, {0.5f, 1}, left);
    addButton({0.5f, 0}, {1, 1}, right);
    auto click = [&](int x, int y) {
        backend->HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, x, y));
        runtime->Frame();
        backend->HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, x, y));
        runtime->Frame();
    };

    // Sent by hand, not through click, because the touch has to be read while still held. At 200
    // of 225 it lies in the right half.
    backend->HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 87 + 200, 100));
    runtime->Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(200.0f, 300.0f));  // game pixels, y from the bottom
    backend->HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 87 + 200, 100));
    runtime->Frame();
    EXPECT_EQ(right, 1);

    click(87 + 20, 200);
    EXPECT_EQ(left, 1);
    click(20, 200);  // in the bar beside the game
    EXPECT_EQ(left + right, 2);

    // SDL's mouse copy of a touch and touch copy of the mouse are both ignored: one finger, once.
    backend->HandleEvent(Finger(SDL_FINGERDOWN, 0.3f, 0.5f, 1));
    // The copy sits where the finger does, 0.3 x 400 = 120, while the next one is at 280, so
    // counting either would show as a second touch or a moved one.
    backend->HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 120, 200, SDL_TOUCH_MOUSEID));
    backend->HandleEvent(Finger(SDL_FINGERDOWN, 0.7f, 0.5f, SDL_MOUSE_TOUCHID));
    runtime->Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // 120 - 87 = 33, in the left half.
    EXPECT_NEAR(Input::GetTouch(0).position.x, 0.3f * 400 - 87, 1e-3f);
    backend->HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 120, 200, SDL_TOUCH_MOUSEID));
    runtime->Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);  // the copy's release changed nothing
    backend->HandleEvent(Finger(SDL_FINGERUP, 0.3f, 0.5f, 1));
    runtime->Frame();
    // Up from 1 by a single click, made by the real finger's release.
    EXPECT_EQ(left, 2);
}
