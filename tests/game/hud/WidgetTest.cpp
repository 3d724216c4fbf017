/*
 * Tests the small HUD widgets one at a time, each wired by hand in SetUp instead of by the HUD
 * builder. Numbers are set and then read back as the digits or text on show, with frames run in
 * between where a widget counts up. The battery and the item button turn a ratio into a bar size,
 * and the battery into colours as well. Several widgets depend on an earlier step, such as a first
 * frame or an Init call, and the tests keep to that order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/UIBattery.h"
#include "game/hud/UIItemHelper.h"
#include "game/hud/UIScoreHelper.h"
#include "game/hud/UIScoreText.h"
#include "HudFixture.h"

namespace vellomir {
namespace {

class Widgets : public ::testing::Test {
protected:
    hud_test::HudWorld hud;
    testing_support::ManualFrame& frame = hud.frame;
};

TEST_F(Widgets, NumberHidesLeadingZerosUnlessAsked) {
    UINumber& number = hud_test::MakeNumber(3);
    // One number object goes through all the rows, so digits hidden by one row must return in the
    // next, as from 0 to 105. Zeros inside or at the end of a value stay visible. For 1234 on
    // three digits the top place would need a 12, which has no picture, and reads as an
    // underscore.
    const struct {
        long long value;
        bool zeroSet;
        const char* shown;
    } cases[] = {
        {7, false, "7"}, {0, false, "0"}, {105, false, "105"}, {7, true, "007"}, {40, false, "40"},
        {1234, false, "_34"},  // beyond the digits: the top one has no picture
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        number.SetNumber(c.value, c.zeroSet);
        EXPECT_EQ(hud_test::Shown(number), c.shown);
    }
}

class ScoreCount : public Widgets {
protected:
    UINumber& number = hud_test::MakeNumber(5);
    UIScoreHelper& score = number.gameObject().AddComponent<UIScoreHelper>();

    void SetUp() override { score.m_number = &number; }
    // What the counter shows right after the call and after each of the next frames.
    std::vector<std::string> Count(int target, int frames) {
        // The call already shows the first step, so the result holds one entry more than the
        // frames that are run.
        score.SetNumber(target, false, false);
        std::vector<std::string> shown{hud_test::Shown(number)};
        for (int i = 0; i < frames; ++i) {
            frame.Run();
            shown.push_back(hud_test::Shown(number));
        }
        return shown;
    }
};

TEST_F(ScoreCount, CountsUpInTenEqualStepsThenShowsTheExactValue) {
    // The step is 25 / 10 in whole numbers, which is 2. Ten steps reach 20, and the frame after
    // them jumps to 25, so the rounding loss is made up at the end.
    EXPECT_EQ(Count(25, 11), (std::vector<std::string>{"2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "25", "25"}));
}

TEST_F(ScoreCount, SmallDifferencesWaitTenFrames) {
    // Here 9 / 10 gives a step of 0, so the old value stands for all ten steps before the exact
    // one appears.
    EXPECT_EQ(Count(9, 10), (std::vector<std::string>{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "9"}));
}

TEST_F(ScoreCount, ANewTargetContinuesFromTheValueShown) {
    Count(25, 2);  // shows 6
    // From 6 to 55 the difference is 49 and the step 4, giving 10 and 14. From 14 down to 0 the
    // step is -14 / 10 = -1, so the next value is 13.
    EXPECT_EQ(Count(55, 1), (std::vector<std::string>{"10", "14"}));
    EXPECT_EQ(Count(0, 0), (std::vector<std::string>{"13"}));  // counting down truncates toward zero
    // The last argument writes the value at once and must also end the count toward 0 that is
    // still running; otherwise the 12 frames below would overwrite 321.
    score.SetNumber(321, false, true);
    EXPECT_EQ(hud_test::Shown(number), "321");
    frame.Run(12);
    EXPECT_EQ(hud_test::Shown(number), "321");
}

TEST_F(ScoreCount, ColourReachesTheLabelAndEveryDigit) {
    auto& label = score.gameObject().AddComponent<engine::Image>();
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    score.SetColor(grey);
    EXPECT_EQ(label.color(), grey);
    EXPECT_EQ(score.GetColor(), grey);
    // No number has been set in this test, so a picture taken from the middle of a digit shows
    // that the colour doesn't depend on which picture is visible.
    auto& picture = number.m_items[3]->transform().GetChild(7);
    EXPECT_EQ(picture.gameObject().GetComponent<engine::Image>()->color(), grey);
}

class ScoreInText : public Widgets {
protected:
    engine::GameObject& object = engine::GameObject::Create("BonusScore");
    engine::Text& text = object.AddComponent<engine::Text>();
    UIScoreText& score = object.AddComponent<UIScoreText>();
    void SetUp() override { score.m_text = &text; }
};

TEST_F(ScoreInText, ZeroOrLessShowsNothing) {
    score.SetNumber(12, true);
    EXPECT_EQ(text.text(), "12");
    score.SetNumber(0, true);
    EXPECT_EQ(text.text(), "");
    score.SetNumber(-5, true);
    EXPECT_EQ(text.text(), "");
}

TEST_F(ScoreInText, CountsUpWhenShownAndWritesAtOnceWhenHidden) {
    score.SetNumber(100, false);
    EXPECT_EQ(text.text(), "10");
    frame.Run(10);
    EXPECT_EQ(text.text(), "100");
    // With the object inactive the count is skipped and 300 is written with no frame run. The
    // active case above starts at 10, a tenth of the target.
    object.SetActive(false);
    score.SetNumber(300, false);
    EXPECT_EQ(text.text(), "300");
}

class Battery : public Widgets {
protected:
    engine::GameObject& object = engine::GameObject::Create("Battery");
    engine::GameObject& barObject = engine::GameObject::Create("Bar", &object.transform());
    engine::Image& barImage = barObject.AddComponent<engine::Image>();
    UIBar& bar = barObject.AddComponent<UIBar>();
    engine::Image& frameImage = object.AddComponent<engine::Image>();
    engine::Text& text = engine::GameObject::Create("Percent", &object.transform()).AddComponent<engine::Text>();
    UIBattery& battery = object.AddComponent<UIBattery>();

    void SetUp() override {
        // The size has to be set before the first frame, because that is when the bar takes its
        // current width as the full one.
        barImage.rectTransform().SetSize({200.0f, 30.0f});
        bar.m_bar = &barImage.rectTransform();
        battery.m_bar = &bar;
        battery.m_barImage = &barImage;
        battery.m_frameImage = &frameImage;
        battery.m_text = &text;
    }
};

TEST_F(Battery, BeforeItsFirstFrameTheBarHasNoFullWidth) {
    // Without a first frame the full width is still 0, and half of it is 0 too; the height is left
    // alone.
    bar.SetRatio(0.5f);
    EXPECT_EQ(barImage.rectTransform().size(), glm::vec2(0.0f, 30.0f));
}

TEST_F(Battery, ColoursByRatioAndKeepsAlphas) {
    frame.Run();
    const engine::Color green = battery.m_green, yellow = battery.m_yellow, red = battery.m_red;
    // Green holds from 0.5 up and red from 0.1 down, with yellow at 0.3. Between these points the
    // colours blend evenly: 0.4 lies halfway from yellow to green and 0.2 halfway from red to
    // yellow.
    const struct {
        float ratio;
        engine::Color rgb;
    } cases[] = {{1.0f, green}, {0.5f, green}, {0.4f, (yellow + green) * 0.5f}, {0.3f, yellow},
                 {0.2f, (red + yellow) * 0.5f}, {0.1f, red}, {0.0f, red}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        // Black is set before each row so that a colour left from the previous one can't satisfy
        // the checks, and the two different alphas show which one the text takes.
        barImage.SetColor({0, 0, 0, 0.6f});
        frameImage.SetColor({0, 0, 0, 0.2f});
        battery.SetRatio(c.ratio);
        EXPECT_NEAR(barImage.rectTransform().size().x, 200.0f * c.ratio, 1e-3f);
        for (const engine::Graphic* g : {static_cast<const engine::Graphic*>(&barImage), static_cast<const engine::Graphic*>(&frameImage), static_cast<const engine::Graphic*>(&text)}) {
            EXPECT_NEAR(g->color().r, c.rgb.r, 1e-5f);
            EXPECT_NEAR(g->color().g, c.rgb.g, 1e-5f);
            EXPECT_NEAR(g->color().b, c.rgb.b, 1e-5f);
        }
        EXPECT_EQ(barImage.color().a, 0.6f);
        EXPECT_EQ(text.color().a, 0.6f);  // the text follows the bar's alpha
        EXPECT_EQ(frameImage.color().a, 0.2f);
    }
}

TEST_F(Battery, RainbowCopiesTheFrameColourAfterEveryFrame) {
    battery.StartRainbow();
    // Set before the frame runs, since the copy is made during the frame. Alpha is copied as well,
    // unlike in SetRatio, where the frame and the bar keep their own.
    frameImage.SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    frame.Run();
    EXPECT_EQ(text.color(), frameImage.color());
    EXPECT_EQ(barImage.color(), frameImage.color());
    battery.EndRainbow();
    frameImage.SetColor({1, 1, 1, 1});
    frame.Run();
    EXPECT_NE(text.color(), frameImage.color());
}

class ItemButton : public Widgets {
protected:
    engine::GameObject& object = engine::GameObject::Create("WideItem");
    UIItemHelper& item = object.AddComponent<UIItemHelper>();
    // Used by the member initialisers below, so object must stay declared above them. The height
    // of 10 differs from the gauge's full 93, which makes a resize by Init visible, while the
    // width of 80 must survive it.
    engine::Image& Part(const char* name) {
        auto& image = engine::GameObject::Create(name, &object.transform()).AddComponent<engine::Image>();
        image.rectTransform().SetSize({80.0f, 10.0f});
        return image;
    }
    engine::Image& base = Part("Base");
    engine::Image& off = Part("Off");
    engine::Image& on = Part("On");
    engine::Image& icon = Part("Icon");

    void SetUp() override {
        item.m_base = &base;
        item.m_off = &off;
        item.m_on = &on;
        item.m_icon = &icon;
    }
};

TEST_F(ItemButton, InitShowsAFullOffGaugeWithTheAtlasPictures) {
    item.Init("item_on_wide", "light_icon");
    EXPECT_TRUE(off.gameObject().activeSelf());
    EXPECT_FALSE(on.gameObject().activeSelf());
    EXPECT_EQ(off.rectTransform().size(), glm::vec2(80.0f, 93.0f));
    EXPECT_EQ(on.rectTransform().size(), glm::vec2(80.0f, 93.0f));
    EXPECT_EQ(icon.color(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(icon.rectTransform().size(), UIItemHelper::OffSize);
    // Ends the test when a picture is missing, because the lines below dereference all four.
    ASSERT_TRUE(base.sprite() && off.sprite() && on.sprite() && icon.sprite());
    EXPECT_EQ(base.sprite()->name(), "item_base");
    EXPECT_EQ(off.sprite()->name(), "item_base");
    EXPECT_EQ(on.sprite()->name(), "item_on_wide");
    EXPECT_EQ(icon.sprite()->name(), "light_icon");
}

TEST_F(ItemButton, OnShowsTheOnGaugeDrainingWithTheRatio) {
    item.Init("item_on_laser", "laser_icon");  // not in this atlas: no picture, nothing breaks
    EXPECT_FALSE(on.sprite());
    item.On();
    item.UpdateRatio(0.5f);
    EXPECT_FALSE(off.gameObject().activeSelf());
    EXPECT_TRUE(on.gameObject().activeSelf());
    // Half of the full height of 93. Both gauges are resized, although only one of them is
    // visible.
    EXPECT_EQ(on.rectTransform().size(), glm::vec2(80.0f, 46.5f));
    EXPECT_EQ(off.rectTransform().size(), glm::vec2(80.0f, 46.5f));
    EXPECT_EQ(icon.color(), engine::colors::WHITE);
    EXPECT_EQ(icon.rectTransform().size(), UIItemHelper::OnSize);
}

}  // namespace
}  // namespace vellomir
