/*
 * Adds a second swing speed to the cloud's wave, switched by the eye's light, and keeps the
 * table's speeds to return to.
 */
#include "game/enemy/EnemyCloudMoveCurve.h"

namespace vellomir {

void EnemyCloudMoveCurve::SetData(const EnemyModel& model) {
    CurveMover::SetData(model);
    m_orgSpeed = m_speed;
    m_orgCurveSpeed = m_curveSpeed;
    m_weakSpeedRatio = GetParamFloat(model, 3);
}

void EnemyCloudMoveCurve::SetCurveSpeed(float curveSpeed) {
    m_curveSpeed = curveSpeed;
    // Both fields change together: 200 gives 2 degrees, about 0.035 radians.
    m_curveSpeedRad = m_curveSpeed / 100.0f * glm::pi<float>() / 180.0f;
}

void EnemyCloudMoveCurve::StartWeak() {
    SetCurveSpeed(m_curveSpeed * m_weakSpeedRatio);
    m_isWeek = true;
}

void EnemyCloudMoveCurve::EndWeak() {
    SetCurveSpeed(m_orgCurveSpeed);
    m_speed = m_orgSpeed;
    m_isWeek = false;
}

}  // namespace vellomir
