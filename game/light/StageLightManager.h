#pragma once
// StageLightManager: the player's spotlight and its hit area. Every frame of play the light moves by
// the finger's drag (like a trackpad), keeps to the stage's light bounds, shows only while a finger
// is down, and pulses its cone while it hits a ghost. The items and the bonus change its distance
// from the ghosts' plane, and with it the lit circle, the hit radius and the hit light's picture.
//
// The scene arranges: the light under a parent whose z = 0 plane is the ghosts' plane, at local
// (x, y, -D); the hit light quad and the hit collider (a capsule with LightHitObject) as the light's
// children at (0, 0, D). The hit collider shows with the hit light, so the hit area reports contacts
// only while the hit light is shown.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Lights.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "game/base/Singleton.h"

namespace vellomir {

class StageLightManager : public Singleton<StageLightManager> {
public:
    enum LIGHT_TEST_TYPE { AllHide = 0, AllShow = 1, AttackHide = 2, Num = 3 };
    enum class BgLightType { Default = 0, White = 1, Black = 2, Half = 3 };

    // Layers 0, 10 and 14: the directional light's mask outside bombs; bombs add layer 9.
    static constexpr std::uint32_t END_LIGHT_LAYER = 17409;
    static constexpr std::uint32_t BOMB_LAYER = END_LIGHT_LAYER | (1u << 9);

    static constexpr engine::Color BgSpotLightColorDefault{32.0f / 255.0f, 32.0f / 255.0f, 32.0f / 255.0f, 1.0f};
    static constexpr engine::Color BgSpotLightColorWhite{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color BgSpotLightColorBlack{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f};
    static constexpr engine::Color BgSpotLightColorHalf{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f};
    static constexpr engine::Color BgLightColorDefault{32.0f / 255.0f, 32.0f / 255.0f, 32.0f / 255.0f, 1.0f};
    static constexpr engine::Color BgLightColorWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color BgLightColorBlack{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color BgLightColorHalf{64.0f / 255.0f, 64.0f / 255.0f, 64.0f / 255.0f, 1.0f};
    static constexpr glm::vec3 SNSMenuPos{0.0f, -400.0f, -350.0f};
    static constexpr glm::vec3 DressMenuPos{0.0f, 425.0f, -300.0f};

    // Set in the scene.
    engine::Ref<engine::SpotLight> m_light;
    engine::Ref<engine::DirectionalLight> m_directionalLight;
    engine::Ref<engine::GameObject> m_hitLight;
    engine::Ref<engine::SpotLight> m_bgLight;
    engine::Ref<engine::CapsuleCollider> m_hitCollider;
    engine::Ref<engine::RectTransform> m_canvasRect;
    engine::Ref<engine::DirectionalLight> m_bgDirectionLight;

    // Read-only properties.
    glm::vec3 LightPos() const;
    engine::SpotLight* bgLight() const { return m_bgLight.Get(); }
    int lightTest() const { return m_lightTest; }
    bool IsWide() const { return m_isWide; }
    bool IsLaser() const { return m_isLaser; }
    bool IsBonus() const { return m_isBonus; }
    float angleDefault() const { return m_angleDefault; }
    bool isDamageEnable() const { return m_isDamageEnable; }
    BgLightType bgLightType() const { return m_bgLightType; }

    // Once per stage scene, after the item manager's Init: hidden, items and bonus off, textures loaded.
    void Init();
    // At each run's start: centred, the worn dress's cone and pattern, shown.
    void StartStage();
    void TutorialShowLight() { StartStage(); }
    // The frame of play: drag, bounds, background twin, visibility, double tap, hit pulse.
    // Either camera may be none (the background twin then stays where it is).
    void UpdateStage(engine::Camera* camera, engine::Camera* bgCamera);
    void ShowLight(bool isShow);
    // The run ended: hidden, the end light on.
    void SetEnd();

    void SetWideItem();
    void ResetWideItem();
    void SetLaserItem();
    void ResetLaserItem();
    void SetBonus();
    void ResetBonus();

    // Starts (or restarts) the cone's pulse: what the stage controller's StartAttack does to the light.
    void StartAnimLightHitEffect();
    // Stops the pulse and returns the cone to its rest angle.
    void EndAnimLightHitEffect();
    glm::vec3 GetHitColliderScreenPos(const engine::Camera& camera) const;
    void ChangeLightTest() { m_lightTest = (m_lightTest + 1) % Num; }

    // The light's distance D and the hit light's scale s: range, height, hit radius, hit light size.
    void SetLightParam(float lightDistance, float hitLightScale);
    // The distance, scale and picture for the current item and bonus state.
    void SetLightParam();
    // Cone angle of a dress (degrees).
    float GetLightAngle(int dressNo) const;

    // Looks: the background light's mood, the dress pattern and cone, the menus' placements.
    void SetBgLight();
    void ChangeBgLight();
    void ResetBgLight();
    void SetBgDirectionLight(bool isWhite);
    void SetCookie(int dressNo);
    void SetLightAngle(int dressNo);
    void ShowScreenShot(bool isShow, bool isSimple);
    void ShowDressMenu(bool isShow);
    void ShowDirectionalLight(bool isShow);
    void SetDirectionalLightColor(engine::Color color);

    // Bombs: a spotlight bomb dealing hp ÷ 10 a physics step opens under the player's light.
    void CreateSpotlightBomb(int hp);
    void SetBombItem();
    void ResetBombItem();

private:
    void PlaceBgLight(const engine::Camera& camera, const engine::Camera* bgCamera);
    void UpdateVisibility();
    void UpdateDoubleTap(float dt);
    void UpdateHitPulse(float dt);
    void SetSpotAngle(float angle);
    void ShowHitLight(bool isShow);

    glm::vec3 m_movePos{0.0f};
    glm::vec3 m_pos{0.0f};
    int m_lightTest = AllHide;
    bool m_isWide = false;
    bool m_isLaser = false;
    engine::Ref<engine::Renderer> m_hitLightRenderer;
    std::shared_ptr<engine::Texture> m_hitLightDefault;
    std::shared_ptr<engine::Texture> m_hitLightWide;
    std::shared_ptr<engine::Texture> m_hitLightLaser;
    std::shared_ptr<engine::Texture> m_hitLightBonus;
    std::shared_ptr<engine::Texture> m_hitLightLaserWide;
    float m_laserTime = 0.0f;
    int m_oldDressNo = 0;
    BgLightType m_bgLightType = BgLightType::Default;
    float m_angleDefault = 45.0f;
    bool m_isDamageEnable = false;
    bool m_isDamageInverse = false;
    float m_damageTimer = 0.0f;
    bool m_isBonus = false;
};

}  // namespace vellomir
