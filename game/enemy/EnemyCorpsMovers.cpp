/*
 * Gives the snake its four ways of moving. The base calls initParent on a member that leads and
 * initChild on one that takes over from the member ahead, and only then initSetOldPos to fill a
 * fresh trail, which therefore can rely on the speeds and distances set before. updateMove runs
 * only for a member with nobody ahead; the others just step into old positions. After a cut the
 * base works from front to back, so each member copies values its neighbour has already renewed.
 */
#include "game/enemy/EnemyCorpsMovers.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/math/ArcTrig.h"
#include "engine/core/math/Trig.h"
#include "game/enemy/EnemyUtil.h"

namespace vellomir {

namespace {

// The angle of a position around a centre.
float AngleAround(glm::vec3 pos, glm::vec2 center) { return engine::math::Atan2(pos.y - center.y, pos.x - center.x); }

// The member ahead as the same mover (a line is always made of copies of one leader).
template <class T>
const T& AheadAs(const T& self, EnemyCorpsBase* ahead) {
    const T* typed = dynamic_cast<const T*>(ahead);
    // With nobody ahead, or another type there, the member gets itself back, and copying from it
    // changes nothing.
    return typed ? *typed : self;
}

}  // namespace

// --- straight ---

void EnemyCorpsMove::initParent() { m_vec = EnemyUtil::GetMoveRandVec(m_speed * LeaderSpeedFactor()); }
void EnemyCorpsMove::initChild() { m_vec = AheadAs(*this, Ahead()).m_vec; }
glm::vec3 EnemyCorpsMove::initSetOldPos(int no) {
    // One trail entry stands for two frames, hence the 2. At speed 4 the trail index is 24, so a
    // step of 0.04 units puts that entry 25 × 2 × 0.04 = 2 units back.
    return transform().localPosition() - m_vec * static_cast<float>(no + 1) * 2.0f;
}
void EnemyCorpsMove::updateMove() {
    EnemyUtil::UpdateMove(m_isAction, transform(), m_vec, m_orgVec);
    m_moveX = m_vec.x;
}

// --- breathing orbit ---

void EnemyCorpsMoveArc::SetData(const EnemyModel& model) {
    EnemyCorpsBase::SetData(model);
    // Param 0 is already the number of followers, so the movers' own values start at Param 1.
    m_minDistance = GetParamFloat(model, 1);
}
void EnemyCorpsMoveArc::initParent() {
    EnemyUtil::InitArc(transform(), m_center, m_speed * LeaderSpeedFactor(), m_distance, m_maxDistance, m_distanceAngle,
                       m_angle, m_angleSpeed);
}
void EnemyCorpsMoveArc::initChild() {
    const EnemyCorpsMoveArc& ahead = AheadAs(*this, Ahead());
    m_distance = ahead.m_distance;
    m_angleSpeed = ahead.m_angleSpeed;
    m_maxDistance = ahead.m_maxDistance;
    m_distanceAngle = ahead.m_distanceAngle;
    // The angle is not copied: it comes from the member's own place, so that it carries on from
    // where it stands.
    m_angle = AngleAround(transform().localPosition(), m_center);
}
glm::vec3 EnemyCorpsMoveArc::initSetOldPos(int no) {
    float a = AngleAround(transform().localPosition(), m_center) + static_cast<float>(no + 1) * m_angleSpeed * 2.0f;
    // The radius swings between the two distances: with 2 and 6, a distance angle of 30 degrees
    // gives 2 + 4 × 0.5 = 4.
    float r = m_minDistance + (m_maxDistance - m_minDistance) * std::abs(engine::math::Sin(m_distanceAngle));
    return {r * engine::math::Cos(a), r * engine::math::Sin(a), 0.0f};
}
void EnemyCorpsMoveArc::updateMove() {
    EnemyUtil::UpdateArc(m_isAction, transform(), m_angleSpeed, m_minDistance, m_maxDistance, m_distanceAngle,
                         m_distance, m_angle);
    m_moveX = engine::math::Cos(m_angle) * m_distance;
}

// --- orbit (straight once cut loose) ---

void EnemyCorpsMoveCircle::initParent() {
    // Only the first leader orbits. A member left at the head of a cut line has m_isParent false
    // and flies straight instead.
    if (m_isParent) EnemyUtil::InitCircle(transform().localPosition(), m_center, m_speed, m_distance, m_angle, m_angleSpeed);
    else m_vec = EnemyUtil::GetMoveRandVec(m_speed * 4.0f);
}
void EnemyCorpsMoveCircle::initChild() {
    const EnemyCorpsMoveCircle& ahead = AheadAs(*this, Ahead());
    // MakeFollowers clears m_isParent only after its initChild call, so a new follower still takes
    // this branch and copies the orbit. The call after a cut finds the flag cleared and copies the
    // straight step.
    if (m_isParent) {
        m_distance = ahead.m_distance;
        m_angleSpeed = ahead.m_angleSpeed;
        m_angle = AngleAround(transform().localPosition(), m_center);
    } else {
        m_vec = ahead.m_vec;
    }
}
glm::vec3 EnemyCorpsMoveCircle::initSetOldPos(int no) {
    if (!m_isParent) return transform().localPosition() - m_vec * static_cast<float>(no + 1) * 2.0f;
    // Earlier places lie at smaller angles when the angle speed is positive: at 0.02 radians a
    // frame, entry 0 is 0.04 radians back.
    float a = AngleAround(transform().localPosition(), m_center) - static_cast<float>(no + 1) * m_angleSpeed * 2.0f;
    return {m_distance * engine::math::Cos(a), m_distance * engine::math::Sin(a), 0.0f};
}
void EnemyCorpsMoveCircle::updateMove() {
    if (m_isParent) {
        EnemyUtil::UpdateCircle(m_isAction, m_angleSpeed, m_distance, m_angle, transform());
        m_moveX = engine::math::Cos(m_angle) * m_distance;
    } else {
        EnemyUtil::UpdateMove(m_isAction, transform(), m_vec, m_orgVec);
        m_moveX = m_vec.x;
    }
}

// --- wave ---

void EnemyCorpsMoveCurve::SetData(const EnemyModel& model) {
    EnemyCorpsBase::SetData(model);
    m_curveSpeed = GetParamFloat(model, 1);
    m_curveSpeedRad = m_curveSpeed / 100.0f * glm::pi<float>() / 180.0f;
}
void EnemyCorpsMoveCurve::initParent() {
    float k = LeaderSpeedFactor();
    // After a cut the factor of 4 goes into both the travel and the swing.
    EnemyUtil::InitCurve(transform(), m_speed * k, m_curveSpeed * k, m_horizontal, m_curveDistance, m_angle, m_vec,
                         m_curveSpeedRad);
}
float EnemyCorpsMoveCurve::WaveAngle() const {
    glm::vec3 pos = transform().localPosition();
    // Maps the offset from the middle line evenly onto the angle: 0 at the middle, a quarter turn
    // at full swing, 45 degrees halfway. m_curveDistance must be set and not zero before this
    // runs.
    return (m_horizontal ? pos.y : pos.x) / m_curveDistance * glm::half_pi<float>();
}
void EnemyCorpsMoveCurve::initChild() {
    const EnemyCorpsMoveCurve& ahead = AheadAs(*this, Ahead());
    m_horizontal = ahead.m_horizontal;
    m_curveDistance = ahead.m_curveDistance;
    m_vec = ahead.m_vec;
    m_curveSpeedRad = ahead.m_curveSpeedRad;
    // Has to come last, since WaveAngle reads the direction and swing width copied above.
    m_angle = WaveAngle();
}
glm::vec3 EnemyCorpsMoveCurve::initSetOldPos(int no) {
    // Set again for each entry, but the member does not move while its trail is filled, so the
    // value stays the same.
    m_angle = WaveAngle();
    float a = m_angle + static_cast<float>(no + 1) * m_curveSpeedRad * 2.0f;
    glm::vec3 pos = transform().localPosition();
    float swing = engine::math::Sin(a) * m_curveDistance;
    return m_horizontal ? glm::vec3(pos.x + m_vec, swing, 0.0f) : glm::vec3(swing, pos.y + m_vec, 0.0f);
}
void EnemyCorpsMoveCurve::updateMove() {
    EnemyUtil::UpdateCurve(m_isAction, transform(), m_curveSpeedRad, m_curveDistance, m_horizontal, m_angle, m_vec,
                           m_moveX);
}

}  // namespace vellomir
