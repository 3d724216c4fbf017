#pragma once
// How a corps moves: EnemyCorpsMove goes straight, EnemyCorpsMoveArc breathes around m_center
// (Param 1 the smallest radius), EnemyCorpsMoveCircle circles it (a leader after a cut goes
// straight), EnemyCorpsMoveCurve swings along a wave (Param 1 the swing speed). A follower copies
// the step of the member ahead when it is made and again when the line is cut.
#include "game/enemy/EnemyCorpsBase.h"

namespace vellomir {

class EnemyCorpsMove : public EnemyCorpsBase {
public:
    glm::vec3 vec() const { return m_vec; }

protected:
    void initChild() override;
    void initParent() override;
    glm::vec3 initSetOldPos(int no) override;
    void updateMove() override;

    glm::vec3 m_vec{0.0f};
    glm::vec3 m_orgVec{0.0f};
};

class EnemyCorpsMoveArc : public EnemyCorpsBase {
public:
    // Template values (m_minDistance then the row's Param 1).
    glm::vec2 m_center{0.0f};
    float m_minDistance = 0.0f;

    void SetData(const EnemyModel& model) override;

protected:
    void initChild() override;
    void initParent() override;
    glm::vec3 initSetOldPos(int no) override;
    void updateMove() override;

    float m_distance = 0.0f;
    float m_angle = 0.0f;
    float m_angleSpeed = 0.0f;
    float m_maxDistance = 0.0f;
    float m_distanceAngle = 0.0f;
};

class EnemyCorpsMoveCircle : public EnemyCorpsBase {
public:
    // Template value.
    glm::vec2 m_center{0.0f};

protected:
    void initChild() override;
    void initParent() override;
    glm::vec3 initSetOldPos(int no) override;
    void updateMove() override;

    float m_distance = 0.0f;
    float m_angle = 0.0f;
    float m_angleSpeed = 0.0f;
    glm::vec3 m_vec{0.0f};
    glm::vec3 m_orgVec{0.0f};
};

class EnemyCorpsMoveCurve : public EnemyCorpsBase {
public:
    // Template values (the movement does not read m_center; m_curveSpeed is then the row's Param 1).
    glm::vec2 m_center{0.0f};
    float m_curveSpeed = 0.0f;

    void SetData(const EnemyModel& model) override;

protected:
    void initChild() override;
    void initParent() override;
    glm::vec3 initSetOldPos(int no) override;
    void updateMove() override;

    bool m_horizontal = false;
    float m_curveDistance = 0.0f;
    float m_angle = 0.0f;
    float m_vec = 0.0f;
    float m_curveSpeedRad = 0.0f;

private:
    float WaveAngle() const;
};

}  // namespace vellomir
