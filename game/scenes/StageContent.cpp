#include "game/scenes/StageContent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Lights.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/base/AppLayer.h"
#include "game/enemy/StageEnemyManager.h"
#include "game/hud/StageHudBuilder.h"
#include "game/hud/StageUIManager.h"
#include "game/stage/LightHitObject.h"
#include "game/light/StageBombManager.h"
#include "game/light/StageItemManager.h"
#include "game/light/StageLightManager.h"
#include "game/menu/MenuManager.h"
#include "game/menu/StageCollectionManager.h"
#include "game/menu/StageDressManager.h"
#include "game/menu/StageMenuBuilder.h"
#include "game/menu/StageShopManager.h"
#include "game/scenes/HouseAdCards.h"
#include "game/services/AdsManager.h"
#include "game/services/BannerAdsManager.h"
#include "game/services/InterstitialAdsManager.h"
#include "game/services/StageGSCManager.h"
#include "game/services/WebCameraHelper.h"
#include "game/stage/StageBgManager.h"
#include "game/tuning/StageParamManager.h"

namespace vellomir {
namespace {

using engine::GameObject;

constexpr int STAGE_LAYER = AppLayerIndex(AppLayer::Default3D);
constexpr int BG_LAYER = AppLayerIndex(AppLayer::Bg3D);
// The light's hit area touches on a layer of its own: ghosts never touch one another, which keeps a
// crowded stage's physics to the light's contacts.
constexpr int HIT_LAYER = AppLayerIndex(AppLayer::Effect);
// The eaters' mouths touch ghosts on a layer of their own: neither the light nor a bomb nor another
// mouth meets them.
constexpr int EAT_LAYER = 16;
constexpr engine::LayerMask STAGE_MASK =
    AppLayerMask(AppLayer::Default) | AppLayerMask(AppLayer::Default3D) | AppLayerMask(AppLayer::Effect);
constexpr engine::LayerMask BG_MASK = AppLayerMask(AppLayer::Bg3D);
// The spot light's twin hangs this far above the background picture (canvas units per stage unit).
constexpr float BG_LIGHT_DEPTH = StageParamManager::BG_LIGHT_SCALE_RATIO * StageParamManager::LIGHT_DISTANCE_START;
// The looks of the lights (the scene's to choose; the moods set the colours). The twin's moods are
// dim greys, so it shines at 8: its default grey then lights the floor to its full colours, while
// the directional grey of the same mood keeps the rest at an eighth.
constexpr float BG_LIGHT_INTENSITY = 8.0f;
// Warm light's rim over the pool's edge, and a faint moonlight on the ghosts' plane so that a
// ghost outside the light is a pale shape with eyes, not a hole.
constexpr engine::Color WARM_RIM{1.0f, 0.78f, 0.45f, 0.55f};
constexpr engine::Color GHOST_RIM{1.0f, 0.85f, 0.6f, 0.35f};
constexpr engine::Color MOONLIGHT{0.26f, 0.29f, 0.42f, 1.0f};
// Over the ghosts, under the HUD: the hit light glows on top of what it marks.
constexpr int HIT_LIGHT_ORDER = 5;
constexpr float HIT_LIGHT_PICTURE_SIZE = 2.0f;

GameObject& MakeObject(const char* name, engine::Transform* parent, int layer, glm::vec3 position = glm::vec3(0.0f)) {
    GameObject& object = GameObject::Create(name, parent);
    object.SetLayer(layer);
    object.transform().SetLocalPosition(position);
    return object;
}

// A manager on an object of its own: a second instance of a type destroys its whole object.
template <class T>
T& MakeManager(const char* name) {
    return GameObject::Create(name).AddComponent<T>();
}

engine::QuadRenderer& MakeBgQuad(const char* name, engine::Transform& canvas) {
    GameObject& object = MakeObject(name, &canvas, BG_LAYER);
    return object.AddComponent<engine::QuadRenderer>();
}

// The picture behind the stage, with the spot light's twin over it.
void BuildBackground(StageManager& stage, StageLightManager& light) {
    GameObject& cameraObject = MakeObject("BgCamera", nullptr, BG_LAYER);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetCullingMask(BG_MASK);
    camera.SetDepth(0.0f);
    camera.SetClearFlags(engine::Camera::ClearFlags::SolidColor);
    camera.SetBackgroundColor(engine::colors::BLACK);
    stage.SetBgCamera(camera);

    GameObject& canvasObject = MakeObject("BgCanvas", nullptr, BG_LAYER);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetReferenceResolution({720.0f, 1280.0f});
    canvas.SetMatchWidthOrHeight(1.0f);
    canvas.SetPlaneDistance(10.0f);
    auto& bg = canvasObject.AddComponent<StageBgManager>();
    bg.m_normalBg = &MakeBgQuad("Bg", canvasObject.transform());
    bg.m_normalBackBg = &MakeBgQuad("BgBack", canvasObject.transform());
    engine::QuadRenderer& cameraQuad = MakeBgQuad("BgWebCam", canvasObject.transform());
    cameraQuad.material().lit = false;  // the camera's picture shows as it is, not in the stage's dark
    cameraQuad.gameObject().AddComponent<WebCameraHelper>();
    cameraQuad.gameObject().SetActive(false);
    bg.m_arBg = &cameraQuad;
    light.m_canvasRect = &engine::EnsureRectTransform(canvasObject);

    GameObject& bgLightObject = MakeObject("BgLight", &canvasObject.transform(), BG_LAYER, {0.0f, 0.0f, -BG_LIGHT_DEPTH});
    auto& bgLight = bgLightObject.AddComponent<engine::SpotLight>();
    bgLight.SetCullingMask(BG_MASK);
    bgLight.SetIntensity(BG_LIGHT_INTENSITY);
    bgLight.SetRimColor(WARM_RIM);
    light.m_bgLight = &bgLight;
    auto& bgDirection = MakeObject("BgDirectionalLight", &canvasObject.transform(), BG_LAYER)
                            .AddComponent<engine::DirectionalLight>();
    bgDirection.SetCullingMask(BG_MASK);
    light.m_bgDirectionLight = &bgDirection;
}

// The ghosts' plane, the stage camera and the player's light with its hit area.
void BuildStage(StageManager& stage, StageLightManager& light, StageEnemyManager& enemies) {
    GameObject& root = MakeObject("Stage", nullptr, STAGE_LAYER);
    engine::Transform& plane = root.transform();

    auto& camera = MakeObject("StageCamera", &plane, STAGE_LAYER, {0.0f, 0.0f, -StageParamManager::CAMERA_DISTANCE_START})
                       .AddComponent<engine::Camera>();
    camera.SetCullingMask(STAGE_MASK);
    camera.SetDepth(1.0f);
    camera.SetClearFlags(engine::Camera::ClearFlags::DepthOnly);
    camera.SetFieldOfView(99.0f);
    stage.SetStageCamera(camera);

    enemies.m_enemyRoot = &MakeObject("EnemyRoot", &plane, STAGE_LAYER).transform();

    const float d = StageParamManager::LIGHT_DISTANCE_START;
    GameObject& lightObject = MakeObject("Spotlight", &plane, STAGE_LAYER, {0.0f, 0.0f, -d});
    auto& spot = lightObject.AddComponent<engine::SpotLight>();
    spot.SetCullingMask(STAGE_MASK);
    spot.SetColor({1.0f, 0.945f, 0.784f, 1.0f});
    spot.SetRimColor(GHOST_RIM);
    auto& moon = MakeObject("Moonlight", &plane, STAGE_LAYER).AddComponent<engine::DirectionalLight>();
    moon.SetColor(MOONLIGHT);
    moon.SetCullingMask(AppLayerMask(AppLayer::Default) | AppLayerMask(AppLayer::Default3D));
    light.m_light = &spot;

    GameObject& hitLight = MakeObject("HitLight", &lightObject.transform(), STAGE_LAYER, {0.0f, 0.0f, d});
    auto& quad = hitLight.AddComponent<engine::QuadRenderer>();
    quad.material().mainTexture = engine::Resources::Load<engine::Texture>("Textures/Hit/HitLight");
    // The mark keeps pace with the ghosts' pictures (drawn 1.5 times their body) so its rim shows
    // round a lit ghost; the hit area keeps the light's scale.
    quad.m_size = HIT_LIGHT_PICTURE_SIZE;
    quad.material().blend = engine::Material::Blend::Additive;
    quad.material().lit = false;
    quad.SetSortingOrder(HIT_LIGHT_ORDER);
    light.m_hitLight = &hitLight;

    GameObject& hitArea = MakeObject("HitCollider", &lightObject.transform(), HIT_LAYER, {0.0f, 0.0f, d});
    if (engine::Runtime::HasCurrent()) {
        engine::Physics& physics = engine::Runtime::Current().physics();
        physics.IgnoreLayerCollision(STAGE_LAYER, STAGE_LAYER);
        physics.SetBodyFinder(GhostOfVolume);
        physics.IgnoreLayerCollision(HIT_LAYER, HIT_LAYER);
        physics.IgnoreLayerCollision(EAT_LAYER, EAT_LAYER);
        physics.IgnoreLayerCollision(EAT_LAYER, HIT_LAYER);
    }
    auto& capsule = hitArea.AddComponent<engine::CapsuleCollider>();
    // Along the light's axis, so ghosts a little off the plane are still caught.
    capsule.SetDirection(engine::CapsuleCollider::Axis::Z);
    capsule.SetHeight(2.0f);
    hitArea.AddComponent<LightHitObject>();
    light.m_hitCollider = &capsule;

    light.m_directionalLight =
        &MakeObject("EndLight", &plane, STAGE_LAYER).AddComponent<engine::DirectionalLight>();
}

std::function<void()> PressItem(void (StageItemManager::*handler)()) {
    return [handler] {
        if (StageItemManager::IsValid()) (StageItemManager::I()->*handler)();
    };
}

// The HUD's buttons press the stage controller's handlers; the item buttons the item manager's.
StageHudButtons StageButtons(StageManager& stage) {
    engine::Ref<StageManager> self(stage);
    auto press = [self](void (StageManager::*handler)()) {
        return [self, handler] {
            if (self) (self.Get()->*handler)();
        };
    };
    return {press(&StageManager::OnPushStart), press(&StageManager::OnPushPause), press(&StageManager::OnPushPauseClose),
            press(&StageManager::OnPushPauseGiveUp), PressItem(&StageItemManager::OnPushWideItem),
            PressItem(&StageItemManager::OnPushLasetItem),
            press(&StageManager::OnPushResultSkip), press(&StageManager::OnPushPresent), press(&StageManager::OnPushMovie),
            press(&StageManager::OnPushMovieClose)};
}

}  // namespace

void BuildStageContent(StageManager& stage) {
    BuildStageHud(nullptr, StageButtons(stage));
    BuildStageMenu(nullptr);
    HouseAdCards::Build(nullptr);
    StageLightManager& light = MakeManager<StageLightManager>("StageLightManager");
    StageEnemyManager& enemies = MakeManager<StageEnemyManager>("StageEnemyManager");
    MakeManager<StageItemManager>("StageItemManager");
    MakeManager<StageBombManager>("StageBombManager");
    MakeManager<StageGSCManager>("StageGSCManager");
    MakeManager<BannerAdsManager>("BannerAdsManager");
    MakeManager<AdsManager>("AdsManager");
    MakeManager<InterstitialAdsManager>("InterstitialAdsManager");
    BuildBackground(stage, light);
    BuildStage(stage, light, enemies);
}

std::vector<SceneNeeds> StageContentNeeds() {
    return {Needs<StageUIManager>("BuildStageHud (game/hud/StageHudBuilder.cpp)"),
            Needs<MenuManager, MenuUIManager, StageDressManager, StageCollectionManager, StageShopManager>(
                "BuildStageMenu (game/menu/StageMenuBuilder.cpp)"),
            Needs<StageLightManager, StageEnemyManager, StageItemManager, StageBombManager,
                  StageGSCManager, BannerAdsManager, AdsManager, InterstitialAdsManager, StageBgManager>(
                "BuildStageContent (game/scenes/StageContent.cpp)")};
}

}  // namespace vellomir
