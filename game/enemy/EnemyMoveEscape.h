#pragma once
// EnemyMoveEscape: moves as EnemyMove but does not slow down when lit; instead, a moment after the
// light first reaches it, it dashes at m_escapeSpeed times its step for m_escapeTime seconds. One
// that stands still bolts in a random direction and stands again. A new dash waits for the last.
#include "game/enemy/EnemyMove.h"

namespace vellomir {

class EnemyMoveEscape : public EnemyMove {
public:
    enum EscapePhase { Idle = 0, Waiting = 1, Dashing = 2 };

    // Template values, then the row's Param 0 (dash factor) and Param 1 (dash seconds).
    float m_escapeSpeed = 0.0f;
    float m_escapeTime = 0.0f;

    int escapePhase() const { return m_escapePahse; }

    void Update() override;
    void SetData(const EnemyModel& model) override;
    void StartDamage() override;

protected:
    void UpdateMove() override {}
    void SetVecStartDamage() override {}
    void SetVecEndDamage() override {}

private:
    void UpdateEscape(float dt);

    int m_escapePahse = Idle;
    float m_timer = 0.0f;
    bool m_isZero = false;  // stood still before the dash
};

}  // namespace vellomir
