/*
 * Shows one advertising card at a time, and a separate bottom banner, on behalf of HouseAdService.
 * Build makes the objects hidden, and Start hands the service the callbacks that lead to Present
 * and ShowBanner. Present stores the caller's onClosed and starts Countdown, which decides when
 * each button appears. The buttons, a newer Present and OnDestroy all end in Close, which hides
 * the card and answers. A set m_onClosed therefore also means that a card still owes its answer.
 */
#include "game/scenes/HouseAdCards.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/math/Trig.h"
#include "game/hud/StageSprites.h"
#include "game/services/Production.h"
#include "game/ui_kit/LocalizedLabel.h"
#include "game/ui_kit/UiPiece.h"
#include "game/ui_kit/Widgets.h"

namespace vellomir {
namespace {

// Opaque: the movie offer's close button under a card showed through it, a faint square by the "x".
const engine::Color CARD{0.1f, 0.08f, 0.2f, 1.0f};
const engine::Color GOLD{1.0f, 0.76f, 0.1f, 1.0f};
const engine::Color PLATE{1.0f, 0.945f, 0.784f, 1.0f};
const engine::Color INK{0.1f, 0.07f, 0.19f, 1.0f};

}  // namespace

HouseAdCards& HouseAdCards::Build(engine::Transform* parent) {
    engine::Canvas& canvas = ui::Piece(parent, "HouseAds").Canvas(40);
    auto& cards = canvas.gameObject().AddComponent<HouseAdCards>();
    engine::Transform& root = canvas.transform();

    // The cover fills the canvas and takes touches, so a press beside the card does not reach what
    // lies beneath. m_card is this cover, so switching it shows or hides the whole card.
    engine::Image& cover = ui::Piece(root, "AdCard").Fill().CatchesTouches().Image({0.0f, 0.0f, 0.0f, 0.8f});
    cards.m_card = &cover.gameObject();
    engine::Transform& card = ui::Piece(cover.transform(), "Card").Size({600.0f, 820.0f}).Image(CARD).transform();
    cards.m_title = &ui::Piece(card, "Title").At({-20.0f, 330.0f}).Size({440.0f, 80.0f}).Text("", 38, GOLD);
    ui::Localize(ui::Piece(card, "Brand").At({0.0f, 260.0f}).Size({560.0f, 50.0f}).Text("", 26), Production::AD_BRAND);
    engine::Image& scene = ui::Piece(card, "Scene").At({0.0f, 20.0f}).Size({520.0f, 380.0f}).Image({0.02f, 0.02f, 0.05f, 1.0f});
    cards.m_scene = &scene.gameObject();
    ui::Piece(scene.transform(), "Spot").Size({260.0f, 260.0f}).Sprite(StageSprite("light_icon")).Image({1.0f, 0.95f, 0.7f, 0.35f});
    cards.m_ghost = &ui::Piece(scene.transform(), "Ghost").Size({120.0f, 120.0f}).Sprite(StageSprite("present")).Image().gameObject();
    cards.m_countdown = &ui::Piece(card, "Countdown").At({0.0f, -230.0f}).Size({560.0f, 60.0f}).Text("", 36);
    // Can report Watched unconditionally because Countdown reveals this button only once the time
    // has run out. The plain reference to cards holds because the component sits on the canvas
    // object above both buttons.
    cards.m_closeButton = &ui::Piece(card, "AdCloseButton").At({0.0f, -330.0f}).Size({260.0f, 96.0f}).ClickSound().Button(
        [&cards] { cards.Close(HouseAdService::Outcome::Watched); }, PLATE);
    // Each button shows only while a person may use it, so its keys answer only then: none during
    // an interstitial's countdown; Escape skips a video (forfeiting it); Return or Escape closes.
    cards.m_closeButton->AnswerCommand(engine::Command::Submit);
    cards.m_closeButton->AnswerCommand(engine::Command::Back);
    ui::Localize(ui::Piece(cards.m_closeButton->transform(), "Label").Size({260.0f, 96.0f}).Text("", 40, INK), Production::LABEL_CLOSE);
    cards.m_skipButton = &ui::Piece(card, "AdSkipButton").At({230.0f, 360.0f}).Size({80.0f, 80.0f}).ClickSound().Button(
        [&cards] { cards.Close(HouseAdService::Outcome::Closed); }, PLATE);
    cards.m_skipButton->AnswerCommand(engine::Command::Back);
    ui::Piece(cards.m_skipButton->transform(), "Label").Size({80.0f, 80.0f}).Text("x", 40, INK);

    engine::Image& banner = ui::Piece(root, "Banner").Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).Size({720.0f, 80.0f}).Image(CARD);
    engine::Text& line = ui::Piece(banner.transform(), "Line").Size({700.0f, 80.0f}).Text("", 32, GOLD);
    ui::Localize(line, Production::AD_BANNER);
    ui::AddOutline(line, 2.0f, INK);
    cards.m_banner = &banner.gameObject();

    // Only these two are switched off; the canvas object carrying the component stays active.
    cover.gameObject().SetActive(false);
    banner.gameObject().SetActive(false);
    return cards;
}

void HouseAdCards::Start() {
    engine::Ref<HouseAdCards> self(this);
    // The service may keep this callback longer than the component lives, so it checks the Ref and
    // answers Failed itself when the component is gone.
    HouseAdService::SetPresenter([self](HouseAdService::Kind kind, std::function<void(HouseAdService::Outcome)> onClosed) {
        if (self) self->Present(kind, std::move(onClosed));
        else onClosed(HouseAdService::Outcome::Failed);
    });
    HouseAdService::SetBannerPresenter([self](bool isShown) {
        if (self) self->ShowBanner(isShown);
    });
}

void HouseAdCards::OnDestroy() {
    // The presenters go first, so a caller that asks for another card while being answered below
    // does not reach this dying object.
    HouseAdService::SetPresenter(nullptr);
    HouseAdService::SetBannerPresenter(nullptr);
    // A card still up when the scene goes answers, so its caller never waits for ever.
    if (m_onClosed) Close(HouseAdService::Outcome::Failed);
}

void HouseAdCards::Present(HouseAdService::Kind kind, std::function<void(HouseAdService::Outcome)> onClosed) {
    if (m_onClosed) Close(HouseAdService::Outcome::Failed);  // one card at a time
    m_onClosed = std::move(onClosed);
    // Every kind except Interstitial counts as a video, with the ghost scene, the skip button and
    // the longer countdown.
    const bool isVideo = kind != HouseAdService::Kind::Interstitial;
    if (m_title) m_title->SetText(std::string(isVideo ? Production::AD_WATCH() : Production::AD_THANKS()));
    if (m_scene) m_scene->SetActive(isVideo);
    if (m_card) m_card->SetActive(true);
    // The Close above runs only if an answer was pending, so the old countdown is stopped here
    // too; two at once would both write the label and switch the buttons.
    StopRoutine(m_countdownRoutine);
    m_countdownRoutine = StartRoutine(Countdown(isVideo ? VIDEO_SECONDS : INTERSTITIAL_SECONDS, isVideo));
}

engine::Routine HouseAdCards::Countdown(float seconds, bool isVideo) {
    if (m_closeButton) m_closeButton->gameObject().SetActive(false);
    if (m_skipButton) m_skipButton->gameObject().SetActive(isVideo);
    const double start = engine::Time::timeAsDouble();
    // Time left is worked out from the start time on each frame, so frame lengths add up no error.
    for (double left = seconds; left > 0.0; left = seconds - (engine::Time::timeAsDouble() - start)) {
        // Rounding up makes a 5 second video read 5, 4, 3, 2, 1 and never 0: with 0.3 seconds left
        // it still shows 1.
        if (m_countdown) m_countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        if (isVideo && m_ghost) {
            const float t = static_cast<float>(engine::Time::timeAsDouble() - start);
            // The ghost stays inside the 520 by 380 scene: 180 plus half its 120 width is 240,
            // under 260, and 110 plus 60 is 170, under 190.
            m_ghost->transform().SetLocalPosition({engine::math::Sin(t * 1.7f) * 180.0f, engine::math::Sin(t * 2.9f) * 110.0f, 0.0f});
        }
        co_await engine::NextFrame{};
    }
    if (m_countdown) m_countdown->SetText(isVideo ? std::string(Production::AD_EARNED()) : std::string());
    // Both buttons answer Back, so they swap: before this point Back forfeits the video,
    // afterwards it counts as watched.
    if (m_skipButton) m_skipButton->gameObject().SetActive(false);
    if (m_closeButton) m_closeButton->gameObject().SetActive(true);
}

void HouseAdCards::Close(HouseAdService::Outcome outcome) {
    StopRoutine(m_countdownRoutine);
    if (m_card) m_card->SetActive(false);
    // The callback is taken out and the member cleared before the call, so a callback that
    // presents another card keeps its new onClosed, and a second Close has nothing left to answer.
    auto onClosed = std::move(m_onClosed);
    m_onClosed = nullptr;
    if (onClosed) onClosed(outcome);
}

void HouseAdCards::ShowBanner(bool isShown) {
    if (m_banner) m_banner->SetActive(isShown);
}

}  // namespace vellomir
