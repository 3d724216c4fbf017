/*
 * Moves the player's spotlight and derives everything that hangs on it: range, hit radius, hit
 * picture and background twin. Init runs first, StartStage sets the rest pose for a run,
 * UpdateStage does the work of a frame, and SetEnd hides it all. Item and bonus setters only flip
 * a flag and call SetLightParam, which recomputes distance and picture from all the flags
 * together. The light's local z is always minus that distance, so its children at plus the
 * distance stay on the ghosts' plane.
 */
#include "game/light/StageLightManager.h"

#include <cmath>
#include <cstdio>

#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/math/Trig.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/app/InputManager.h"
#include "game/light/StageInputManager.h"
#include "game/light/StageItemManager.h"
#include "game/menu/StageDressManager.h"
#include "game/run/RunReports.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/StageSe.h"
#include "game/tuning/StageParamManager.h"

namespace vellomir {

namespace {

float Radians(float degrees) { return degrees * glm::pi<float>() / 180.0f; }

// Dress 0 stands in when there is no save manager.
int WornDress() { return SaveDataManager::IsValid() ? SaveDataManager::I()->dressNo() : 0; }

void SetObjectActive(const engine::Component* component, bool isActive) {
    if (component) component->gameObject().SetActive(isActive);
}

}  // namespace

glm::vec3 StageLightManager::LightPos() const { return m_light ? m_light->transform().localPosition() : glm::vec3(0.0f); }

void StageLightManager::Init() {
    ENGINE_ASSERT(m_light, "StageLightManager needs its spot light: the stage scene sets m_light");
    if (m_directionalLight) {
        m_directionalLight->gameObject().SetActive(false);
        m_directionalLight->SetCullingMask(END_LIGHT_LAYER);
    }
    ShowLight(false);
    m_isWide = m_isLaser = m_isBonus = false;
    // May be empty when the hit light is missing or has no renderer; SetLightParam then skips the
    // picture.
    m_hitLightRenderer = m_hitLight ? m_hitLight->GetComponent<engine::Renderer>() : nullptr;
    m_hitLightDefault = engine::Resources::Load<engine::Texture>("Textures/Hit/HitLight");
    m_hitLightWide = engine::Resources::Load<engine::Texture>("Textures/Hit/HitLightWide");
    m_hitLightLaser = engine::Resources::Load<engine::Texture>("Textures/Hit/HitLightLaser");
    m_hitLightBonus = engine::Resources::Load<engine::Texture>("Textures/Hit/HitLightBonus");
    m_hitLightLaserWide = engine::Resources::Load<engine::Texture>("Textures/Hit/HitLightLaserWide");
    m_bgLightType = BgLightType::Default;
    SetBgLight();
}

// The order matters: the position is zeroed before SetLightParam, which puts z back to minus the
// distance, and the cone is set before it too, because it copies the light's angle to the
// background light.
void StageLightManager::StartStage() {
    m_light->transform().SetLocalPosition(glm::vec3(0.0f));
    m_light->SetIntensity(StageParamManager::I()->LIGHT_INTENSITY_NORMAL() / 10.0f);
    m_angleDefault = GetLightAngle(WornDress());
    m_light->SetSpotAngle(m_angleDefault);
    SetLightParam(StageParamManager::LIGHT_DISTANCE_START, StageParamManager::HIT_LIGHT_SCALE_DEFAULT);
    ShowLight(true);
    SetCookie(WornDress());
    SetBgLight();
    m_damageTimer = 0.0f;
    m_isLaser = false;
    m_laserTime = 0.0f;
    m_isDamageEnable = false;
    m_isDamageInverse = false;
}

void StageLightManager::UpdateStage(engine::Camera* camera, engine::Camera* bgCamera) {
    glm::vec3 move = StageInputManager::I()->Move();
    m_movePos = {move.x, move.y, 0.0f};
    m_pos = m_light->transform().localPosition() + m_movePos;
    // Must come after m_pos is worked out and before it is written back. An item that runs out
    // here changes the light's distance, and SetLightParam stores the new z in m_pos; otherwise
    // the write below would restore the old distance.
    StageItemManager::I()->UpdateItem();
    // Clamped, not carried: the overshoot is dropped, so moving back moves the light at once.
    const RunState& run = RunReports::I()->run();
    m_pos.x = std::clamp(m_pos.x, RunState::MOVE_LIGHT_X_MIN, RunState::MOVE_LIGHT_X_MAX);
    m_pos.y = std::clamp(m_pos.y, run.MOVE_LIGHT_Y_MIN(), run.MOVE_LIGHT_Y_MAX());
    m_light->transform().SetLocalPosition(m_pos);
    // Needs the position just set, since the twin is placed from where the hit collider now
    // appears on screen.
    if (camera) PlaceBgLight(*camera, bgCamera);
    UpdateVisibility();
    float dt = engine::Time::deltaTime();
    UpdateDoubleTap(dt);
    UpdateHitPulse(dt);
}

// Takes the hit collider's screen point into the canvas's own coordinates, so the twin sits behind
// the lit circle even though another camera draws it. When the point cannot be converted, the twin
// keeps its last place.
void StageLightManager::PlaceBgLight(const engine::Camera& camera, const engine::Camera* bgCamera) {
    if (!m_bgLight || !m_canvasRect) return;
    glm::vec2 local;
    if (!engine::ScreenPointToLocalPointInRectangle(*m_canvasRect, glm::vec2(GetHitColliderScreenPos(camera)), bgCamera,
                                                     local))
        return;
    float depth = StageParamManager::BG_LIGHT_SCALE_RATIO * m_light->transform().localPosition().z;
    m_bgLight->transform().SetLocalPosition({local.x, local.y, depth});
}

// Decides the light and the hit area apart, by the test mode. AllHide, the starting mode, ties
// both to the finger; AllShow keeps both on in play; AttackHide keeps the light on but lets it hit
// only while touching. Outside play everything is hidden.
void StageLightManager::UpdateVisibility() {
    bool play = RunReports::I()->run().isPlay();
    bool touching = InputManager::I()->IsTouch();
    bool showLight = false;
    bool showHit = false;
    switch (m_lightTest) {
    case AllHide: showLight = showHit = play && touching; break;
    case AllShow: showLight = showHit = play; break;
    case AttackHide:
        showLight = play;
        showHit = play && touching;
        break;
    default: break;
    }
    // Asked before the object is switched on, so the sound plays on the change from hidden to
    // shown and not on every lit frame.
    if (!m_light->gameObject().activeSelf() && showLight) PlayStageSe(SeId::Light, -1, false, 1.0f);
    SetObjectActive(m_light.Get(), showLight);
    SetObjectActive(m_bgLight.Get(), showLight);
    ShowHitLight(showHit);
}

// The first tap arms m_laserTime, and later frames run it down. A tap while it is above 0 flips
// the laser and disarms it, so a third quick tap counts as a first one. With a window of 0.3 s, a
// second tap after 0.2 s still counts.
void StageLightManager::UpdateDoubleTap(float dt) {
    StageItemManager* items = StageItemManager::I();
    if (items->laserItemCount() < 1) return;
    if (InputManager::I()->Info() != InputManager::TouchInfo::TouchStart) {
        m_laserTime = std::max(m_laserTime - dt, 0.0f);
        return;
    }
    if (m_laserTime > 0.0f) {
        m_laserTime = 0.0f;
        items->OnPushLasetItem();
    } else {
        m_laserTime = StageParamManager::DOUBLE_TOUCH_LASER_TIME;
    }
}

void StageLightManager::UpdateHitPulse(float dt) {
    if (!m_isDamageEnable) return;
    m_damageTimer += m_isDamageInverse ? -dt : dt;
    if (m_damageTimer >= StageParamManager::DAMAGE_LIGHT_SCALE_TIME) {
        m_isDamageInverse = true;
        m_damageTimer = StageParamManager::DAMAGE_LIGHT_SCALE_TIME;
    } else if (m_damageTimer <= 0.0f) {
        m_isDamageInverse = false;
        m_damageTimer = 0.0f;
    }
    float t = m_damageTimer / StageParamManager::DAMAGE_LIGHT_SCALE_TIME;
    float from = m_angleDefault + StageParamManager::DAMAGE_LIGHT_SCALE_START;
    float to = m_angleDefault + StageParamManager::DAMAGE_LIGHT_SCALE_END;
    SetSpotAngle(from + (to - from) * t);
}

void StageLightManager::SetSpotAngle(float angle) {
    if (m_light) m_light->SetSpotAngle(angle);
    if (m_bgLight) m_bgLight->SetSpotAngle(angle);
}

// The collider goes with the picture, so a hidden hit light touches no ghost.
void StageLightManager::ShowHitLight(bool isShow) {
    if (m_hitLight) m_hitLight->SetActive(isShow);
    SetObjectActive(m_hitCollider.Get(), isShow);
}

void StageLightManager::ShowLight(bool isShow) {
    SetObjectActive(m_light.Get(), isShow);
    SetObjectActive(m_bgLight.Get(), isShow);
    ShowHitLight(isShow);
}

void StageLightManager::SetEnd() {
    if (m_directionalLight) {
        m_directionalLight->gameObject().SetActive(true);
        m_directionalLight->SetCullingMask(END_LIGHT_LAYER);
    }
    ShowLight(false);
    // Noted before the player can change dress in the menu; ShowDressMenu returns to it on
    // closing.
    m_oldDressNo = WornDress();
    SetBgDirectionLight(true);
}

void StageLightManager::SetWideItem() {
    m_isWide = true;
    SetLightParam();
}

void StageLightManager::ResetWideItem() {
    m_isWide = false;
    SetLightParam();
}

void StageLightManager::SetLaserItem() {
    m_isLaser = true;
    SetLightParam();
}

void StageLightManager::ResetLaserItem() {
    m_isLaser = false;
    SetLightParam();
}

void StageLightManager::SetBonus() {
    m_isBonus = true;
    SetLightParam();
}

void StageLightManager::ResetBonus() {
    m_isBonus = false;
    SetLightParam();
}

// A restart in the middle of a pulse jumps back to the start offset.
void StageLightManager::StartAnimLightHitEffect() {
    m_isDamageInverse = false;
    m_isDamageEnable = true;
    m_damageTimer = 0.0f;
}

void StageLightManager::EndAnimLightHitEffect() {
    m_isDamageInverse = false;
    m_isDamageEnable = false;
    m_damageTimer = 0.0f;
    SetSpotAngle(m_angleDefault);
}

// Without a hit collider this gives the screen's origin.
glm::vec3 StageLightManager::GetHitColliderScreenPos(const engine::Camera& camera) const {
    if (!m_hitCollider) return glm::vec3(0.0f);
    return camera.WorldToScreenPoint(m_hitCollider->transform().position());
}

void StageLightManager::SetLightParam(float lightDistance, float hitLightScale) {
    const float d = lightDistance;
    m_light->SetRange(d * 10.0f);
    glm::vec3 pos = m_light->transform().localPosition();
    m_light->transform().SetLocalPosition({pos.x, pos.y, -d});
    // Keeps UpdateStage's working position in step, as it writes m_pos back after the items have
    // run.
    m_pos.z = -d;
    // The hit area follows dress 0's cone whatever is worn, so a dress changes the look, not the reach.
    float a = GetLightAngle(0);
    // As cos(90 - a) is sin(a), this is d * tan(a) * 0.5, scaled by the hit ratio in percent. With
    // d = 10, a = 45 degrees and a ratio of 100 the radius is 5. It grows in proportion to d, so a
    // light further away hits a wider circle. The angle must stay below 90 degrees.
    float r = d / engine::math::Cos(Radians(a)) * engine::math::Cos(Radians(90.0f - a)) * 0.5f *
              (StageParamManager::I()->LIGHT_HIT_RATIO() / 100.0f);
    if (m_hitCollider) {
        m_hitCollider->SetRadius(r);
        m_hitCollider->transform().SetLocalPosition({0.0f, 0.0f, d});
    }
    if (m_hitLight) {
        m_hitLight->transform().SetLocalScale({r * hitLightScale, r * hitLightScale, 0.01f});
        m_hitLight->transform().SetLocalPosition({0.0f, 0.0f, d});
    }
    if (m_bgLight) {
        // Range and cone are copied as they are now, so the twin matches even in the middle of a
        // pulse.
        m_bgLight->SetRange(m_light->range());
        m_bgLight->SetSpotAngle(m_light->spotAngle());
    }
}

void StageLightManager::SetLightParam() {
    float d = StageParamManager::LIGHT_DISTANCE_START;
    float s = StageParamManager::HIT_LIGHT_SCALE_DEFAULT;
    std::shared_ptr<engine::Texture> texture;
    // Equal flags mean both items or neither, and both cases keep the starting distance: together
    // the items change only the picture. With a start of 20 and an item size of 4, the laser alone
    // gives 18, the wide light alone 24, and both give 20.
    if (m_isLaser == m_isWide) {
        texture = m_isLaser ? m_hitLightLaserWide : m_hitLightDefault;
    } else if (m_isLaser) {
        texture = m_hitLightLaser;
        d -= StageParamManager::I()->LIGHT_ITEM_DEFAULT_SIZE() * 0.5f;
    } else {
        texture = m_hitLightWide;
        d += StageParamManager::I()->LIGHT_ITEM_DEFAULT_SIZE();
        s = StageParamManager::HIT_LIGHT_SCALE_WIDE;
    }
    // The bonus takes over the picture whatever items are on, but leaves their distance and scale.
    if (m_isBonus) texture = m_hitLightBonus;
    if (m_hitLightRenderer) m_hitLightRenderer->material().mainTexture = texture;
    SetLightParam(d, s);
}

// The parameter is in tenths of a degree: 450 with a dress factor of 1.2 gives 54 degrees.
float StageLightManager::GetLightAngle(int dressNo) const {
    return StageParamManager::I()->LIGHT_ANGLE_NORMAL() / 10.0f * StageDressManager::AngleFactor(dressNo);
}

}  // namespace vellomir
