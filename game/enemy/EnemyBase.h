#pragma once
// EnemyBase: what every ghost shares. Hit points and score scaled for the stage, the hit-point number
// that floats over a lit ghost, the glow and size pulse while it takes damage, the death order and
// the reports a kill makes. The kinds override the virtual hooks to move, avoid, split, eat or explode.
//
// Object layout (the templates under "Prefabs/Enemy/"): the enemy component on the root, the body
// (renderer and sphere collider) as the first child, an optional Animation with the death clip.
#include <glm/glm.hpp>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Color.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/data/EnemyModel.h"
#include "game/enemy/DamageTextRoot.h"
#include "game/ui_anim/CircleOutline.h"
#include "game/ui_anim/ColorAnimRainbow.h"

namespace vellomir {

class EnemyBase : public engine::Component {
public:
    static constexpr int RandTableNum = 100;
    static constexpr glm::vec3 DamageFontScale{1.0f, 1.0f, 1.0f};

    // Template values.
    int m_HPMax = 300;
    int m_Score = 100;

    int HPMax() const { return m_HPMax; }
    int HP() const { return m_HP; }
    int Score() const { return m_Score; }
    engine::Animation* deathAnim() const { return m_deathAnim.Get(); }
    int id() const { return m_id; }
    bool hasBattery() const { return m_hasBattery; }
    bool isAction() const { return m_isAction; }
    bool isPreDeath() const { return m_isPreDeath; }

    // The number and the glow are made with the ghost, in the frame that makes it (from a template or
    // as a copy of another ghost), so that a ghost starting in a later frame builds nothing.
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Takes hit points, score and id from the table row, scaled by the stage's revision.
    virtual void SetData(const EnemyModel& model);
    // Placement hooks, run by the spawner after SetData; the base places nothing.
    virtual void SetPos(int randTableNo, int positionNo, int tableNo, int stageRandNo);
    virtual glm::vec2 GetOffsetPos(int stageRandNo);
    virtual void Damage(int damage);
    virtual void StartDamage();
    virtual void EndDamage();
    // An eating ghost touched this one.
    virtual void Eatable(EnemyBase* eatEnemy);
    virtual void Eat(EnemyBase* enemy);
    virtual void Recovery(EnemyBase* enemy);
    virtual void StartAvoid(glm::vec3 pos);
    virtual void EndAvoid(glm::vec3 pos);
    virtual void StartWeak();
    virtual void DamageWeak();
    virtual void EndWeak();
    // The kind's last act when it is killed, before the registry hears of the death.
    virtual void PrevDeath();
    virtual void SetStartPos();

    // Makes the number and the glow where missing and restores full health.
    void Reset();
    // Starts or freezes the ghost.
    void SetAction(bool isAction);
    void SetHasBattery(bool hasBattery) { m_hasBattery = hasBattery; }
    // The start of the death: no more contacts, the death animation, the death sound.
    void PreDeath();
    bool IsDamageEffectEnable() const;

    // The no-th value of the row's Param; 0 when it is missing or no number.
    static int GetParamInt(const EnemyModel& model, int no);
    static float GetParamFloat(const EnemyModel& model, int no);

    // What every number shows alike this frame: the bonus's rainbow or the items' colours.
    struct NumberLook {
        bool isBonus = false;
        bool laser = false;
        bool wide = false;
        static NumberLook Now();
    };
    // The number over a started, living ghost, brought up to date once a frame after every ghost has
    // moved (StageEnemyManager's pass): its text when the hit points changed, its place through the
    // frame's map (remade when it is for another root or stage), its colour.
    void UpdateNumber(const NumberLook& look, StageToHud& map);

    // The number above the ghost (none before Reset). For the HUD and tests.
    engine::Text* damageText() const { return m_text.Get(); }

protected:
    engine::Ref<engine::GameObject> m_effect;
    engine::Ref<engine::Text> m_text;
    engine::Ref<CircleOutline> m_textOutline;
    int m_HP = 0;
    engine::RoutineHandle m_func;
    bool m_isAction = false;
    engine::RoutineHandle m_damageScale;
    engine::Ref<engine::Transform> m_root;
    engine::Ref<engine::SphereCollider> m_collider;
    bool m_isPreDeath = false;
    bool m_isStarted = false;
    engine::Ref<engine::Animation> m_deathAnim;
    int m_id = 0;
    bool m_hasBattery = false;
    float m_moveX = 0.0f;
    float m_damagePosY = 0.0f;
    engine::Ref<ColorAnimRainbow> m_textRainbow;
    int m_shownHP = -1;  // the hit points the number shows (its text is made only when they change)
    glm::vec3 m_damagePos{0.0f};
    engine::Color m_laserWideColor{1.0f, 198.0f / 255.0f, 0.5f, 1.0f};
    engine::Color m_laserColor{1.0f, 70.0f / 255.0f, 0.5f, 1.0f};
    engine::Color m_wideColor{1.0f, 198.0f / 255.0f, 0.0f, 1.0f};
    engine::Color m_defaultColor{1.0f, 70.0f / 255.0f, 0.0f, 1.0f};

private:
    void MakeParts();
    void CreateDamageText();
    void CreateLightEffect();
    void ShowLightEffect(bool isShow);
    void SetTextAlpha(float alpha, float outlineAlpha);
    float TextAlpha() const;
    void StopDamageScale();
    void Die();
    engine::Routine FadeDamageText();
    engine::Routine DamageScaleAnim();
};

}  // namespace vellomir
