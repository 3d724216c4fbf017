/*
 * Moves a ghost by a step that StartAvoid sets, Update applies once a frame and EndFlight clears
 * when its wait is over. SetData has to come first, since it reads the speed and the duration.
 */
#include "game/enemy/EnemyAvoidBase.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/run/RunReports.h"
#include "game/tuning/StageParamManager.h"

namespace vellomir {

void EnemyAvoidBase::SetData(const EnemyModel& model) {
    EnemyBase::SetData(model);
    m_avoidSpeed = GetParamFloat(model, 0);
    m_avoidTime = GetParamFloat(model, 1);
    m_vec = glm::vec3(0.0f);
}

void EnemyAvoidBase::StartAvoid(glm::vec3 pos) {
    glm::vec2 away = glm::vec2(transform().position()) - glm::vec2(pos);
    // A light exactly on the ghost has no way out: it keeps its last flight.
    if (glm::length(away) > 0.0f) m_vec = glm::vec3(glm::normalize(away), 0.0f) * m_avoidSpeed / StageParamManager::ENEMY_SPEED_RATIO;
    // The earlier countdown must stop here, or it would cut the new flight short.
    StopRoutine(m_updateVec);
    m_updateVec = StartRoutine(EndFlight());
}

engine::Routine EnemyAvoidBase::EndFlight() {
    co_await engine::Seconds{m_avoidTime};
    m_vec = glm::vec3(0.0f);
}

void EnemyAvoidBase::Update() {
    if (m_isPreDeath) return;
    EnemyBase::Update();
    if (!m_isAction || m_vec == glm::vec3(0.0f)) return;
    const RunState& run = RunReports::I()->run();
    m_pos = transform().localPosition() + m_vec;
    // Each axis is clamped alone, so a ghost pressed against one edge still slides along it.
    m_pos.x = std::clamp(m_pos.x, RunState::MOVE_ENEMY_X_MIN, RunState::MOVE_ENEMY_X_MAX);
    m_pos.y = std::clamp(m_pos.y, run.MOVE_ENEMY_Y_MIN(), run.MOVE_ENEMY_Y_MAX());
    m_pos.z = transform().localPosition().z;
    transform().SetLocalPosition(m_pos);
}

}  // namespace vellomir
