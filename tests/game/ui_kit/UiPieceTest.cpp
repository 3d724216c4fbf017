// The UI kit: a piece lies where its named calls put it whatever their order, takes touches only as
// a button or when told to, and the label button sizes its label by the piece.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/sound/ButtonSound.h"
#include "game/ui_kit/Widgets.h"
#include "support/ManualFrame.h"

namespace vellomir {
namespace {

// The members build on one another in this order: the frame driver, the canvas, then a 400 × 300
// parent whose size the expected numbers below are worked from.
class UiPiece : public ::testing::Test {
protected:
    testing_support::ManualFrame frame;
    engine::Canvas& canvas = ui::Piece(nullptr, "Canvas").Canvas(0);
    engine::RectTransform& parent = ui::Piece(canvas.transform(), "Parent").Size({400.0f, 300.0f}).Rect();
};

TEST_F(UiPiece, NamedCallsPlaceItTheSameInAnyOrder) {
    // The anchors span the parent's width but share one height, so the size means different things
    // on each axis: x is added to the span, 400 - 20 = 380, while y is the height itself, 90.
    const glm::vec2 min{0.0f, 0.0f}, max{1.0f, 0.0f}, pivot{0.5f, 0.0f}, size{-20.0f, 90.0f}, at{10.0f, 30.0f};
    // Here the size and position are named before the anchors they depend on; the second chain
    // names them last.
    engine::RectTransform& first =
        ui::Piece(parent.transform(), "First").At(at).Size(size).Pivot(pivot).AnchorMax(max).AnchorMin(min).Rect();
    engine::RectTransform& last =
        ui::Piece(parent.transform(), "Last").AnchorMin(min).AnchorMax(max).Pivot(pivot).Size(size).At(at).Rect();
    for (const engine::RectTransform* rect : {&first, &last}) {
        EXPECT_EQ(rect->anchoredPosition(), at);
        EXPECT_EQ(rect->size(), glm::vec2(380.0f, 90.0f));
        EXPECT_EQ(rect->pivot(), pivot);
    }
    EXPECT_EQ(first.transform().localPosition(), last.transform().localPosition());
    // Hanging from the parent's bottom edge: 150 below its centre, then 30 up.
    EXPECT_EQ(first.transform().localPosition(), glm::vec3(10.0f, -120.0f, 0.0f));
}

TEST_F(UiPiece, OnlyWhatIsNamedIsSet) {
    engine::RectTransform& plain = ui::Piece(parent.transform(), "Plain").Rect();
    EXPECT_EQ(plain.sizeDelta(), glm::vec2(100.0f, 100.0f));  // the engine's default rectangle
    EXPECT_EQ(plain.anchoredPosition(), glm::vec2(0.0f));
    // The layer comes from the parent, with no call naming it.
    EXPECT_EQ(plain.gameObject().layer(), canvas.gameObject().layer());

    // Fill stretches the piece over the parent, so a negative size is an inset: 400 - 60 = 340 and
    // 300 - 60 = 240.
    engine::RectTransform& inset = ui::Piece(parent.transform(), "Inset").Fill().Size({-60.0f, -60.0f}).Rect();
    EXPECT_EQ(inset.size(), glm::vec2(340.0f, 240.0f));
}

TEST_F(UiPiece, ButtonsAndPiecesToldToTakeTouches) {
    using Make = std::function<engine::Graphic&(ui::Piece)>;
    // The lambdas spell out their reference return type, since a deduced one would return the
    // graphic by value and the check would not read the component on the piece. The button case
    // looks up its image because Button returns the button, not a graphic.
    const struct {
        const char* what;
        Make make;
        bool catches;
    } cases[] = {
        {"image", [](ui::Piece p) -> engine::Graphic& { return p.Image(); }, false},
        {"text", [](ui::Piece p) -> engine::Graphic& { return p.Text("x", 20); }, false},
        {"raw image", [](ui::Piece p) -> engine::Graphic& { return p.RawImage(nullptr); }, false},
        {"blocker", [](ui::Piece p) -> engine::Graphic& { return p.CatchesTouches().Image(); }, true},
        {"button",
         [](ui::Piece p) -> engine::Graphic& { return *p.Button({}).gameObject().GetComponent<engine::Image>(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.make(ui::Piece(parent.transform(), c.what)).raycastTarget(), c.catches);
    }
}

TEST_F(UiPiece, TheLabelButtonSizesItsLabelAndClicksWithTheSound) {
    engine::Button& button =
        ui::MakeLabelButton(ui::Piece(parent.transform(), "Ok").At({0.0f, -120.0f}).Size({200.0f, 80.0f}), "OK", [] {});
    engine::Text* label = button.gameObject().GetComponentInChildren<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "OK");
    EXPECT_EQ(label->fontSize(), 36);  // 0.45 of the height
    EXPECT_EQ(label->rectTransform().size(), glm::vec2(176.0f, 80.0f));  // clear of the rounded ends: 0.15 of the height each
    EXPECT_EQ(button.gameObject().GetComponent<engine::Image>()->type(), engine::Image::Type::Sliced);
    EXPECT_NE(button.gameObject().GetComponent<ButtonSound>(), nullptr);
    EXPECT_EQ(button.onClick().listenerCount(), 2);  // the handler, then the sound
}

}  // namespace
}  // namespace vellomir
