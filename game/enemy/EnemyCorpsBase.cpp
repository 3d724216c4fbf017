#include "game/enemy/EnemyCorpsBase.h"

#include <algorithm>

#include "engine/resources/Template.h"
#include "game/enemy/EnemyLooks.h"
#include "game/enemy/StageEnemyManager.h"

namespace vellomir {

void EnemyCorpsBase::SetData(const EnemyModel& model) {
    EnemyBase::SetData(model);
    m_speed = static_cast<float>(model.Speed);
    m_corpsNum = GetParamInt(model, 0);
}

void EnemyCorpsBase::Start() {
    EnemyBase::Start();
    if (Ahead()) StartFollower();
    else StartLeader();
}

void EnemyCorpsBase::StartLeader() {
    SetBodyRendererEnabled(m_root.Get(), true);
    SetBodyLookActive(m_root.Get(), false);
    initParent();
    FillTrail();
    MakeFollowers();
    m_oldPosTableIdx = TrailIndex();
}

void EnemyCorpsBase::StartFollower() {
    transform().SetLocalPosition(Ahead()->GetOldPos());
    SetBodyRendererEnabled(m_root.Get(), false);
    SetBodyLookActive(m_root.Get(), true);
    FillTrail();
    m_oldPosTableIdx = TrailIndex();
}

void EnemyCorpsBase::FillTrail() {
    m_trailHead = 0;
    for (int no = 0; no < OLD_POS_TABLE_NUM; ++no) m_oldPos[static_cast<std::size_t>(no)] = initSetOldPos(no);
}

// Copies of the leader, with its template values (scaled hit points and score, speed, mover values)
// but no id and no battery, linked one behind the other.
void EnemyCorpsBase::MakeFollowers() {
    EnemyCorpsBase* last = this;
    for (int i = 0; i < m_corpsNum; ++i) {
        engine::GameObject& copy = engine::Instantiate(gameObject(), transform().parent());
        copy.transform().SetLocalPosition(transform().localPosition());
        copy.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        copy.transform().SetLocalScale(glm::vec3(1.0f));
        auto* follower = copy.GetComponent<EnemyCorpsBase>();
        follower->m_prevEnemy = last;
        last->m_nextEnemy = follower;
        follower->SetAction(true);
        follower->initChild();
        follower->m_isParent = false;
        StageEnemyManager::I()->EntryEnemy(follower);
        last = follower;
    }
}

// 100 ÷ the whole speed − 1 (the trail entry two units back for a straight mover), within the trail.
int EnemyCorpsBase::TrailIndex() const {
    int speed = static_cast<int>(m_speed);
    if (speed == 0) return 0;
    return std::clamp(OLD_POS_TABLE_NUM / speed - 1, 0, OLD_POS_TABLE_NUM - 1);
}

void EnemyCorpsBase::Update() {
    if (m_isPreDeath) return;
    EnemyBase::Update();
    if (!m_isAction) return;
    if (EnemyCorpsBase* ahead = Ahead()) transform().SetLocalPosition(ahead->GetOldPos());
    else updateMove();
    if (m_frameCount % 2 == 0) {
        m_trailHead = (m_trailHead + OLD_POS_TABLE_NUM - 1) % OLD_POS_TABLE_NUM;  // the oldest entry gives way
        m_oldPos[static_cast<std::size_t>(m_trailHead)] = transform().localPosition();
    }
    ++m_frameCount;
}

void EnemyCorpsBase::PrevDeath() {
    if (!Ahead()) {
        // The leader takes the whole line with it.
        for (EnemyCorpsBase* member = m_nextEnemy.Get(); member;) {
            EnemyCorpsBase* next = member->m_nextEnemy.Get();
            StageEnemyManager::I()->Death(member);
            member = next;
        }
        return;
    }
    CutLineBehind();
    if (EnemyCorpsBase* ahead = Ahead()) ahead->m_nextEnemy.Reset();
}

// The member behind leads off on its own; the rest of the tail take over from the one ahead once
// more and then move by themselves.
void EnemyCorpsBase::CutLineBehind() {
    EnemyCorpsBase* head = m_nextEnemy.Get();
    if (!head) return;
    head->m_prevEnemy.Reset();
    head->initParent();
    for (EnemyCorpsBase* member = head->m_nextEnemy.Get(); member; member = member->m_nextEnemy.Get()) {
        member->initChild();
        member->m_prevEnemy.Reset();
    }
}

}  // namespace vellomir
