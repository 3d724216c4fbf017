#pragma once
// EnemyMoveCurve: a sine wave that travels along x or y (a coin decides, and another the way);
// the travel turns at the bounds of its axis, the swing is never bounded.
#include "game/enemy/EnemyBase.h"

namespace vellomir {

class EnemyMoveCurve : public EnemyBase {
public:
    // Template values (then the row's Speed and Param 0, hundredths of a degree per frame).
    float m_speed = 0.0f;
    float m_curveSpeed = 0.0f;

    bool horizontal() const { return m_horizontal; }
    float curveDistance() const { return m_curveDistance; }
    float angle() const { return m_angle; }

    void Start() override;
    void Update() override;
    void SetData(const EnemyModel& model) override;

protected:
    bool m_horizontal = false;
    float m_curveDistance = 0.0f;  // amplitude
    float m_angle = 0.0f;
    float m_vec = 0.0f;            // travel step per frame, signed
    float m_curveSpeedRad = 0.0f;  // radians per frame
};

}  // namespace vellomir
