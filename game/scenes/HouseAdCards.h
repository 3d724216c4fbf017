#pragma once
// HouseAdCards: the cards our local advertising service shows in the window: an interstitial card
// with a countdown before its close button, a rewarded "video" (a few seconds of a ghost drifting
// through a spotlight, with a countdown; closing it early forfeits the reward) and the bottom banner.
// It answers the service when the player closes a card; while it lives it is the service's presenter.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/HouseAdService.h"

namespace vellomir {

class HouseAdCards : public engine::Component {
public:
    static constexpr float INTERSTITIAL_SECONDS = 3.0f;
    static constexpr float VIDEO_SECONDS = 5.0f;

    // Builds the cards on their own canvas, above the menus.
    static HouseAdCards& Build(engine::Transform* parent);

    void Present(HouseAdService::Kind kind, std::function<void(HouseAdService::Outcome)> onClosed);
    void ShowBanner(bool isShown);

    engine::Ref<engine::GameObject> m_card;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_countdown;
    engine::Ref<engine::GameObject> m_scene;  // the video's little scene
    engine::Ref<engine::GameObject> m_ghost;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<engine::Button> m_skipButton;
    engine::Ref<engine::GameObject> m_banner;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Countdown(float seconds, bool isVideo);
    void Close(HouseAdService::Outcome outcome);

    std::function<void(HouseAdService::Outcome)> m_onClosed;
    engine::RoutineHandle m_countdownRoutine;
};

}  // namespace vellomir
