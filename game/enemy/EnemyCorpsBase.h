#pragma once
// EnemyCorpsBase: a snake of ghosts. The leader copies itself Param 0 times on its first frame, and
// every follower walks in the footsteps of the member ahead: it stands where that member stood
// 2 × (m_oldPosTableIdx + 1) frames earlier (about two stage units back for straight movers at any
// speed). Killing the leader kills the whole line with it (the followers give nothing); killing a
// follower cuts the line: the member behind it leads off on its own at four times the speed, and
// the rest of the tail scatter, each moving on by itself.
//
// Template layout: the body (first child) wears the leader's look, its first child the followers'.
// The movers (EnemyCorpsMovers.h) say how a leader moves and how a member takes over from the one
// ahead of it.
#include <array>

#include "game/enemy/EnemyBase.h"

namespace vellomir {

class EnemyCorpsBase : public EnemyBase {
public:
    static constexpr int OLD_POS_TABLE_NUM = 100;

    // Template values (then the row's Speed and Param 0).
    float m_speed = 0.0f;
    int m_corpsNum = 0;

    EnemyCorpsBase* prevEnemy() const { return m_prevEnemy.Get(); }
    EnemyCorpsBase* nextEnemy() const { return m_nextEnemy.Get(); }
    int oldPosTableIdx() const { return m_oldPosTableIdx; }
    bool isParent() const { return m_isParent; }
    glm::vec3 GetOldPos() const { return TrailAt(m_oldPosTableIdx); }

    void Start() override;
    void Update() override;
    void SetData(const EnemyModel& model) override;
    void PrevDeath() override;

protected:
    // A member following the one ahead takes over its movement.
    virtual void initChild() = 0;
    // A member that leads: the first leader (m_isParent) or one left at the head of a cut line.
    virtual void initParent() = 0;
    // Where the member stood no + 1 steps of two frames ago, to fill a fresh trail.
    virtual glm::vec3 initSetOldPos(int no) = 0;
    virtual void updateMove() = 0;

    // A new leader after a cut runs this much faster than the first leader.
    float LeaderSpeedFactor() const { return m_isParent ? 1.0f : 4.0f; }
    EnemyCorpsBase* Ahead() const { return m_prevEnemy.Get(); }

    // This member's trail: a ring, newest at m_trailHead, so a step writes one entry instead of
    // shifting a hundred.
    std::array<glm::vec3, OLD_POS_TABLE_NUM> m_oldPos{};
    int m_trailHead = 0;
    engine::Ref<EnemyCorpsBase> m_prevEnemy;
    engine::Ref<EnemyCorpsBase> m_nextEnemy;
    int m_oldPosTableIdx = 0;
    int m_frameCount = 0;
    bool m_isParent = true;

private:
    void StartLeader();
    void StartFollower();
    void FillTrail();
    void MakeFollowers();
    void CutLineBehind();
    int TrailIndex() const;
    // The trail's entry `no` steps back (0: the newest).
    glm::vec3 TrailAt(int no) const { return m_oldPos[static_cast<std::size_t>((m_trailHead + no) % OLD_POS_TABLE_NUM)]; }
};

}  // namespace vellomir
