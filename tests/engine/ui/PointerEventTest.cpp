/*
 * Sends finger presses through Input and the EventSystem and counts which buttons click. Each
 * Finger call reports one pointer state and runs one frame; a tap is a press followed by a
 * release. Images are placed in canvas units around the centre, and Screen turns such a point into
 * pixels at scale 1.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"

using namespace engine;

namespace {

struct Counter {
    int clicks = 0;
    // The handler holds a pointer to this counter, so the counter has to stay in place for as long
    // as its button can be clicked.
    std::function<void()> Handler() { return [this] { ++clicks; }; }
};

Button& AddButton(Image& image, Counter& counter) {
    auto& button = image.gameObject().AddComponent<Button>();
    button.onClick().AddListener(counter.Handler());
    return button;
}

// Screen pixels of a canvas point on the 720 × 1280 screen (canvas origin at the centre).
glm::vec2 Screen(float x, float y) { return {360.0f + x, 640.0f + y}; }

}  // namespace

TEST_F(UiTest, PressAndReleaseOverAButtonClicksItOnce) {
    auto& canvas = MakeCanvas("Menu");
    Counter start;
    auto& button = AddButton(MakeImage("Start", canvas.transform(), {0, 0}, {200, 80}), start);

    Finger(true, Screen(10, 10));
    EXPECT_TRUE(button.isPressed());
    EXPECT_NEAR(button.targetGraphic()->tint().r, 0.78f, 1e-5f);
    // A slide of two pixels stays inside the 200 by 80 button, so the press is kept and the
    // release still clicks.
    Finger(true, Screen(12, 10));
    Finger(false, Screen(12, 10));
    EXPECT_EQ(start.clicks, 1);
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(button.targetGraphic()->tint(), colors::WHITE);

    Finger(false, Screen(12, 10));  // no finger: nothing more
    EXPECT_EQ(start.clicks, 1);
}

TEST_F(UiTest, NoClickWhenReleasedOutsideCancelledOrNotInteractable) {
    auto& canvas = MakeCanvas("Menu");
    Counter start;
    auto& button = AddButton(MakeImage("Start", canvas.transform(), {0, 0}, {200, 80}), start);

    Finger(true, Screen(0, 0));
    // The button reaches only 40 units above its centre, so 300 is well outside it when the finger
    // lifts.
    Finger(true, Screen(0, 300));
    Finger(false, Screen(0, 300));
    EXPECT_EQ(start.clicks, 0);

    Finger(true, Screen(0, 0));
    // Reported directly because Finger always passes false for the last field, the cancel flag.
    // The release is over the button, yet it must not click.
    Input::ReportPointer({false, Screen(0, 0), true});  // the system took the touch
    frame.Run();
    EXPECT_EQ(start.clicks, 0);

    button.SetInteractable(false);
    Tap(Screen(0, 0));
    EXPECT_EQ(start.clicks, 0);
    EXPECT_NEAR(button.targetGraphic()->tint().a, 0.5f, 1e-5f);
}

TEST_F(UiTest, TheTopmostTargetTakesTheTouchAndABlockerSwallowsIt) {
    auto& menu = MakeCanvas("Menu", 0);
    // Below spans x from -100 to 100 and Above from -50 to 150, so 60 lies on both and -90 on
    // Below alone.
    Counter below, above;
    AddButton(MakeImage("Below", menu.transform(), {0, 0}, {200, 80}), below);
    AddButton(MakeImage("Above", menu.transform(), {50, 0}, {200, 80}), above);  // later sibling: drawn on top

    Tap(Screen(60, 0));
    EXPECT_EQ(above.clicks, 1);
    EXPECT_EQ(below.clicks, 0);
    Tap(Screen(-90, 0));  // only the lower one is there
    EXPECT_EQ(below.clicks, 1);

    auto& lock = MakeCanvas("ScreenLock", 100);
    auto& blocker = GameObject::Create("Blocker", &lock.transform()).AddComponent<Image>();
    blocker.rectTransform().Stretch();
    blocker.SetColor(colors::CLEAR);  // invisible, still catches
    // These are the same two points that clicked before; the counts must now stay as they were.
    Tap(Screen(60, 0));
    Tap(Screen(-90, 0));
    EXPECT_EQ(above.clicks, 1);
    EXPECT_EQ(below.clicks, 1);

    // Disabling the canvas component is enough; its object and the blocker stay active.
    lock.SetEnabled(false);  // unlocked: touches reach the menu again
    Tap(Screen(60, 0));
    EXPECT_EQ(above.clicks, 2);
}

TEST_F(UiTest, SortOrderBeatsCreationOrderAndTheClickBubblesToAParentButton) {
    auto& front = MakeCanvas("Front", 5);
    auto& back = MakeCanvas("Back", 1);  // created later, drawn below
    Counter frontClicks, backClicks;
    auto& frontButton = MakeImage("FrontButton", front.transform(), {0, 0}, {300, 300});
    AddButton(frontButton, frontClicks);
    AddButton(MakeImage("BackButton", back.transform(), {0, 0}, {300, 300}), backClicks);
    // A label inside the button takes the hit; the button above it gets the click.
    MakeImage("Label", frontButton.transform(), {0, 0}, {100, 40});

    // The label has no button of its own, so the click goes up to its parent and not down to the
    // canvas behind.
    Tap(Screen(0, 0));
    EXPECT_EQ(frontClicks.clicks, 1);
    EXPECT_EQ(backClicks.clicks, 0);
}

TEST_F(UiTest, ImagesThatTakeNoHitsLetTouchesThroughAndInactiveButtonsNeverClick) {
    auto& canvas = MakeCanvas("Menu");
    Counter clicks;
    auto& image = MakeImage("Start", canvas.transform(), {0, 0}, {200, 80});
    AddButton(image, clicks);
    // A later sibling that covers the whole button: only its switched-off raycast target lets the
    // tap through.
    auto& glow = MakeImage("Glow", canvas.transform(), {0, 0}, {400, 400});
    glow.SetRaycastTarget(false);
    Tap(Screen(0, 0));
    EXPECT_EQ(clicks.clicks, 1);

    image.gameObject().SetActive(false);
    Tap(Screen(0, 0));
    EXPECT_EQ(clicks.clicks, 1);
}
