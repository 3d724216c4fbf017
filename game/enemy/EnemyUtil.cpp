/*
 * Computes the paths ghosts move along: straight, circle, wave and breathing orbit. The caller
 * owns the state and passes it by reference; an Init operation derives it from the ghost's present
 * position, so it must run after placement and before the first matching Update. Each Update then
 * advances that state by one frame and writes the local position. The x bounds are constants,
 * while the y bounds come from the current run.
 */
#include "game/enemy/EnemyUtil.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Random.h"
#include "engine/core/math/ArcTrig.h"
#include "engine/core/math/Trig.h"
#include "game/run/RunReports.h"
#include "game/tuning/StageParamManager.h"

namespace vellomir {

namespace {

float DegreesToRadians(float degrees) { return degrees * glm::pi<float>() / 180.0f; }

bool OutsideX(float x) { return x > RunState::MOVE_ENEMY_X_MAX || x < RunState::MOVE_ENEMY_X_MIN; }

bool OutsideY(float y) {
    const RunState& run = RunReports::I()->run();
    return y > run.MOVE_ENEMY_Y_MAX() || y < run.MOVE_ENEMY_Y_MIN();
}

}  // namespace

glm::vec3 EnemyUtil::GetMoveRandVec(float speed) {
    glm::vec3 direction(0.0f);
    // Both draws can come out 0, which has no direction: draw again rather than move along NaN.
    while (direction.x == 0.0f && direction.y == 0.0f) {
        direction.x = engine::Random::Range(-1.0f, 1.0f);
        direction.y = engine::Random::Range(-1.0f, 1.0f);
    }
    // Normalized before scaling, so the draws decide the direction but not the speed.
    return glm::normalize(direction) * speed / StageParamManager::ENEMY_SPEED_RATIO;
}

void EnemyUtil::UpdateMove(bool isAction, engine::Transform& trans, glm::vec3& vec, glm::vec3& orgVec) {
    if (!isAction) return;
    glm::vec3 pos = trans.localPosition() + vec;
    trans.SetLocalPosition(pos);
    // The position just written may lie past the bound; the turned step brings it back on the next
    // frame. With a bound of 5 and a step of 0.2, x goes 4.9, 5.1, 4.9. orgVec turns too, so a
    // step restored from it keeps the new direction.
    if (OutsideX(pos.x)) {
        vec.x = -vec.x;
        orgVec.x = -orgVec.x;
    } else if (OutsideY(pos.y)) {
        vec.y = -vec.y;
        orgVec.y = -orgVec.y;
    }
}

void EnemyUtil::UpdateScale(bool isAction, engine::Transform& trans, float x) {
    if (!isAction) return;
    glm::vec3 scale = trans.localScale();
    // Flips the sign only when scale and movement agree, which preserves the size of the scale. An
    // x of 0 changes nothing, so a ghost moving straight up keeps its facing.
    if ((scale.x > 0.0f && x > 0.0f) || (scale.x < 0.0f && x < 0.0f)) {
        scale.x = -scale.x;
        trans.SetLocalScale(scale);
    }
}

void EnemyUtil::InitCircle(glm::vec3 localPos, glm::vec2 center, float speed, float& distance, float& angle,
                           float& angleSpeed) {
    glm::vec2 offset = glm::vec2(localPos) - center;
    // An offset of (3, 4) gives a radius of 5 and an angle of about 0.93 radians.
    distance = glm::length(offset);
    angle = engine::math::Atan2(offset.y, offset.x);
    angleSpeed = speed / StageParamManager::ENEMY_ANGLESPEED_RATIO;
}

void EnemyUtil::UpdateCircle(bool isAction, float angleSpeed, float distance, float& angle, engine::Transform& trans) {
    if (!isAction) return;
    // The angle is never wrapped to one turn, since sine and cosine repeat; a positive speed runs
    // counterclockwise.
    angle += angleSpeed;
    trans.SetLocalPosition({engine::math::Cos(angle) * distance, engine::math::Sin(angle) * distance, 0.0f});
}

void EnemyUtil::InitCurve(engine::Transform& trans, float speed, float curveSpeed, bool& horizontal,
                          float& curveDistance, float& angle, float& vec, float& curveSpeedRad) {
    // The upper limit is exclusive for whole numbers, so this is an even choice between 0 and 1.
    horizontal = engine::Random::Range(0, 2) == 0;
    glm::vec3 pos = trans.localPosition();
    float across = horizontal ? pos.y : pos.x;
    // A position across the travel axis that is at least the minimum becomes the amplitude itself.
    // The angle is then a quarter turn, whose sine is 1, so the wave starts at its crest where the
    // ghost stands.
    curveDistance = std::max(StageParamManager::ENEMY_CURVE_DISTANCE_MIN, across);
    angle = across / curveDistance * glm::half_pi<float>();
    float step = speed / StageParamManager::ENEMY_SPEED_RATIO;
    vec = engine::Random::Range(0, 2) == 0 ? step : -step;
    curveSpeedRad = DegreesToRadians(curveSpeed / StageParamManager::ENEMY_SPEED_RATIO);
}

void EnemyUtil::UpdateCurve(bool isAction, engine::Transform& trans, float curveSpeedRad, float curveDistance,
                            bool horizontal, float& angle, float& vec, float& moveX) {
    if (!isAction) return;
    angle += curveSpeedRad;
    glm::vec3 pos = trans.localPosition();
    float swing = engine::math::Sin(angle) * curveDistance;
    glm::vec3 next = horizontal ? glm::vec3(pos.x + vec, swing, 0.0f) : glm::vec3(swing, pos.y + vec, 0.0f);
    // The real x displacement of this frame: the travel step for a horizontal wave, the change in
    // swing for a vertical one.
    moveX = next.x - pos.x;
    trans.SetLocalPosition(next);
    if (OutsideX(next.x)) {
        // For a vertical wave x is only the swing, which comes back by itself, so the travel is
        // not turned.
        if (horizontal) vec = -vec;
    } else if (!horizontal && OutsideY(next.y)) {
        vec = -vec;
    }
}

void EnemyUtil::InitArc(engine::Transform& trans, glm::vec2 center, float speed, float& distance, float& maxDistance,
                        float& distanceAngle, float& angle, float& angleSpeed) {
    glm::vec2 offset = glm::vec2(trans.localPosition()) - center;
    distance = maxDistance = glm::length(offset);
    distanceAngle = glm::pi<float>();
    angle = engine::math::Atan2(offset.y, offset.x);
    angleSpeed = speed / StageParamManager::ENEMY_ANGLESPEED_RATIO;
}

void EnemyUtil::UpdateArc(bool isAction, engine::Transform& trans, float angleSpeed, float minDistane,
                          float maxDistance, float& distanceAngle, float& distance, float& angle) {
    if (!isAction) return;
    distanceAngle += angleSpeed;
    // The absolute sine runs between 0 and 1, so limits of 1 and 3 give a radius of 2 where it is
    // 0.5. Both angles advance by the same amount, which ties the breathing to the orbit.
    distance = minDistane + (maxDistance - minDistane) * std::abs(engine::math::Sin(distanceAngle));
    angle += angleSpeed;
    trans.SetLocalPosition({engine::math::Cos(angle) * distance, engine::math::Sin(angle) * distance, 0.0f});
}

}  // namespace vellomir
