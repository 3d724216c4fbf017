/*
 * Assembles the application object: plain managers, the games service's screens, then overlays for
 * the tutorial, screen lock, dialog, fade, loading icon and save notice. Each overlay function
 * makes a canvas under the root, fills it with pieces, and puts a component on the root that
 * receives references to them. Stacking comes from the sorting orders, not from the order of the
 * calls. A separate function lists the manager types for the scenes' requirements, and the two
 * have to be kept in step.
 */
#include "game/base/UiScale.h"
#include "game/scenes/ApplicationTemplate.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/ui/RectTransform.h"
#include "game/app/App.h"
#include "game/app/AppDialogManager.h"
#include "game/app/AtlasManager.h"
#include "game/app/DebugManager.h"
#include "game/app/FadeManager.h"
#include "game/app/InputManager.h"
#include "game/app/LoadingManager.h"
#include "game/app/SceneManager.h"
#include "game/app/ScreenLockManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/ServerDataManager.h"
#include "game/menu/GameServiceScreens.h"
#include "game/save/SaveDataManager.h"
#include "game/save/SaveNotice.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GSCManager.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/ReviewManager.h"
#include "game/sound/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialUIManager.h"
#include "game/ui_anim/Easing.h"
#include "game/ui_anim/UIMovePos.h"
#include "game/ui_kit/UiPiece.h"
#include "game/ui_kit/Widgets.h"
#include "game/services/Production.h"

namespace vellomir {
namespace {

// Above every scene canvas; the tutorial under the overlays.
constexpr int TUTORIAL_ORDER = 900;
// Over the dimmed tutorial background, so the pointers are not darkened by it.
constexpr int TUTORIAL_ARROW_ORDER = 910;
// Covers the tutorial and its arrows too, while a dialog, one step higher, is not behind the
// blocker.
constexpr int SCREEN_LOCK_ORDER = 1000;
constexpr int DIALOG_ORDER = 1010;
constexpr int FADE_ORDER = 1020;
// Above the fade, so the icon shows on a covered screen.
constexpr int LOADING_ORDER = 1030;
// Highest of these orders, so neither a fade nor a dialog hides the warning.
constexpr int SAVE_NOTICE_ORDER = 1040;

// These managers need no canvas from this template. A type added here is not listed for the scenes
// until ApplicationNeeds names it too.
void AddManagers(engine::GameObject& root) {
    root.AddComponent<App>();
    root.AddComponent<SceneManager>();
    root.AddComponent<InputManager>();
    root.AddComponent<SaveDataManager>();
    root.AddComponent<ServerDataManager>();
    root.AddComponent<GlobalDataManager>();
    root.AddComponent<SoundManager>();
    root.AddComponent<TutorialManager>();
    root.AddComponent<AtlasManager>();
    root.AddComponent<GSCManager>();
    root.AddComponent<AnalyticsManager>();
    root.AddComponent<ReviewManager>();
    root.AddComponent<LocalNotificationManager>();
    root.AddComponent<DebugManager>();
}

// A canvas of the application object, over the scene's camera.
engine::Canvas& MakeOverlay(engine::GameObject& root, const std::string& name, int sortingOrder) {
    return ui::Piece(root.transform(), name).Canvas(sortingOrder, engine::Canvas::RenderMode::ScreenSpaceCamera);
}

// The talk window pops open from a smaller size; played backward it shrinks away.
engine::AnimationClip TalkClip() {
    return {TutorialUIManager::TALK_CLIP, TutorialUIManager::TALK_TIME, false, [](engine::GameObject& window, float t) {
                // Time is turned into a share of TALK_TIME, 0.5 at half way; clamping holds the
                // window at the curve's end once the time runs past it.
                const float r = std::clamp(t / TutorialUIManager::TALK_TIME, 0.0f, 1.0f);
                const float scale = Easing::Cubic::Out(r, 0.3f, 1.0f);
                window.transform().SetLocalScale({scale, scale, 1.0f});
            }};
}

void AddTutorial(engine::GameObject& root) {
    auto& tutorial = root.AddComponent<TutorialUIManager>();
    engine::Canvas& canvas = MakeOverlay(root, "Tutorial", TUTORIAL_ORDER);
    // The dimmed background and the talk window take the touches they cover.
    engine::Image& bg = ui::Piece(canvas.transform(), "TutorialBg").Fill().CatchesTouches().Image({0.0f, 0.0f, 0.0f, 0.55f});
    engine::Image& window = ui::Piece(canvas.transform(), "TalkWindow")
                                .At({0.0f, 120.0f})
                                .Size({640.0f, 260.0f})
                                .Atlas({"StageMain", "panel_dark"})
                                .CatchesTouches()
                                .Image();
    engine::Text& text = ui::Piece(window.transform(), "TalkText").Size({580.0f, 220.0f}).Text("", 34);
    window.gameObject().AddComponent<engine::Animation>().AddClip(TalkClip());
    // The manager gets its pieces through these references, which are filled after AddComponent
    // has returned, so its constructor cannot use them yet.
    tutorial.m_root = engine::Ref<engine::Canvas>(canvas);
    tutorial.m_bg = engine::Ref<engine::GameObject>(bg.gameObject());
    tutorial.m_talkWindow = engine::Ref<engine::GameObject>(window.gameObject());
    tutorial.m_talkText = engine::Ref<engine::Text>(text);

    // The arrows point with their tips at the position a step gives them.
    engine::Canvas& arrows = MakeOverlay(root, "TutorialArrow", TUTORIAL_ARROW_ORDER);
    engine::GameObject& arrow = ui::Piece(arrows.transform(), "Arrow").Rect().gameObject();
    // Half the image's height of 96 is 48, so raising it by 48 puts its lower edge on the parent's
    // origin, and moving the parent moves the tip.
    ui::Piece(arrow.transform(), "ArrowImage")
        .At({0.0f, 48.0f})
        .Size({96.0f, 96.0f})
        .Atlas({"MenuMain", "tutorial_arrow"})
        .Image();
    engine::GameObject& moveArrow = ui::Piece(arrows.transform(), "MoveArrow").Rect().gameObject();
    engine::Image& hand =
        ui::Piece(moveArrow.transform(), "MoveArrowImage").Size({120.0f, 120.0f}).Atlas({"StageMain", "R_hands"}).Image();
    // The mover sits on the child and the manager gets the parent: placing the parent at a target
    // leaves the child's local offset alone.
    hand.gameObject().AddComponent<UIMovePos>();
    tutorial.m_arrowCanvas = engine::Ref<engine::Canvas>(arrows);
    tutorial.m_arrowRoot = engine::Ref<engine::GameObject>(arrow);
    tutorial.m_moveArrowRoot = engine::Ref<engine::GameObject>(moveArrow);
}

void AddScreenLock(engine::GameObject& root) {
    engine::Canvas& canvas = MakeOverlay(root, "ScreenLock", SCREEN_LOCK_ORDER);
    ui::Piece(canvas.transform(), "Blocker").Fill().CatchesTouches().Image(engine::colors::CLEAR);  // catches every touch
    // Starts disabled, since the blocker is invisible and would otherwise take touches with
    // nothing on screen to show why.
    canvas.SetEnabled(false);
    root.AddComponent<ScreenLockManager>().m_root = engine::Ref<engine::Canvas>(canvas);
}

void AddDialog(engine::GameObject& root) {
    engine::Canvas& canvas = MakeOverlay(root, "Dialog", DIALOG_ORDER);
    // The backdrop and the panel take the touches: the scene underneath waits for the dialog.
    ui::Piece(canvas.transform(), "Backdrop").Fill().CatchesTouches().Image({0.0f, 0.0f, 0.0f, 0.5f});
    engine::Image& panel =
        ui::Piece(canvas.transform(), "Panel").Size({560.0f, 360.0f}).CatchesTouches().Image({0.12f, 0.12f, 0.16f, 1.0f});
    engine::Text& text = ui::Piece(panel.transform(), "Text").At({0.0f, 50.0f}).Size({500.0f, 220.0f}).Text("", 36);
    auto& dialog = root.AddComponent<AppDialogManager>();
    // The handler looks the manager up when the button is pressed, so it holds no reference to
    // this object.
    engine::Button& ok = ui::MakeLabelButton(ui::Piece(panel.transform(), "CloseButton").At({0.0f, -120.0f}).Size({200.0f, 80.0f}),
                                             Production::LABEL_OK, [] { AppDialogManager::I()->OnPushClose(); });
    // Submit and Back both act as OK: the dialog has this single button, and either way it ends in
    // OnPushClose.
    ok.AnswerCommand(engine::Command::Submit);
    ok.AnswerCommand(engine::Command::Back);
    // Scaling the panel carries its text and button along; the backdrop is a sibling, so it keeps
    // filling the screen.
    ApplyUiScale(panel.transform());
    canvas.SetEnabled(false);
    dialog.m_root = engine::Ref<engine::Canvas>(canvas);
    dialog.m_text = engine::Ref<engine::Text>(text);
}

void AddFade(engine::GameObject& root) {
    engine::Canvas& canvas = MakeOverlay(root, "Fade", FADE_ORDER);
    // It takes the touches while it covers the screen.
    engine::Image& image = ui::Piece(canvas.transform(), "FadeImage").Fill().CatchesTouches().Image(FadeManager::FadeInColor);
    // Disabled until a fade needs it, as the full-screen image takes touches whatever its colour.
    canvas.SetEnabled(false);
    auto& fade = root.AddComponent<FadeManager>();
    fade.m_canvas = engine::Ref<engine::Canvas>(canvas);
    fade.m_image = engine::Ref<engine::Image>(image);
}

void AddLoadingIcon(engine::GameObject& root) {
    engine::Canvas& canvas = MakeOverlay(root, "Loading", LOADING_ORDER);
    // Bottom right of the virtual screen.
    engine::Image& icon = ui::Piece(canvas.transform(), "Icon")
                              .Anchor({1.0f, 0.0f})
                              .Size({96.0f, 96.0f})
                              .At({-96.0f, 96.0f})
                              .Atlas({"MenuMain", "star_icon"})
                              .Image();
    canvas.SetEnabled(false);
    auto& loading = root.AddComponent<LoadingManager>();
    loading.m_root = engine::Ref<engine::Canvas>(canvas);
    loading.m_icon = engine::Ref<engine::Image>(icon);
}

// A strip along the top of the screen, above everything, that never takes a touch.
void AddSaveNotice(engine::GameObject& root) {
    engine::Canvas& canvas = MakeOverlay(root, "SaveNotice", SAVE_NOTICE_ORDER);
    // A centre at 602 plus half of the 76 height puts the upper edge at 640; without
    // CatchesTouches, touches reach what lies below.
    engine::Image& strip =
        ui::Piece(canvas.transform(), "Strip").At({0.0f, 602.0f}).Size({720.0f, 76.0f}).Image({0.0f, 0.0f, 0.0f, 0.75f});
    engine::Text& text = ui::Piece(strip.transform(), "Text").Size({690.0f, 70.0f}).Text("", 22, {1.0f, 0.8f, 0.3f, 1.0f});
    // Hidden until SaveNotice::Update meets a problem text: its stored message starts empty, so an
    // empty problem changes nothing.
    canvas.SetEnabled(false);
    auto& notice = root.AddComponent<SaveNotice>();
    notice.m_canvas = engine::Ref<engine::Canvas>(canvas);
    notice.m_text = engine::Ref<engine::Text>(text);
}

}  // namespace

// Repeats by hand the managers that AddManagers and the overlay functions add. SaveNotice is left
// out: scenes do not call it, and it takes its text from the runtime's settings.
SceneNeeds ApplicationNeeds() {
    return Needs<App, SceneManager, InputManager, SaveDataManager, ServerDataManager, GlobalDataManager, SoundManager,
                 TutorialManager, TutorialUIManager, AtlasManager, GSCManager, DebugManager, ScreenLockManager,
                 AppDialogManager, FadeManager, LoadingManager, AnalyticsManager, ReviewManager,
                 LocalNotificationManager>("BuildApplication (game/scenes/ApplicationTemplate.cpp)");
}

void BuildApplication(engine::GameObject& root) {
    AddManagers(root);
    GameServiceScreens::Build(root.transform());  // the games service's screens, over every scene
    AddTutorial(root);
    AddScreenLock(root);
    AddDialog(root);
    AddFade(root);
    AddLoadingIcon(root);
    AddSaveNotice(root);
}

}  // namespace vellomir
