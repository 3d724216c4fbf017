/*
 * Builds the stage HUD in a small test world, drives it through its public calls (Refresh, the
 * score, combo, popup, added-time and bonus calls) and reads the results back from the scene
 * parts: texts, colours, active flags, positions. The fixture runs one frame first, so the tests
 * begin after the manager's start-up. Animations advance only when a test runs frames, so the
 * frame counts are part of the expectations: a check in mid-animation needs the count to fall
 * inside the right phase. A second fixture repeats the layout checks on three screen shapes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/app/InputManager.h"
#include "game/hud/HudLayout.h"
#include "game/hud/StageHudBuilder.h"
#include "game/tuning/StageParamManager.h"
#include "HudFixture.h"

namespace vellomir {
namespace {

using View = StageUIManager::StageView;

// Member order matters here: the screen size is set first, then the world is made, then the HUD is
// built in it, because C++ initialises members in the order they are declared. Moving screenSet
// below hud would build the HUD before the size a test asked for is set.
class Hud : public ::testing::Test {
protected:
    explicit Hud(glm::ivec2 screen = {720, 1280}) : screenSet(screen) {}
    // The screen size is static state of Input and outlives the test, so it goes back to the
    // default for the tests that follow.
    ~Hud() override { engine::Input::SetScreenSize({720, 1280}); }

    // Wraps the static call in a member so that it runs during member initialisation. In the
    // constructor's body it would come after the HUD was already built.
    struct ScreenSet {
        explicit ScreenSet(glm::ivec2 screen) { engine::Input::SetScreenSize(screen); }
    } screenSet;
    hud_test::HudWorld world;
    // Refers into world, so it must stay declared after it.
    testing_support::ManualFrame& frame = world.frame;
    StageUIManager& hud = BuildStageHud(nullptr);
    const StageHudParts& parts = hud.parts();

    void SetUp() override { frame.Run(); }  // the manager's start-up

    std::string Kills() const { return hud_test::Shown(*parts.m_enemyNumber); }
    std::string TimeText() const { return parts.m_timeText->text(); }
    static ColorAnimRainbow* RainbowOn(engine::GameObject& object) { return object.GetComponent<ColorAnimRainbow>(); }
    engine::Image& FrameImage() const { return *parts.m_frame->gameObject().GetComponent<engine::Image>(); }
};

TEST_F(Hud, StartUpHidesThePartsOfOtherPhasesAndAssignsTheAtlasPictures) {
    EXPECT_FALSE(parts.m_startButton->gameObject().activeSelf());
    EXPECT_FALSE(parts.m_resultBack->gameObject().activeSelf());
    EXPECT_FALSE(parts.m_endEffect->gameObject().activeSelf());
    EXPECT_FALSE(parts.m_pauseButton->gameObject().activeSelf());
    EXPECT_FALSE(parts.m_bonusStartRoot->activeSelf());
    EXPECT_FALSE(parts.m_comboRoot->activeSelf());
    EXPECT_FALSE(parts.m_frameAdd->gameObject().activeSelf());
    EXPECT_FALSE(parts.m_lowerAdd->gameObject().activeSelf());
    EXPECT_FALSE(RainbowOn(parts.m_frame->gameObject())->enabled());
    // The bonus score and the bonus label are a pair: ShowScore(true) swaps which of the two is
    // visible, and start-up leaves the label showing.
    EXPECT_FALSE(parts.m_bonusScoreText->gameObject().activeSelf());
    EXPECT_TRUE(parts.m_bonusText->activeSelf());
    ASSERT_TRUE(FrameImage().sprite());
    EXPECT_EQ(FrameImage().sprite()->name(), "flame");
    EXPECT_EQ(parts.m_bonusGauge->sprite()->name(), "bonus_on");
    for (const auto* popup : parts.m_enemyScoreRoot->GetComponentsInChildren<UIEnemyScoreText>(true))
        EXPECT_FALSE(popup->enabled());
}

// The view's values are, in order, the battery's fill, the time shown as text, the kills and
// whether play is on.
TEST_F(Hud, RefreshesOnlyOnChangeAndShowsTheKillsEvenWhenZero) {
    hud.Refresh({1.0f, 1.0f, 0, false});
    EXPECT_EQ(Kills(), "0");  // the remembered count starts at 99
    EXPECT_EQ(TimeText(), "100%");
    // Writes other values straight into the widgets behind the manager's back. A second Refresh
    // with the same view must leave "5" and "-" standing, which shows that it compares with what
    // it remembers and not with what is on screen.
    parts.m_enemyNumber->SetNumber(5, false);
    parts.m_timeText->SetText("-");
    hud.Refresh({1.0f, 1.0f, 0, false});
    EXPECT_EQ(Kills(), "5");
    EXPECT_EQ(TimeText(), "-");
    hud.Refresh({0.5f, 0.5f, 12, false});
    EXPECT_EQ(Kills(), "12");
    EXPECT_EQ(TimeText(), "50%");
}

TEST_F(Hud, TimeGivenBackShowsAboveAHundredWhileTheBatteryStaysFull) {
    // The two ratios part here: the text follows the second (1.254 gives "125%"), while the bar
    // follows the first, which stays at 1.
    hud.Refresh({1.0f, 1.254f, 0, true});
    EXPECT_EQ(TimeText(), "125%");
    EXPECT_EQ(FrameImage().color(), engine::colors::WHITE);
    // The width at a ratio of 1 is the reference for the half and empty bars below, so it has to
    // be read before the next Refresh.
    const float full = parts.m_battery->m_barImage->rectTransform().size().x;
    hud.Refresh({0.5f, 0.5f, 0, true});
    EXPECT_FLOAT_EQ(parts.m_battery->m_barImage->rectTransform().size().x, full * 0.5f);
    hud.Refresh({0.0f, 0.0f, 0, true});
    EXPECT_EQ(TimeText(), "0%");
    EXPECT_EQ(parts.m_battery->m_barImage->rectTransform().size().x, 0.0f);
    EXPECT_EQ(glm::vec3(FrameImage().color()), glm::vec3(1.0f, 0.2509804f, 0.0f));
}

// The warning needs two things: StartTimerBlink must have armed it, and the ratio must be under
// 0.3. The steps test each one missing before both hold.
TEST_F(Hud, LowTimeWarningBlinksBelowThreeTenthsOnlyWhileArmed) {
    hud.Refresh({0.2f, 0.2f, 0, true});
    EXPECT_FALSE(parts.m_frameAnim->enabled());  // not armed
    hud.StartTimerBlink();
    hud.Refresh({0.3f, 0.3f, 0, true});
    EXPECT_FALSE(parts.m_frameAnim->enabled());  // strictly below
    // A faded bar is planted first, so that the alpha of 1 checked below can only come from the
    // blink's start resetting it.
    parts.m_battery->m_barImage->SetColor({1, 1, 1, 0.2f});
    hud.Refresh({0.29f, 0.29f, 0, true});
    for (auto* blinker : {parts.m_batteryBarAnim.Get(), parts.m_boardAnim.Get(), parts.m_frameAnim.Get(),
                          parts.m_frameOnAnim.Get(), parts.m_frameOffAnim.Get()})
        EXPECT_TRUE(blinker->enabled());
    EXPECT_EQ(parts.m_battery->m_barImage->color().a, 1.0f);  // the battery's bar starts opaque
    frame.Run(10);
    EXPECT_LT(FrameImage().color().a, 1.0f);

    // Going back above the limit stops the blinkers and restores the frame's alpha, but leaves the
    // warning armed: the Refresh at 0.1 starts it again without another StartTimerBlink.
    hud.Refresh({0.6f, 0.6f, 0, true});  // time given back
    EXPECT_FALSE(parts.m_frameAnim->enabled());
    EXPECT_EQ(FrameImage().color().a, 1.0f);

    hud.Refresh({0.1f, 0.1f, 0, true});
    EXPECT_TRUE(hud.isTimerBlinkEnable());
    frame.Run(10);
    // Unlike time given back, this also disarms. isEnableTimerBlink reports the arming, whether or
    // not anything blinks: after EndBonus it is true again with the last ratio at 0.9.
    hud.ResetTimerBlink();
    EXPECT_FALSE(parts.m_frameAnim->enabled());
    EXPECT_FALSE(hud.isEnableTimerBlink());
    EXPECT_EQ(FrameImage().color().a, 1.0f);
}

// The first smoke layer is off at exactly 0.2 and reaches 64/255 (0.2509804) at 0.1; at 0.15,
// halfway, it has half of that, 32/255. The second layer is still off at 0.15 and has 32/255 at
// both 0.1 and 0.
TEST_F(Hud, SmokeCreepsInBelowAFifthOfTheTime) {
    const struct {
        float ratio;
        bool first, second;
        float alpha1, alpha2;
    } cases[] = {
        {0.2f, false, false, 0.0f, 0.0f},
        {0.15f, true, false, 0.1254902f, 0.0f},
        {0.1f, true, true, 0.2509804f, 0.1254902f},
        {0.0f, true, true, 0.2509804f, 0.1254902f},
    };
    // The rows run in order on one HUD, so each also checks the change from the row before. The
    // alpha of a hidden layer is not compared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        hud.Refresh({c.ratio, c.ratio, 0, true});
        EXPECT_EQ(parts.m_smokeFrameRoot1->activeSelf(), c.first);
        EXPECT_EQ(parts.m_smokeFrameRoot2->activeSelf(), c.second);
        if (c.first) {
            for (auto* image : parts.m_smokeFrameRoot1->GetComponentsInChildren<engine::Image>(true))
                EXPECT_NEAR(image->color().a, c.alpha1, 1e-5f);
        }
        if (c.second) {
            for (auto* image : parts.m_smokeFrameRoot2->GetComponentsInChildren<engine::Image>(true))
                EXPECT_NEAR(image->color().a, c.alpha2, 1e-5f);
        }
    }
}

TEST_F(Hud, TheMainScoreFreezesWhileGreyedForABonus) {
    hud.UpdateScore(42, true);
    EXPECT_EQ(hud_test::Shown(*parts.m_scoreHelper->m_number), "42");
    hud.ShowScore(true);
    EXPECT_TRUE(parts.m_bonusScoreText->gameObject().activeSelf());
    EXPECT_FALSE(parts.m_bonusText->activeSelf());
    // The 99 does not reach the main number while the bonus score is up, so it is sent again after
    // ShowScore(false).
    hud.UpdateScore(99, true);
    EXPECT_EQ(hud_test::Shown(*parts.m_scoreHelper->m_number), "42");
    hud.ShowScore(false);
    hud.UpdateScore(99, true);
    EXPECT_EQ(hud_test::Shown(*parts.m_scoreHelper->m_number), "99");
}

TEST_F(Hud, ComboPopsFromOneAndHidesAtZero) {
    hud.ShowCombo(1, {});
    EXPECT_TRUE(parts.m_comboRoot->activeSelf());
    EXPECT_EQ(parts.m_comboText->text(), "1");
    // The pop starts from nothing: x and y are zero in the same call that shows the combo, before
    // a frame has run. It overshoots by frame 5 and rests at full size by frame 20.
    EXPECT_EQ(parts.m_comboText->transform().localScale(), glm::vec3(0.0f, 0.0f, 1.0f));
    frame.Run(5);
    EXPECT_GT(parts.m_comboText->transform().localScale().x, 1.0f);  // growing past its size
    frame.Run(15);
    EXPECT_EQ(parts.m_comboText->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(parts.m_comboRoot->transform().localPosition(), StageUIManager::ComboPos);
    hud.ShowCombo(0, {});
    EXPECT_FALSE(parts.m_comboRoot->activeSelf());
}

TEST_F(Hud, ThePopupPoolReusesItsTextsAndSkipsKillsWhenAllAreBusy) {
    const auto pool = parts.m_enemyScoreRoot->GetComponentsInChildren<UIEnemyScoreText>(true);
    int arrived = 0;
    // The <= asks for one popup more than the pool holds. That last call finds no idle text, so
    // its number is dropped and its callback is not called; code that waits for the callback must
    // not count on it.
    for (std::size_t i = 0; i <= pool.size(); ++i) hud.ShowEnemyScore(10, {}, [&](bool) { ++arrived; });
    for (const auto* popup : pool) EXPECT_TRUE(popup->enabled());
    frame.Run(60);
    EXPECT_EQ(arrived, static_cast<int>(pool.size()));  // the one that found none busy-free never reports
    for (const auto* popup : pool) EXPECT_FALSE(popup->enabled());
    // A null callback is accepted, as for callers that need no news of the arrival.
    hud.ShowEnemyScore(7, {}, nullptr);
    EXPECT_TRUE(pool.front()->enabled());  // the first idle text again
    EXPECT_EQ(pool.front()->m_text->text(), "7");
}

TEST_F(Hud, KillsLandingTogetherSpreadTheirNumbersApartBetweenTheBars) {
    for (int i = 0; i < 6; ++i) hud.ShowEnemyScore(625, {}, nullptr);  // one place: a family or a split dying at once
    // Start positions are compared, not current ones, and sorted first, so the test does not
    // depend on the order in which the numbers were spread.
    std::vector<float> ys;
    for (const auto* popup : parts.m_enemyScoreRoot->GetComponentsInChildren<UIEnemyScoreText>(true))
        if (popup->enabled()) ys.push_back(popup->startPos().y);
    // Stops the test here if the count is off, since front() and back() on an empty vector are
    // undefined.
    ASSERT_EQ(ys.size(), 6u);
    std::sort(ys.begin(), ys.end());
    EXPECT_GE(ys.front(), hud.PopupBottom());
    EXPECT_NEAR(hud.PopupBottom(), 40.0f, 1.0f) << "over the board's top edge, on 16:9";
    EXPECT_LE(ys.back(), StageUIManager::POPUP_TOP);
    for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_GE(ys[i] - ys[i - 1], hud_layout::POPUP_LINE) << "numbers " << i - 1 << " and " << i;
}

TEST_F(Hud, NumbersKeepOffTheBonusBannerWhileItShows) {
    hud.ShowBonusStart(true);
    for (int i = 0; i < 6; ++i) hud.ShowEnemyScore(822, {}, nullptr);  // a stack growing up towards the banner
    const float banner = parts.m_bonusStartRoot->transform().localPosition().y;
    int above = 0;
    for (const auto* popup : parts.m_enemyScoreRoot->GetComponentsInChildren<UIEnemyScoreText>(true)) {
        if (!popup->enabled()) continue;
        const float y = popup->startPos().y;
        // The band kept free runs from 70 below the banner's position to 20 above it, widened by
        // one popup line on both sides. A number may start on either edge but not between them.
        EXPECT_TRUE(y <= banner - 70.0f - hud_layout::POPUP_LINE || y >= banner + 20.0f + hud_layout::POPUP_LINE)
            << "a number at " << y << " on the banner at " << banner;
        // Counts the numbers over the banner, so the test cannot pass with the whole stack
        // squeezed in below it.
        above += y > banner;
    }
    EXPECT_GT(above, 0) << "the stack goes on above the banner";
}

TEST_F(Hud, AddedTimeChargesIntoTheBatteryAndShowsItsPercentage) {
    // The percentage is a share of LIMIT_TIME, so the parameters must exist before the animation
    // starts.
    auto& params = engine::GameObject::Create("Params").AddComponent<StageParamManager>();
    params.m_data.LIMIT_TIME = 60.0f;
    bool charged = false;
    hud.StartAddTimeAnim(2.0f, {}, [&] { charged = true; });
    EXPECT_FALSE(parts.m_addTimeRoot->activeSelf());
    frame.Run(20);  // past the first wait, fading in
    EXPECT_TRUE(parts.m_addTimeRoot->activeSelf());
    frame.Run(20);  // holding where the ghost was
    EXPECT_EQ(parts.m_addTimeBattery->color().a, 1.0f);
    // 100 frames in, the battery has landed: the callback has run and its picture has faded out,
    // but the root stays active because the percentage is still on show. Another 65 frames hide
    // both.
    frame.Run(60);
    EXPECT_TRUE(charged);
    EXPECT_EQ(parts.m_addTimeRoot->transform().localPosition(), StageUIManager::AddTimeEndPos);
    EXPECT_EQ(parts.m_addTimeText->text(), "+3%");  // 2 / 60 of the limit, rounded down
    EXPECT_TRUE(parts.m_addTimeText->gameObject().activeSelf());
    EXPECT_EQ(parts.m_addTimeBattery->color().a, 0.0f);
    frame.Run(65);
    EXPECT_FALSE(parts.m_addTimeRoot->activeSelf());
    EXPECT_FALSE(parts.m_addTimeText->gameObject().activeSelf());
}

TEST_F(Hud, ANewChargeTakesThePercentageOfTheOneItCutShortNoFurther) {
    auto& params = engine::GameObject::Create("Params").AddComponent<StageParamManager>();
    params.m_data.LIMIT_TIME = 20.0f;
    hud.StartAddTimeAnim(4.0f, {}, nullptr);
    frame.Run(100);
    ASSERT_TRUE(parts.m_addTimeText->gameObject().activeSelf());  // landed: "+20%" over the battery
    // Starting again while the first text is still up must put everything back to the beginning:
    // root away from the battery, text hidden. The 20 and 80 frames that follow add up to the same
    // 100 the first charge took to land.
    hud.StartAddTimeAnim(4.0f, {}, nullptr);                      // a second battery, or the bonus's start
    frame.Run(20);
    EXPECT_NE(parts.m_addTimeRoot->transform().localPosition(), StageUIManager::AddTimeEndPos) << "holding where the ghost was";
    EXPECT_FALSE(parts.m_addTimeText->gameObject().activeSelf()) << "the first one's text does not come along";
    frame.Run(80);
    EXPECT_EQ(parts.m_addTimeRoot->transform().localPosition(), StageUIManager::AddTimeEndPos);
    EXPECT_TRUE(parts.m_addTimeText->gameObject().activeSelf());
    EXPECT_EQ(parts.m_addTimeText->text(), "+20%");
}

TEST_F(Hud, BonusModeStartsAndStopsTheRainbowAndTheBanner) {
    // The objects that carry a rainbow component and must switch together: on with StartBonus, off
    // with EndBonus.
    std::vector<engine::GameObject*> cycled{&parts.m_frame->gameObject(), &parts.m_frameAdd->gameObject(),
                                            &parts.m_lowerColorChange->gameObject(), &parts.m_lowerAdd->gameObject(),
                                            parts.m_targetRoot.Get(), &parts.m_bonusBase->gameObject()};
    // Armed beforehand, so that the check after StartBonus shows the bonus disarming the warning;
    // EndBonus arms it again.
    hud.StartTimerBlink();
    hud.StartBonus();
    hud.ShowBonusStart(true);
    hud.ShowScore(true);
    EXPECT_FALSE(hud.isEnableTimerBlink());
    for (auto* object : cycled) EXPECT_TRUE(RainbowOn(*object)->enabled()) << object->name();
    EXPECT_TRUE(parts.m_frameAdd->gameObject().activeSelf());
    EXPECT_EQ(parts.m_bonusGauge->color(), StageUIManager::StartBonusGaugeColor);
    EXPECT_TRUE(parts.m_bonusStartRoot->activeSelf());
    frame.Run(40);  // letter after letter; the info line comes with the third
    EXPECT_TRUE(parts.m_bonusScoreInfo->activeSelf());
    frame.Run(60);
    EXPECT_FALSE(parts.m_bonusStartRoot->activeSelf());  // the banner's routine hid it
    EXPECT_FALSE(parts.m_bonusScoreInfo->activeSelf());

    hud.Refresh({0.9f, 0.9f, 0, true});
    frame.Run(3);
    const engine::Color cycling = FrameImage().color();
    EXPECT_NE(glm::vec3(cycling), glm::vec3(1.0f));  // the time colour leaves a cycling frame alone

    hud.UpdateBonusScore(250, true);
    bool done = false;
    // The bonus score flies up to the main score, and the callback runs only once it is there,
    // within 38 frames. The text is then hidden and put back at its start position with full
    // alpha, ready for the next bonus.
    hud.EndBonus(250, [&] { done = true; });
    for (auto* object : cycled) EXPECT_FALSE(RainbowOn(*object)->enabled()) << object->name();
    EXPECT_FALSE(parts.m_frameAdd->gameObject().activeSelf());
    EXPECT_FALSE(parts.m_lowerAdd->gameObject().activeSelf());
    EXPECT_EQ(parts.m_bonusGauge->color(), StageUIManager::EndBonusGaugeColor);
    EXPECT_EQ(parts.m_bonusBase->color(), StageUIManager::EndBonusGaugeColor);
    EXPECT_EQ(parts.m_comboText->color(), StageUIManager::EndBonusComboColor);
    EXPECT_TRUE(hud.isEnableTimerBlink());
    frame.Run(18);  // mid-flight toward the main score: three digits end at x 85
    EXPECT_GT(parts.m_bonusScoreText->transform().localPosition().y, StageUIManager::BonusScoreStartPos.y);
    frame.Run(20);
    EXPECT_TRUE(done);
    EXPECT_FALSE(parts.m_bonusScoreText->gameObject().activeSelf());
    EXPECT_EQ(parts.m_bonusScoreText->transform().localPosition(), StageUIManager::BonusScoreStartPos);
    EXPECT_EQ(parts.m_bonusScoreText->m_text->color().a, 1.0f);
    EXPECT_EQ(parts.m_scoreHelper->GetColor(), engine::colors::WHITE);
}

TEST_F(Hud, HidingTheBannerStopsItsRoutine) {
    hud.ShowBonusStart(true);
    // Far enough in for the routine to be running, and well short of the frames it needs to finish
    // and hide the banner by itself.
    frame.Run(15);
    hud.ShowBonusStart(false);
    const auto letters = parts.m_bonusStartRoot->GetComponentsInChildren<engine::Text>(true);
    // The root is switched on by hand, so a routine that had survived would have 30 frames to
    // enable a letter, a mover or the info line.
    parts.m_bonusStartRoot->SetActive(true);  // a stopped routine enables nothing any more
    frame.Run(30);
    for (const auto* text : letters) {
        // Texts under the info line are left out, as their own enabled flag says nothing about the
        // routine; the info line's active flag is checked at the end instead.
        const bool isLetter = !text->transform().IsChildOf(parts.m_bonusScoreInfo->transform());
        EXPECT_TRUE(!isLetter || !text->enabled());
    }
    for (const auto* mover : parts.m_bonusStartRoot->GetComponentsInChildren<UIPingPongPosAnim>(true))
        EXPECT_FALSE(mover->enabled());
    EXPECT_FALSE(parts.m_bonusScoreInfo->activeSelf());
}

TEST_F(Hud, TheFingerMarkerShowsOnlyDuringPlayWithAFingerDown) {
    engine::GameObject::Create("Input").AddComponent<InputManager>();
    engine::Input::SetTouches({{0, {700.0f, 1000.0f}, {}, engine::TouchPhase::Stationary}});  // upper half, far right
    // A frame runs between setting the touches and the Refresh that depends on them, here and
    // after the finger lifts.
    frame.Run();
    hud.Refresh({1.0f, 1.0f, 0, false});  // START: no marker even with a finger down
    EXPECT_FALSE(parts.m_point->activeSelf());
    hud.Refresh({1.0f, 1.0f, 0, true});
    EXPECT_TRUE(parts.m_point->activeSelf());
    EXPECT_EQ(parts.m_point->transform().localPosition(), glm::vec3(295.0f, -190.0f, 0.0f));  // the band's corner
    engine::Input::SetTouches({});
    frame.Run();
    hud.Refresh({1.0f, 1.0f, 0, true});
    EXPECT_FALSE(parts.m_point->activeSelf());
}

TEST_F(Hud, EndEffectScalesItsPatternAboutTheCentre) {
    hud.UpdateEndEffect(10.0f);
    EXPECT_EQ(parts.m_endEffect->material().mainTextureScale, glm::vec2(10.0f));
    // Scaling by s about the centre needs an offset of (1 - s) / 2: for 10 that is -4.5, and the
    // middle of the texture, 0.5 * 10 - 4.5 = 0.5, stays where it was.
    EXPECT_EQ(parts.m_endEffect->material().mainTextureOffset, glm::vec2(-4.5f));
}

// What one screen should give. Tall19 is 1560 high at a width of 720, which is 1.21875 times 1280:
// its field of view equals 99 * (1 + 0.21875 / 2) and its stretch 1 + 140 / 1560. Wide4 is wider
// than 9:16 and keeps the values of Tall16.
struct ShapeCase {
    const char* name;
    glm::ivec2 screen;
    float fov, heightRatio, stretch;
};

// Hud is already a gtest Test, so only the parameter interface is added; TestWithParam would bring
// in a second Test base. gtest sets the parameter before it constructs the fixture, so GetParam
// can be used in the constructor.
class HudShape : public Hud, public ::testing::WithParamInterface<ShapeCase> {
protected:
    HudShape() : Hud(GetParam().screen) {}
};

TEST_P(HudShape, FrameFieldOfViewAndHeightRatioFollowTheScreen) {
    const ShapeCase& c = GetParam();
    auto& camera = engine::GameObject::Create("StageCamera").AddComponent<engine::Camera>();
    EXPECT_NEAR(hud.GetFov(), c.fov, 1e-3f);
    // The camera's rectangle is the same half of the screen for each shape; only the field of view
    // and the positions of the parts follow the height.
    EXPECT_EQ(hud.InitFrame(camera), (engine::Rect{0.0f, 0.5f, 1.0f, 0.5f}));
    EXPECT_NEAR(hud.GetHeightRatio(), c.heightRatio, 1e-4f);
    EXPECT_NEAR(parts.m_frame->transform().localPosition().y, 560.0f * c.stretch, 1e-3f);
    EXPECT_NEAR(parts.m_topRoot->transform().localPosition().y, 640.0f * c.stretch, 1e-3f);
    frame.Run(2);  // later layouts keep it
    EXPECT_NEAR(hud.GetHeightRatio(), c.heightRatio, 1e-4f);
    EXPECT_NEAR(parts.m_topRoot->transform().localPosition().y, 640.0f * c.stretch, 1e-3f);
}

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, HudShape,
                         ::testing::Values(ShapeCase{"Tall16", {1080, 1920}, 99.0f, 1.0f, 1.0f},
                                           ShapeCase{"Tall19", {900, 1950}, 109.828125f, 1.2f, 1.0897436f},
                                           ShapeCase{"Wide4", {1200, 1600}, 99.0f, 1.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellomir
