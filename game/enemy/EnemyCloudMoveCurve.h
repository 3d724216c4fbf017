#pragma once
// EnemyCloudMoveCurve: the cloud on a wave (Param 2 the swing speed); while its eye is lit the swing
// runs at Param 3 times its speed, and back at the table's when the eye is left.
#include "game/enemy/EnemyCloudBase.h"
#include "game/enemy/EnemyMovers.h"

namespace vellomir {

class EnemyCloudMoveCurve : public CurveMover<EnemyCloudBase, 2> {
public:
    float curveSpeed() const { return m_curveSpeed; }

    void SetData(const EnemyModel& model) override;
    void StartWeak() override;
    void EndWeak() override;

protected:
    float m_weakSpeedRatio = 1.0f;
    float m_orgSpeed = 0.0f;
    float m_orgCurveSpeed = 0.0f;

private:
    void SetCurveSpeed(float curveSpeed);
};

}  // namespace vellomir
