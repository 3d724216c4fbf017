#pragma once
// AchievementToast: the games service's banner at the top of the screen when an achievement is
// unlocked ("Achievement unlocked" with its name), one after another when several come at once.
// It takes no touches and stays over every scene.
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/services/GSCManager.h"

namespace vellomir {

class AchievementToast : public engine::Component {
public:
    static constexpr int SORTING_ORDER = 850;
    static constexpr float SHOW_SECONDS = 2.2f;

    // Builds the banner, hidden, on its own canvas under parent.
    static AchievementToast& Build(engine::Transform& parent);

    // Shows the unlock now, or after those before it.
    void Push(GSCManager::AchievementType type);
    bool IsShown() const { return m_canvas && m_canvas->enabled(); }

    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::Text> m_caption;
    engine::Ref<engine::Text> m_name;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Shows the next waiting unlock; hides the banner when none waits.
    void ShowNext();

    std::deque<GSCManager::AchievementType> m_waiting;
    float m_timeLeft = 0.0f;
};

}  // namespace vellomir
