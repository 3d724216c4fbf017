// The advertising cards in the window answer the keys as their buttons would, and only while a
// person may act: Escape skips a video during its countdown, Return or Escape closes a card once
// its countdown is over, and an interstitial's countdown takes no key at all.
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/services/HouseAdService.h"
#include "tests/game/stage/StageFixture.h"

namespace stage_test {
namespace {

using vellomir::HouseAdService;
using Outcome = HouseAdService::Outcome;

class AdCardKeysTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        HouseAdService::SetAnswer(std::nullopt);  // the cards answer, as in the window
        m_game.Frames(60);                        // the scene's fade-in is over the cards until then
    }
    void TearDown() override { HouseAdService::SetAnswer(HouseAdService::Answer::Reward); }

    void Key(engine::Command command) {
        m_game.backend().PressCommandOnce(command);
        m_game.Frames(2);
    }
    // Frames until the card's countdown is over (its close button shows).
    bool WaitOutCountdown() {
        return m_game.RunUntil([] {
            for (const auto& button : engine::Button::ShownButtons())
                if (button && button->gameObject().name() == "AdCloseButton") return true;
            return false;
        });
    }
};

TEST_F(AdCardKeysTest, AVideoIsSkippedByEscapeDuringItsCountdownAndClosedByEitherKeyAfterIt) {
    std::optional<Outcome> outcome;
    auto show = [&outcome] {
        outcome.reset();
        HouseAdService::ShowPlacement("video", [&outcome](Outcome result) { outcome = result; });
    };
    show();
    m_game.Frames(10);
    Key(engine::Command::Submit);
    EXPECT_FALSE(outcome) << "Return has nothing to do while the video plays";
    Key(engine::Command::Back);
    EXPECT_EQ(outcome, Outcome::Closed);

    for (engine::Command key : {engine::Command::Submit, engine::Command::Back}) {
        show();
        ASSERT_TRUE(WaitOutCountdown());
        EXPECT_FALSE(outcome);
        Key(key);
        EXPECT_EQ(outcome, Outcome::Watched) << "key " << static_cast<int>(key);
    }
    EXPECT_EQ(Stage().phase(), PHASE::START) << "no key went past the card to the stage";
}

TEST_F(AdCardKeysTest, AnInterstitialTakesNoKeyUntilItsCountdownIsOver) {
    for (engine::Command key : {engine::Command::Submit, engine::Command::Back}) {
        std::vector<std::string> events;
        HouseAdService::Show(HouseAdService::Kind::Interstitial, [&events](const std::string& event) { events.push_back(event); });
        m_game.Frames(10);
        Key(engine::Command::Back);
        Key(engine::Command::Submit);
        Key(engine::Command::Pause);
        EXPECT_TRUE(events.empty());
        ASSERT_TRUE(WaitOutCountdown());
        Key(key);
        EXPECT_EQ(events, (std::vector<std::string>{"DISPLAYEDINTER", "HIDDENINTER"})) << "key " << static_cast<int>(key);
    }
    EXPECT_EQ(Stage().phase(), PHASE::START);
}

}  // namespace
}  // namespace stage_test
