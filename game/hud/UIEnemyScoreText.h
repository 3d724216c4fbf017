#pragma once
// UIEnemyScoreText: the points of a defeated ghost, popping up where it died and flying into the
// score they add to (the bonus score in bonus time). The HUD keeps a pool of them; the component's
// enabled state is the "busy" flag: enabled from the HUD's pick until the flight ends or Stop.
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace vellomir {

class UIEnemyScoreText : public engine::Component {
public:
    static constexpr float AnimTime1 = 0.165f;  // grow
    static constexpr float AnimTime2 = 0.0825f; // shrink
    static constexpr float AnimTime3 = 0.15f;   // hold
    static constexpr float AnimTime4 = 0.2f;    // flight
    static constexpr float AnimTime5 = 0.05f;   // fade
    static constexpr float Scale1 = 0.0f;
    static constexpr float Scale2 = 2.5f;
    static constexpr float Scale3 = 1.5f;
    static constexpr float Scale4 = 0.75f;
    static constexpr float AnimPosX1 = 115.0f;
    static constexpr float AnimPosX2 = 0.0f;
    static constexpr float AnimPosXDigitOne = 15.0f;
    static constexpr float AnimPosY1 = 607.0f;
    static constexpr float AnimPosY2 = 543.0f;
    static constexpr float AlphaRatio = 0.75f;

    // Shows score at pos (canvas units) and flies it off; onComplete hears the bonus flag on arrival.
    // A pop-up still flying is cut short, and its own callback runs first.
    void StartAnim(std::int64_t score, glm::vec3 pos, bool isBonus, std::function<void(bool)> onComplete);
    // Idle: text hidden, component disabled.
    void Stop();
    bool isBonus() const { return m_isBonus; }
    // Where it popped up (canvas units).
    glm::vec3 startPos() const { return m_startPos; }

    engine::Ref<engine::Text> m_text;
    engine::RoutineHandle m_updateAnim;
    std::function<void(bool)> m_onComplete;
    bool m_isBonus = false;
    glm::vec3 m_scale{1.0f};
    glm::vec3 m_pos{0.0f};
    glm::vec3 m_startPos{0.0f};
    engine::Color m_color{1.0f};

protected:
    void Awake() override;

private:
    engine::Routine UpdateAnim(std::int64_t score, glm::vec3 pos, bool isBonus);
    void SetUniformScale(float scale);
    void SetAlpha(float alpha);
};

}  // namespace vellomir
