/*
 * Runs the life common to the ghosts: it builds the number and the glow, scales hit points and
 * score from the table row, takes damage and reports the defeat. StartDamage opens a spell of
 * light, Damage lowers the hit points during it, and EndDamage closes it and lets the number fade.
 * The fade and the pulse each have a routine handle, which is stopped before a new routine starts
 * so that two never write the same alpha or scale. Once PreDeath has set its flag, number updates
 * and scale updates leave the ghost alone.
 */
#include "game/enemy/EnemyBase.h"

#include <algorithm>
#include <string>

#include "engine/core/Saturating.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Text.h"
#include "game/enemy/DamageTextRoot.h"
#include "game/enemy/EnemyParam.h"
#include "game/sound/StageSe.h"
#include "game/enemy/EnemyUtil.h"
#include "game/enemy/StageEnemyManager.h"
#include "game/light/StageItemManager.h"
#include "game/menu/StageCollectionManager.h"
#include "game/run/RunReports.h"
#include "game/save/SaveDataManager.h"
#include "game/tuning/StageParamManager.h"

namespace vellomir {

namespace {
constexpr const char* DAMAGE_TEXT_PATH = "Prefabs/Enemy/EnemyDamage";
constexpr const char* LIGHT_EFFECT_PATH = "Prefabs/Enemy/EnemyLightEffect";
constexpr std::string_view LIGHT_EFFECT_NAME = "EnemyLightEffect(Clone)";

// Counts a defeat for the collection, when the collection lists the kind.
void CountDefeat(int enemyId) {
    StageCollectionManager* collection = StageCollectionManager::I();
    SaveDataManager* save = SaveDataManager::I();
    if (!collection || !save) return;
    int index = collection->GetEnemyDeathNum(enemyId);
    auto& counts = save->enemyDeathNum();
    // The index comes from the collection and the array from the save, so it is checked against
    // both ends before use.
    if (index < 0 || index >= static_cast<int>(counts.size())) return;
    std::int64_t& count = counts[static_cast<std::size_t>(index)];
    count = engine::SaturatingAdd<std::int64_t>(count, 1);
}

}  // namespace

void EnemyBase::Start() {
    Reset();
    m_isPreDeath = false;
    m_deathAnim = gameObject().GetComponent<engine::Animation>();
    // The death animation stays off until PreDeath switches it on.
    if (m_deathAnim) m_deathAnim->SetEnabled(false);
    engine::Renderer* body = m_root ? m_root->gameObject().GetComponent<engine::Renderer>() : nullptr;
    // The body's vertical extent lifts the number above the ghost's position; without a renderer
    // the number sits at that position.
    m_damagePosY = body ? body->bounds().extents.y : 0.0f;
    // UpdateNumber waits for this flag, so it never places a number before the height above is
    // measured.
    m_isStarted = true;
}

// Without a StageItemManager both item flags are false, which gives the default colour.
EnemyBase::NumberLook EnemyBase::NumberLook::Now() {
    const StageItemManager* items = StageItemManager::I();
    return {RunReports::I()->run().IsBonus(), items && items->IsLaserOnOff(), items && items->IsWideOnOff()};
}

// The map belongs to the caller and is passed from ghost to ghost: it is rebuilt here only when
// the number's root or the ghost's parent differs from the one it was made for.
void EnemyBase::UpdateNumber(const NumberLook& look, StageToHud& map) {
    engine::Text* text = m_text.Get();
    if (!m_isStarted || m_isPreDeath || !text || !isActiveAndEnabled()) return;
    // The string is rebuilt only when the value changes. CreateDamageText sets m_shownHP to -1,
    // which Damage can't produce, so a new number gets its first text here.
    if (m_HP != m_shownHP) {
        text->SetText(std::to_string(m_HP));
        m_shownHP = m_HP;
    }
    glm::vec3 local = transform().localPosition();
    m_damagePos = {local.x, local.y + m_damagePosY, -1.0f};
    engine::Transform& number = text->transform();
    if (engine::Transform* root = number.parent()) {
        if (!map.IsFor(*root, transform().parent())) map = StageToHud::For(*root, transform().parent());
        number.SetLocalPosition(map(m_damagePos));
    }
    if (number.localScale() != DamageFontScale) number.SetLocalScale(DamageFontScale);
    // During a bonus the number cycles through the rainbow instead of the item colours.
    if (m_textRainbow) m_textRainbow->SetEnabled(look.isBonus);
    if (look.isBonus) return;
    bool laser = look.laser, wide = look.wide;
    engine::Color color = laser && wide ? m_laserWideColor : laser ? m_laserColor : wide ? m_wideColor : m_defaultColor;
    // The alpha belongs to SetTextAlpha and the fade; taking it from the item colour would make a
    // hidden number show again.
    color.a = text->color().a;
    text->SetColor(color);
}

void EnemyBase::LateUpdate() {
    if (m_isPreDeath || m_moveX == 0.0f) return;
    EnemyUtil::UpdateScale(m_isAction, transform(), m_moveX);
}

// The number hangs under the damage text root and not under the ghost, so without this it would
// outlast its ghost.
void EnemyBase::OnDestroy() {
    if (m_text) engine::Destroy(m_text->gameObject());
    if (m_effect) engine::Destroy(*m_effect.Get());
    m_text.Reset();
    m_effect.Reset();
}

// The ratio is read at this call, so a later change doesn't reach a ghost already set up. An Hp of
// 200 at ratio 1.5 gives 300, both as current and as full hit points.
void EnemyBase::SetData(const EnemyModel& model) {
    float ratio = StageEnemyManager::I()->EnemyRevisionRatio();
    // Far laps raise the ratio without end: the values stop at the largest an int holds.
    m_HP = m_HPMax = engine::SaturatingCast<int>(static_cast<float>(model.Hp) * ratio);
    m_Score = engine::SaturatingCast<int>(static_cast<float>(model.Score) * ratio);
    m_id = model.Id;
}

// These defaults do nothing, so a kind supplies just the behaviour it needs; EnemyAvoidBase, for
// one, overrides StartAvoid.
void EnemyBase::SetPos(int, int, int, int) {}
glm::vec2 EnemyBase::GetOffsetPos(int) { return {0.0f, 0.0f}; }
void EnemyBase::SetStartPos() {}
void EnemyBase::Eat(EnemyBase*) {}
void EnemyBase::StartAvoid(glm::vec3) {}
void EnemyBase::EndAvoid(glm::vec3) {}
void EnemyBase::StartWeak() {}
void EnemyBase::DamageWeak() {}
void EnemyBase::EndWeak() {}
void EnemyBase::PrevDeath() {}

void EnemyBase::Awake() { MakeParts(); }

// Both Awake and Reset come through here, so a part is made only while it is missing. The root
// must be found first, because CreateLightEffect gives up without it.
void EnemyBase::MakeParts() {
    if (!m_root && transform().childCount() > 0) m_root = &transform().GetChild(0);
    if (!m_text) CreateDamageText();
    if (!m_effect) CreateLightEffect();
}

void EnemyBase::Reset() {
    MakeParts();
    m_HP = m_HPMax;
    // The number is hidden by its alpha while its object stays active, so StartDamage only has to
    // raise the alpha.
    SetTextAlpha(StageParamManager::DAMEGE_TEXT_NONE_ALPHA, StageParamManager::DAMEGE_TEXT_NONE_ALPHA);
    gameObject().SetActive(true);
    if (m_text) m_text->gameObject().SetActive(true);
    m_collider = m_root ? m_root->gameObject().GetComponent<engine::SphereCollider>() : nullptr;
    // The setting is in hundredths: 80 gives a radius of 0.8.
    if (m_collider) m_collider->SetRadius(static_cast<float>(StageParamManager::I()->ENEMY_HIT_RATIO()) / 100.0f);
}

void EnemyBase::CreateDamageText() {
    auto prefab = engine::Resources::Load<engine::Template>(DAMAGE_TEXT_PATH);
    if (!prefab) return;
    engine::GameObject& number = prefab->Instantiate(&DamageTextRoot(transform()));
    glm::vec3 local = transform().localPosition();
    m_damagePos = {local.x, local.y, -1.0f};
    // This first place leaves out the body height, which Start measures later; UpdateNumber then
    // corrects it.
    number.transform().SetLocalPosition(StageToHud::For(*number.transform().parent(), transform().parent())(m_damagePos));
    number.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    number.transform().SetLocalScale(glm::vec3(1.0f));
    m_text = number.GetComponentInChildren<engine::Text>(true);
    m_shownHP = -1;
    m_textOutline = number.GetComponentInChildren<CircleOutline>(true);
    m_textRainbow = number.GetComponentInChildren<ColorAnimRainbow>(true);
    // m_text stays empty in this case, so the next MakeParts tries again; destroying the copy
    // keeps such attempts from piling up.
    if (!m_text) {
        engine::Log::Error(std::string(DAMAGE_TEXT_PATH) + " has no Text: the ghost shows no hit points");
        engine::Destroy(number);
    }
}

void EnemyBase::CreateLightEffect() {
    if (!m_root) return;
    // A copy of a live ghost (a corps follower) brings the original's glow along: it adopts that one.
    for (int i = 0; i < m_root->childCount(); ++i) {
        engine::GameObject& child = m_root->GetChild(i).gameObject();
        if (child.name() == LIGHT_EFFECT_NAME) {
            m_effect = &child;
            // The original may have been lit when it was copied, so the adopted glow is switched
            // off.
            child.SetActive(false);
            return;
        }
    }
    auto prefab = engine::Resources::Load<engine::Template>(LIGHT_EFFECT_PATH);
    if (!prefab) return;
    engine::GameObject& effect = prefab->Instantiate(m_root.Get());
    effect.transform().SetLocalPosition(glm::vec3(0.0f));
    effect.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    effect.transform().SetLocalScale(glm::vec3(1.0f));
    m_effect = &effect;
    effect.SetActive(false);
}

void EnemyBase::ShowLightEffect(bool isShow) {
    if (m_effect) m_effect->SetActive(isShow);
}

bool EnemyBase::IsDamageEffectEnable() const { return m_effect && m_effect->activeSelf(); }

// The floor of 0 matters to FadeDamageText, whose step comes close to 1 and can take a lower
// starting alpha below zero.
void EnemyBase::SetTextAlpha(float alpha, float outlineAlpha) {
    if (engine::Text* text = m_text.Get()) {
        engine::Color color = text->color();
        color.a = std::max(alpha, 0.0f);
        text->SetColor(color);
    }
    if (CircleOutline* outline = m_textOutline.Get()) {
        engine::Color color = outline->EffectColor();
        color.a = std::max(outlineAlpha, 0.0f);
        outline->SetEffectColor(color);
    }
}

float EnemyBase::TextAlpha() const { return m_text ? m_text->color().a : 0.0f; }

void EnemyBase::StartDamage() {
    if (m_HP <= 0) return;
    // A fade left from the last spell of light would otherwise go on lowering the alpha set on the
    // next line.
    StopRoutine(m_func);
    SetTextAlpha(StageParamManager::DAMEGE_TEXT_ALPHA, StageParamManager::DAMEGE_TEXT_OUTLINE_ALPHA);
    ShowLightEffect(true);
    StopRoutine(m_damageScale);
    m_damageScale = StartRoutine(DamageScaleAnim());
    PlayStageSe(SeId::Attack, 0, true, 0.8f);
}

// The pulse has no end of its own: it runs until its handle is stopped, which can happen at the
// enlarged beat, so StopDamageScale also puts the body's scale back.
engine::Routine EnemyBase::DamageScaleAnim() {
    while (true) {
        transform().SetLocalScale(StageParamManager::DAMAGE_SCALE);
        if (m_text) m_text->transform().SetLocalScale(StageParamManager::DAMAGE_SCALE_TEXT);
        co_await engine::Seconds{StageParamManager::DAMAGE_SCALE_ANIM_INTERVAL};
        transform().SetLocalScale(glm::vec3(1.0f));
        if (m_text) m_text->transform().SetLocalScale(glm::vec3(1.0f));
        co_await engine::Seconds{StageParamManager::DAMAGE_SCALE_ANIM_INTERVAL};
    }
}

// Hit points stop at 0: 30 less 50 gives 0 and calls Die. Further calls return at the first test,
// so one defeat isn't reported twice.
void EnemyBase::Damage(int damage) {
    if (m_HP <= 0) return;
    m_HP = std::max(m_HP - damage, 0);
    if (m_HP > 0) {
        // Another ghost's EndDamage may have stopped this sound, so it is started again while
        // damage goes on.
        if (!IsStageSePlaying(0)) PlayStageSe(SeId::Attack, 0, true, 0.8f);
        return;
    }
    Die();
}

void EnemyBase::Die() {
    PrevDeath();
    // The position, score and id are read after Death returns, so Death must not free the ghost on
    // the spot.
    StageEnemyManager::I()->Death(this);
    RunReports::I()->ReportKill(
        {transform().position(), m_Score, StageParamManager::I()->ENEMY_DEATH_ADD_TIME_NORMAL() / 100.0f});
    CountDefeat(m_id);
}

void EnemyBase::EndDamage() {
    StopRoutine(m_func);
    // The fade begins by setting the full damage alpha, so starting it for a hidden number would
    // make that number flash up.
    if (TextAlpha() > StageParamManager::DAMEGE_TEXT_NONE_ALPHA) m_func = StartRoutine(FadeDamageText());
    ShowLightEffect(false);
    StopDamageScale();
    StopStageSe(0);
}

engine::Routine EnemyBase::FadeDamageText() {
    co_await engine::Seconds{StageParamManager::DAMEGE_DISP_WAIT_TIME};
    const int frames = StageParamManager::DAMEGE_DISP_ANIM_FRAME;
    // With 10 frames the step runs 0, 0.1 and so on to 0.9. It never reaches 1, so the line after
    // the loop sets the final hidden alpha.
    for (int count = 0; count < frames; ++count) {
        float step = static_cast<float>(count) / static_cast<float>(frames);
        SetTextAlpha(StageParamManager::DAMEGE_TEXT_ALPHA - step, StageParamManager::DAMEGE_TEXT_OUTLINE_ALPHA - step);
        co_await engine::NextFrame{};
    }
    SetTextAlpha(StageParamManager::DAMEGE_TEXT_NONE_ALPHA, StageParamManager::DAMEGE_TEXT_NONE_ALPHA);
}

void EnemyBase::StopDamageScale() {
    StopRoutine(m_damageScale);
    transform().SetLocalScale(glm::vec3(1.0f));
}

// Switching action off also ends the glow and the pulse; switching it on changes only the flag,
// which LateUpdate passes to UpdateScale.
void EnemyBase::SetAction(bool isAction) {
    m_isAction = isAction;
    if (isAction) return;
    if (IsDamageEffectEnable()) ShowLightEffect(false);
    StopDamageScale();
}

void EnemyBase::PreDeath() {
    if (m_text) m_text->gameObject().SetActive(false);
    // The dying body stays in the scene while its animation plays, so its collider is switched off
    // to take no more touches.
    if (m_collider) m_collider->SetEnabled(false);
    ShowLightEffect(false);
    m_isPreDeath = true;
    if (m_deathAnim) {
        m_deathAnim->SetEnabled(true);
        m_deathAnim->Stop();
        m_deathAnim->Play();
    }
    StopStageSe(0);
    PlayStageSe(SeId::EnemyDeath, -1, false, 0.8f);
}

// The eater goes first and this ghost, the prey, second; a ghost with no hit points left isn't
// offered.
void EnemyBase::Eatable(EnemyBase* eatEnemy) {
    if (m_HP > 0) StageEnemyManager::I()->Eatable(eatEnemy, this);
}

void EnemyBase::Recovery(EnemyBase* enemy) {
    // The gain is the other ghost's full hit points, not what it has left, and this ghost's own
    // maximum is no cap: at 40 of 100, a ghost with a maximum of 80 brings it to 120.
    if (enemy) m_HP += enemy->HPMax();
}

int EnemyBase::GetParamInt(const EnemyModel& model, int no) { return ParamInt(model.Param, no); }
float EnemyBase::GetParamFloat(const EnemyModel& model, int no) { return ParamFloat(model.Param, no); }

}  // namespace vellomir
