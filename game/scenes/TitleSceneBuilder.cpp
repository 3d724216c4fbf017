// The title: the backdrop, the game's name and a start control over a screen that starts at a tap;
// the menu button, the version and the copyright along the edges; the menu's backdrop under the
// shared menu canvas; and the dress preview, a lit backdrop of its own camera.
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/base/AppLayer.h"
#include "game/base/UiScale.h"
#include "game/menu/StageMenuBuilder.h"
#include "game/menu/StageSettingManager.h"
#include "game/menu/UIEndButtonHelper.h"
#include "game/scenes/SceneAssembly.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/TitleManager.h"
#include "game/scenes/TitleScene.h"
#include "game/services/Production.h"
#include "game/services/StageGSCManager.h"
#include "game/ui_kit/LocalizedLabel.h"
#include "game/ui_kit/UiPiece.h"

namespace vellomir {
namespace {

using Align = engine::Text::Alignment;

// Objects take this layer by index, while the preview's camera and lights take the same layer as a
// mask. The two must keep naming the same layer, or the camera would miss the backdrop and the
// lights would not reach it.
constexpr int PREVIEW_LAYER = AppLayerIndex(AppLayer::Bg3D);
const engine::Color EDGE_TEXT{0.8f, 0.78f, 0.92f, 1.0f};
const engine::Color MENU_SHADE{0.07f, 0.05f, 0.15f, 0.9f};

std::shared_ptr<engine::Texture> Picture(const std::string& path) { return engine::Resources::Load<engine::Texture>(path); }

// Turns a TitleManager method into a plain function a button can hold. The manager is looked up at
// each press, so a button keeps no pointer to it and does nothing when there is none.
template <void (TitleManager::*Handler)()>
void Press() {
    if (TitleManager::IsValid()) (TitleManager::I()->*Handler)();
}

void BuildMainRoot(TitleManager& title, engine::Transform& canvas) {
    engine::RectTransform& root = ui::Piece(canvas, "MainRoot").Fill().Rect();
    title.m_mainRoot = &root.gameObject();
    engine::Transform& at = root.transform();
    // The picture covers the screen at its own shape (TitleManager sizes it), cut at the longer sides.
    title.m_background = &ui::Piece(at, "Background").Size({720.0f, 1280.0f}).RawImage(Picture("Textures/Title/Background"));
    // Anywhere on the title starts, as the start control does.
    ui::Piece(at, "TitleTap").Fill().Button(Press<&TitleManager::OnPushTitle>, engine::colors::CLEAR);
    ui::Piece(at, "Logo").At({0.0f, 240.0f}).Size({640.0f, 240.0f}).RawImage(Picture("Textures/Title/Logo"));
    engine::Button& start =
        ui::Piece(at, "StartButton").At({0.0f, -320.0f}).Size({360.0f, 128.0f}).Atlas({"StageMain", "start"}).Button(Press<&TitleManager::OnPushTitle>);
    start.AnswerCommand(engine::Command::Submit);
    ApplyUiScale(start.transform());

    engine::Button& menu = ui::Piece(at, "MenuButton").At({282.0f, 560.0f}).Size({116.0f, 116.0f}).Atlas({"MenuMain", "gf_pu"}).ClickSound().Button(
        Press<&TitleManager::OnPushMenu>);
    ui::Piece(menu.transform(), "Icon").At({0.0f, 14.0f}).Size({64.0f, 64.0f}).Atlas({"MenuMain", "setting"}).Image();
    ui::Localize(ui::Piece(menu.transform(), "Label").At({0.0f, -36.0f}).Size({112.0f, 34.0f}).Text("", 24), Production::LABEL_MENU);
    title.m_setting = &menu;
    title.m_version = &ui::Piece(at, "Version").At({200.0f, -612.0f}).Size({300.0f, 40.0f}).Text("", 24, EDGE_TEXT, Align::MiddleRight);
    title.m_copyRight =
        &ui::Piece(at, "CopyRight").At({-200.0f, -612.0f}).Size({300.0f, 40.0f}).Text("(c) 2026 Vellomir", 24, EDGE_TEXT, Align::MiddleLeft);
}

// The menu's backdrop; the end buttons and panels lie above it on the menu canvas.
void BuildMenuRoot(TitleManager& title, engine::Transform& canvas) {
    // The root and its backdrop are kept apart on purpose: opening and closing the menu switches
    // the root, while the dress preview hides just the backdrop and leaves the menu counted as
    // open.
    engine::RectTransform& root = ui::Piece(canvas, "TitleMenu").Fill().Rect();
    title.m_menu = &root.gameObject();
    // Catches touches so that a press beside the menu's buttons does not reach the title's
    // full-screen tap below.
    title.m_menuBg = &ui::Piece(root.transform(), "MenuBg").Fill().CatchesTouches().Image(MENU_SHADE);
}

// A stage backdrop under the worn dress's light, drawn by a camera of its own under the title's.
void BuildDressPreview(TitleManager& title) {
    // A scene root of its own rather than a child of the title canvas, so one SetActive call on it
    // switches camera, backdrop and lights together.
    engine::GameObject& root = engine::GameObject::Create("Dress3D");
    root.SetLayer(PREVIEW_LAYER);
    title.m_dress3D = &root;
    engine::GameObject& cameraObject = engine::GameObject::Create("DressCamera", &root.transform());
    cameraObject.SetLayer(PREVIEW_LAYER);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetCullingMask(AppLayerMask(AppLayer::Bg3D));
    // A lower depth draws this camera first. The title's camera then clears depth only, so the
    // preview remains visible wherever the title's canvas draws nothing.
    camera.SetDepth(-1.0f);
    camera.SetClearFlags(engine::Camera::ClearFlags::SolidColor);
    camera.SetBackgroundColor(engine::colors::BLACK);

    engine::GameObject& canvasObject = engine::GameObject::Create("DressCanvas", &root.transform());
    canvasObject.SetLayer(PREVIEW_LAYER);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetReferenceResolution({720.0f, 1280.0f});
    // Matching the height fully keeps the canvas 1280 units high on any screen and lets only the
    // width vary, which is why Start widens the backdrop but never changes its height.
    canvas.SetMatchWidthOrHeight(1.0f);
    canvas.SetPlaneDistance(10.0f);

    // Gets no size here; TitleManager::Start scales it to at least 720 by 1280.
    engine::GameObject& backdrop = engine::GameObject::Create("Backdrop", &canvasObject.transform());
    backdrop.SetLayer(PREVIEW_LAYER);
    backdrop.AddComponent<engine::QuadRenderer>().material().mainTexture = Picture("Textures/Bg/Stage001");
    title.m_3dBg = &backdrop;

    engine::GameObject& lightObject = engine::GameObject::Create("DressLight", &canvasObject.transform());
    lightObject.SetLayer(PREVIEW_LAYER);
    // Only a starting place: ShowDressBg moves the light and gives it the worn dress's pattern and
    // angle at each showing.
    lightObject.transform().SetLocalPosition(TitleManager::LightDressPos);
    auto& light = lightObject.AddComponent<engine::SpotLight>();
    light.SetCullingMask(AppLayerMask(AppLayer::Bg3D));
    light.SetRange(1000.0f);
    light.SetIntensity(1.6f);
    light.SetColor({1.0f, 0.945f, 0.784f, 1.0f});
    title.m_dressLight = &light;
    // A dim bluish light over the whole layer, so the backdrop stays faintly visible outside the
    // spot's cone.
    engine::GameObject& ambientObject = engine::GameObject::Create("DressAmbient", &canvasObject.transform());
    ambientObject.SetLayer(PREVIEW_LAYER);
    auto& ambient = ambientObject.AddComponent<engine::DirectionalLight>();
    ambient.SetCullingMask(AppLayerMask(AppLayer::Bg3D));
    ambient.SetColor({0.16f, 0.15f, 0.24f, 1.0f});
    // The preview stays off until ShowDressBg turns it on.
    root.SetActive(false);
}

}  // namespace

void BuildTitleScene() {
    TitleScene& controller = MakeController<TitleScene>("Title");
    // The dress preview's camera draws under the title's canvas.
    controller.m_systemCamera->SetClearFlags(engine::Camera::ClearFlags::DepthOnly);
    engine::Canvas& canvas = ui::Piece(nullptr, "TitleCanvas").Canvas(0, engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(controller.m_systemCamera.Get());
    TitleManager& title = canvas.gameObject().AddComponent<TitleManager>();
    BuildMainRoot(title, canvas.transform());
    BuildMenuRoot(title, canvas.transform());
    BuildDressPreview(title);
    MenuUIManager& menu = BuildStageMenu(nullptr);
    // On the title the retry only closes the menu, so Escape does it too.
    menu.m_endButtonHelper->m_retryButton->AnswerCommand(engine::Command::Back);
    // The title menu's shop unlocks the upgrade achievements as the stage's does.
    engine::GameObject::Create("StageGSCManager").AddComponent<StageGSCManager>();
    if (auto* setting = menu.gameObject().GetComponent<StageSettingManager>()) title.m_Language = setting->m_Language;
}

}  // namespace vellomir
