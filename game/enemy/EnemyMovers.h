#pragma once
// The movement patterns as mix-ins over any ghost base, so that a shielded, dividing or family ghost
// moves exactly as its plain twin: `class EnemyShieldMoveCircle : public CircleMover<EnemyShieldBase>`.
// Each reads its speed (and its one extra value, at the Param index the kind names) in SetData, sets
// itself up on its first frame after the base, and moves every frame while in action.
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/math/Trig.h"
#include "game/enemy/EnemyBase.h"
#include "game/enemy/EnemyUtil.h"

namespace vellomir {

// Circles the stage centre at its spawn radius, facing outward on each half of the stage.
template <class Base>
class CircleMover : public Base {
public:
    // Template values (m_speed is then the row's Speed; m_center comes from the template only).
    float m_speed = 0.0f;
    glm::vec2 m_center{0.0f};

    void SetData(const EnemyModel& model) override {
        Base::SetData(model);
        m_speed = static_cast<float>(model.Speed);
    }
    void Start() override {
        Base::Start();
        EnemyUtil::InitCircle(this->transform().localPosition(), m_center, m_speed, m_distance, m_angle, m_angleSpeed);
    }
    void Update() override {
        if (this->m_isPreDeath) return;
        Base::Update();
        EnemyUtil::UpdateCircle(this->m_isAction, m_angleSpeed, m_distance, m_angle, this->transform());
        this->m_moveX = engine::math::Cos(m_angle) * m_distance;
    }

protected:
    float m_distance = 0.0f;
    float m_angle = 0.0f;       // radians
    float m_angleSpeed = 0.0f;  // radians per frame
};

// A breathing orbit: the radius swings between m_minDistance (Param MinParam) and the spawn radius.
template <class Base, int MinParam = 0>
class ArcMover : public Base {
public:
    // Template values (then the row's Speed and Param; m_center comes from the template only).
    float m_speed = 0.0f;
    glm::vec2 m_center{0.0f};
    float m_minDistance = 0.0f;

    void SetData(const EnemyModel& model) override {
        Base::SetData(model);
        m_speed = static_cast<float>(model.Speed);
        m_minDistance = EnemyBase::GetParamFloat(model, MinParam);
    }
    void Start() override {
        Base::Start();
        EnemyUtil::InitArc(this->transform(), m_center, m_speed, m_distance, m_maxDistance, m_distanceAngle, m_angle,
                           m_angleSpeed);
    }
    void Update() override {
        if (this->m_isPreDeath) return;
        Base::Update();
        EnemyUtil::UpdateArc(this->m_isAction, this->transform(), m_angleSpeed, m_minDistance, m_maxDistance,
                             m_distanceAngle, m_distance, m_angle);
        this->m_moveX = engine::math::Cos(m_angle) * m_distance;
    }

protected:
    float m_distance = 0.0f;
    float m_angle = 0.0f;
    float m_angleSpeed = 0.0f;
    float m_maxDistance = 0.0f;
    float m_distanceAngle = 0.0f;
};

// A sine wave travelling along x or y; the swing speed is Param SwingParam (hundredths of a degree
// per frame).
template <class Base, int SwingParam = 0>
class CurveMover : public Base {
public:
    // Template values (then the row's Speed and Param).
    float m_speed = 0.0f;
    float m_curveSpeed = 0.0f;

    bool horizontal() const { return m_horizontal; }
    float curveDistance() const { return m_curveDistance; }
    float angle() const { return m_angle; }

    void SetData(const EnemyModel& model) override {
        Base::SetData(model);
        m_speed = static_cast<float>(model.Speed);
        m_curveSpeed = EnemyBase::GetParamFloat(model, SwingParam);
        m_curveSpeedRad = m_curveSpeed / 100.0f * glm::pi<float>() / 180.0f;
    }
    void Start() override {
        Base::Start();
        EnemyUtil::InitCurve(this->transform(), m_speed, m_curveSpeed, m_horizontal, m_curveDistance, m_angle, m_vec,
                             m_curveSpeedRad);
    }
    void Update() override {
        if (this->m_isPreDeath) return;
        Base::Update();
        EnemyUtil::UpdateCurve(this->m_isAction, this->transform(), m_curveSpeedRad, m_curveDistance, m_horizontal,
                               m_angle, m_vec, this->m_moveX);
    }

protected:
    bool m_horizontal = false;
    float m_curveDistance = 0.0f;  // amplitude
    float m_angle = 0.0f;
    float m_vec = 0.0f;            // travel step per frame, signed
    float m_curveSpeedRad = 0.0f;  // radians per frame
};

// Straight steps in a random start direction, bouncing at the enemy bounds; slows down while lit (by
// m_damageSpeed) and takes its full speed again, in its current direction, when unlit. The kinds that
// move so (plain movers, eaters, the crossing bonus ghosts) override the four steps they change.
template <class Base>
class SlowingMover : public Base {
public:
    // Template values (m_speed is then the row's Speed).
    float m_speed = 0.0f;
    float m_damageSpeed = 0.5f;

    glm::vec3 vec() const { return m_vec; }

    void SetData(const EnemyModel& model) override {
        Base::SetData(model);
        m_speed = static_cast<float>(model.Speed);
    }
    void Start() override {
        Base::Start();
        updateRandVec();
    }
    void Update() override {
        if (this->m_isPreDeath) return;
        Base::Update();
        UpdateMove();
        this->m_moveX = m_vec.x;
    }
    void StartDamage() override {
        Base::StartDamage();
        SetVecStartDamage();
    }
    void EndDamage() override {
        Base::EndDamage();
        SetVecEndDamage();
    }

protected:
    virtual void updateRandVec() { m_vec = m_orgVec = EnemyUtil::GetMoveRandVec(m_speed); }
    virtual void UpdateMove() { EnemyUtil::UpdateMove(this->m_isAction, this->transform(), m_vec, m_orgVec); }
    virtual void SetVecStartDamage() { m_vec *= m_damageSpeed; }
    virtual void SetVecEndDamage() { m_vec = m_orgVec; }

    glm::vec3 m_vec{0.0f};     // the step per frame
    glm::vec3 m_orgVec{0.0f};  // the step at full speed
};

// Straight steps as SlowingMover's, but at full speed whether lit or not. KeepsOrgVec: the step at
// full speed is kept too (a dividing ghost) or stays zero (a shielded one, which never needs it).
template <class Base, bool KeepsOrgVec>
class StraightMover : public SlowingMover<Base> {
protected:
    void updateRandVec() override {
        this->m_vec = EnemyUtil::GetMoveRandVec(this->m_speed);
        if constexpr (KeepsOrgVec) this->m_orgVec = this->m_vec;
    }
    void SetVecStartDamage() override {}
    void SetVecEndDamage() override {}
};

}  // namespace vellomir
