// The overlays on the application object: fade, loading icon, message dialog and screen lock.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/app/AppDialogManager.h"
#include "game/app/FadeManager.h"
#include "game/app/LoadingManager.h"
#include "game/app/ScreenLockManager.h"
#include "support/GameHarness.h"

namespace vellomir {
namespace {

using State = FadeManager::State;

// The application up on the title, no fade running.
class OverlayTest : public ::testing::Test {
protected:
    // The state is also None before the title's own fade-in begins, so the wait can end too early.
    // The 20 extra frames carry the game past that fade, and the assertion then confirms that no
    // fade is left to disturb the test.
    void SetUp() override {
        m_game.Launch(SceneId::Title);
        m_game.RunUntil([] { return FadeManager::I()->state() == State::None && LoadingManager::I()->m_icon; }, 30);
        m_game.Frames(20);
        ASSERT_EQ(Fade().state(), State::None);
    }
    static FadeManager& Fade() { return *FadeManager::I(); }
    static float Alpha() { return Fade().m_image->color().a; }
    static bool LayerShown() { return Fade().m_canvas->enabled(); }

    testing_support::GameHarness m_game;
};

// The fade-in paints the layer clear inside the call itself, but the state change, the layer's
// removal and the callback wait for the next frame. A caller must not expect completion by the
// time FadeIn returns.
TEST_F(OverlayTest, AZeroLengthFadeInClearsAtOnceAndRemovesTheLayerTheNextFrame) {
    int completed = 0;
    Fade().FadeOut(nullptr, 0.0f);
    m_game.Frame();
    ASSERT_TRUE(Fade().IsFading());

    Fade().FadeIn([&] { ++completed; }, 0.0f);
    EXPECT_EQ(Fade().state(), State::FadeIn);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(LayerShown());
    EXPECT_EQ(completed, 0);
    m_game.Frame();
    EXPECT_EQ(Fade().state(), State::None);
    EXPECT_FALSE(LayerShown());
    EXPECT_EQ(completed, 1);
}

TEST_F(OverlayTest, AFadeOutDarkensLinearlyThenStaysDarkAsFadingUntilTheNextFadeIn) {
    int completed = 0;
    Fade().FadeOut([&] { ++completed; }, 0.25f);
    EXPECT_EQ(Fade().state(), State::FadeOut);
    EXPECT_EQ(Alpha(), 0.0f) << "a fade-out starts from clear";
    m_game.Frames(3);
    // At 60 frames a second, three frames are 0.05 s, a fifth of the 0.25 s fade. Twelve more make
    // 15 frames, exactly the whole length.
    EXPECT_NEAR(Alpha(), 0.2f, 1e-5f);
    m_game.Frames(12);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_FALSE(Fade().IsFading()) << "Fading comes the frame after the layer is fully dark";
    EXPECT_EQ(completed, 0);
    m_game.Frame();
    EXPECT_TRUE(Fade().IsFading());
    EXPECT_EQ(completed, 1);
    m_game.Frames(30);
    EXPECT_TRUE(Fade().IsFading());
    EXPECT_TRUE(LayerShown()) << "the screen stays black";

    Fade().FadeIn(nullptr, 0.125f);
    EXPECT_FALSE(Fade().IsFading());
}

// Both fades write the same image and the same state, so whichever paints or finishes last decides
// what is seen. After 15 of its 60 frames the fade-in stands at 1 - 15/60 = 0.75.
TEST_F(OverlayTest, EachFadeStartsItsColourAfreshAndFadesDoNotStopEachOther) {
    Fade().FadeIn(nullptr, 1.0f);
    EXPECT_EQ(Alpha(), 1.0f) << "a fade-in jumps to opaque";
    m_game.Frames(15);
    EXPECT_NEAR(Alpha(), 0.75f, 1e-5f);

    int fadeOutDone = 0;
    Fade().FadeOut([&] { ++fadeOutDone; }, 0.25f);
    EXPECT_EQ(Alpha(), 0.0f) << "a fade-out jumps to clear";
    // Fifteen frames darken and the sixteenth completes the fade-out. By then the fade-in has run
    // 15 + 16 = 31 frames.
    m_game.Frames(16);
    EXPECT_EQ(fadeOutDone, 1);
    EXPECT_TRUE(Fade().IsFading());
    // The fade-in was not stopped: it goes on painting its own opacity.
    EXPECT_NEAR(Alpha(), 1.0f - 31.0f / 60.0f, 1e-5f);
    // This brings the fade-in to 61 frames: 60 to become clear and one more to remove the layer,
    // even though the fade-out had already reached Fading.
    m_game.Frames(30);
    EXPECT_EQ(Fade().state(), State::None) << "the fade-in, ending last, removed the layer";
    EXPECT_FALSE(LayerShown());
}

TEST_F(OverlayTest, TheLoadingIconTurnsOneDegreeBackPerFrameWhetherShownOrNot) {
    engine::Transform& icon = LoadingManager::I()->m_icon->transform();
    ASSERT_FALSE(LoadingManager::I()->IsShowIcon());
    float before = icon.localEulerAngles().z;
    m_game.Frames(10);
    float turned = icon.localEulerAngles().z - before;
    // The remainder folds a wrapped angle back: turning from 5 to 355 degrees reads as 350, which
    // becomes -10.
    EXPECT_NEAR(std::remainder(turned, 360.0f), -10.0f, 1e-3f);

    LoadingManager::I()->ShowIcon();
    before = icon.localEulerAngles().z;
    m_game.Frames(5);
    EXPECT_NEAR(std::remainder(icon.localEulerAngles().z - before, 360.0f), -5.0f, 1e-3f);

    // Turning depends on the object being active, not on the icon being shown. Hiding the icon
    // therefore cannot amount to deactivating its object, or the first ten frames would not have
    // turned it.
    icon.gameObject().SetActive(false);
    before = icon.localEulerAngles().z;
    m_game.Frames(5);
    EXPECT_NEAR(icon.localEulerAngles().z, before, 1e-4f) << "an inactive icon stays still";
}

// A second Show replaces the text of the open dialog and nothing is queued, so one click is enough
// to close it.
TEST_F(OverlayTest, TheDialogShowsTheLatestTextAndItsButtonClosesIt) {
    AppDialogManager& dialog = *AppDialogManager::I();
    EXPECT_FALSE(dialog.IsShow());
    dialog.Show("first");
    dialog.Show("second");
    EXPECT_TRUE(dialog.IsShow());
    EXPECT_EQ(dialog.m_text->text(), "second");

    engine::Button* close = dialog.m_root->gameObject().GetComponentInChildren<engine::Button>();
    ASSERT_NE(close, nullptr);
    close->Click();
    EXPECT_FALSE(dialog.IsShow());
}

// The topmost graphic before locking is remembered so that unlocking can be shown to give back
// exactly the same target. Both changes act on the raycast at once, with no frame run in between.
TEST_F(OverlayTest, TheScreenLockTakesEveryTouchWhileLocked) {
    glm::vec2 centre(360.0f, 640.0f);
    m_game.Frame();
    engine::Graphic* unlocked = engine::EventSystem::RaycastTopmost(centre);
    ScreenLockManager::I()->Lock();
    EXPECT_TRUE(ScreenLockManager::I()->IsLock());
    engine::Graphic* locked = engine::EventSystem::RaycastTopmost(centre);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->transform().IsChildOf(ScreenLockManager::I()->m_root->transform()));
    ScreenLockManager::I()->Unlock();
    EXPECT_EQ(engine::EventSystem::RaycastTopmost(centre), unlocked);
}

}  // namespace
}  // namespace vellomir
