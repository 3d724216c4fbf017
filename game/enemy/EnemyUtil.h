#pragma once
// EnemyUtil: the movement geometry every kind shares. Steps are per frame in the stage's local
// units; angles in radians. The update operations do nothing while the ghost is frozen (isAction
// false). The stage controller's enemy bounds turn or clamp the movers.
#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace vellomir {

class EnemyUtil {
public:
    // A random direction in the plane, of length speed / ENEMY_SPEED_RATIO.
    static glm::vec3 GetMoveRandVec(float speed);
    // One straight step; at an x bound the x step turns, else at a y bound the y step (one axis a frame).
    static void UpdateMove(bool isAction, engine::Transform& trans, glm::vec3& vec, glm::vec3& orgVec);
    // Facing: the pictures face left, so a ghost moving right gets a negative x scale.
    static void UpdateScale(bool isAction, engine::Transform& trans, float x);

    static void InitCircle(glm::vec3 localPos, glm::vec2 center, float speed, float& distance, float& angle,
                           float& angleSpeed);
    // An orbit around the parent's origin.
    static void UpdateCircle(bool isAction, float angleSpeed, float distance, float& angle, engine::Transform& trans);

    static void InitCurve(engine::Transform& trans, float speed, float curveSpeed, bool& horizontal,
                          float& curveDistance, float& angle, float& vec, float& curveSpeedRad);
    // A sine wave travelling along x (horizontal) or y; the travel turns at the bounds of its axis.
    static void UpdateCurve(bool isAction, engine::Transform& trans, float curveSpeedRad, float curveDistance,
                            bool horizontal, float& angle, float& vec, float& moveX);

    static void InitArc(engine::Transform& trans, glm::vec2 center, float speed, float& distance, float& maxDistance,
                        float& distanceAngle, float& angle, float& angleSpeed);
    // An orbit whose radius swings between minDistane and maxDistance twice a turn.
    static void UpdateArc(bool isAction, engine::Transform& trans, float angleSpeed, float minDistane,
                          float maxDistance, float& distanceAngle, float& distance, float& angle);
};

}  // namespace vellomir
