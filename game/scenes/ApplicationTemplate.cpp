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
#include "game/save/SaveDataManager.h"
#include "game/save/SaveNotice.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/Widgets.h"
#include "game/services/GSCManager.h"
#include "game/sound/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialUIManager.h"
#include "game/ui_anim/Easing.h"
#include "game/ui_anim/UIMovePos.h"

namespace vellomir {
namespace {

// Above every scene canvas; the tutorial under the overlays.
constexpr int TUTORIAL_ORDER = 900;
constexpr int TUTORIAL_ARROW_ORDER = 910;
constexpr int SCREEN_LOCK_ORDER = 1000;
constexpr int DIALOG_ORDER = 1010;
constexpr int FADE_ORDER = 1020;
constexpr int LOADING_ORDER = 1030;
constexpr int SAVE_NOTICE_ORDER = 1040;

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
    root.AddComponent<DebugManager>();
}

// The talk window pops open from a smaller size; played backward it shrinks away.
engine::AnimationClip TalkClip() {
    return {TutorialUIManager::TALK_CLIP, TutorialUIManager::TALK_TIME, false, [](engine::GameObject& window, float t) {
                const float r = std::clamp(t / TutorialUIManager::TALK_TIME, 0.0f, 1.0f);
                const float scale = Easing::Cubic::Out(r, 0.3f, 1.0f);
                window.transform().SetLocalScale({scale, scale, 1.0f});
            }};
}

void AddTutorial(engine::GameObject& root) {
    auto& tutorial = root.AddComponent<TutorialUIManager>();
    engine::Canvas& canvas = MakeCanvas("Tutorial", &root.transform(), TUTORIAL_ORDER);
    engine::Image& bg = MakeFullScreenImage("TutorialBg", canvas.transform(), {0.0f, 0.0f, 0.0f, 0.55f});
    engine::Image& window = MakeAtlasImage("TalkWindow", canvas.transform(), {"StageMain", "panel_dark"},
                                           {640.0f, 260.0f}, {0.0f, 120.0f});
    engine::Text& text = MakeText("TalkText", window.transform(), "", 34, {580.0f, 220.0f}, {0.0f, 0.0f});
    text.SetRaycastTarget(false);
    window.gameObject().AddComponent<engine::Animation>().AddClip(TalkClip());
    tutorial.m_root = engine::Ref<engine::Canvas>(canvas);
    tutorial.m_bg = engine::Ref<engine::GameObject>(bg.gameObject());
    tutorial.m_talkWindow = engine::Ref<engine::GameObject>(window.gameObject());
    tutorial.m_talkText = engine::Ref<engine::Text>(text);

    // The arrows point with their tips at the position a step gives them.
    engine::Canvas& arrows = MakeCanvas("TutorialArrow", &root.transform(), TUTORIAL_ARROW_ORDER);
    engine::GameObject& arrow = engine::GameObject::Create("Arrow", &arrows.transform());
    arrow.SetLayer(arrows.gameObject().layer());
    engine::EnsureRectTransform(arrow);
    MakeAtlasImage("ArrowImage", arrow.transform(), {"MenuMain", "tutorial_arrow"}, {96.0f, 96.0f}, {0.0f, 48.0f})
        .SetRaycastTarget(false);
    engine::GameObject& moveArrow = engine::GameObject::Create("MoveArrow", &arrows.transform());
    moveArrow.SetLayer(arrows.gameObject().layer());
    engine::EnsureRectTransform(moveArrow);
    engine::Image& hand =
        MakeAtlasImage("MoveArrowImage", moveArrow.transform(), {"StageMain", "R_hands"}, {120.0f, 120.0f}, {0.0f, 0.0f});
    hand.SetRaycastTarget(false);
    hand.gameObject().AddComponent<UIMovePos>();
    tutorial.m_arrowCanvas = engine::Ref<engine::Canvas>(arrows);
    tutorial.m_arrowRoot = engine::Ref<engine::GameObject>(arrow);
    tutorial.m_moveArrowRoot = engine::Ref<engine::GameObject>(moveArrow);
}

void AddScreenLock(engine::GameObject& root) {
    engine::Canvas& canvas = MakeCanvas("ScreenLock", &root.transform(), SCREEN_LOCK_ORDER);
    MakeFullScreenImage("Blocker", canvas.transform(), engine::colors::CLEAR);  // catches every touch
    canvas.SetEnabled(false);
    root.AddComponent<ScreenLockManager>().m_root = engine::Ref<engine::Canvas>(canvas);
}

void AddDialog(engine::GameObject& root) {
    engine::Canvas& canvas = MakeCanvas("Dialog", &root.transform(), DIALOG_ORDER);
    MakeFullScreenImage("Backdrop", canvas.transform(), {0.0f, 0.0f, 0.0f, 0.5f});
    engine::Image& panel = MakeImage("Panel", canvas.transform(), {560.0f, 360.0f}, {0.0f, 0.0f}, {0.12f, 0.12f, 0.16f, 1.0f});
    engine::Text& text = MakeText("Text", panel.transform(), "", 36, {500.0f, 220.0f}, {0.0f, 50.0f});
    auto& dialog = root.AddComponent<AppDialogManager>();
    MakeButton("CloseButton", panel.transform(), "OK", {200.0f, 80.0f}, {0.0f, -120.0f},
               [] { AppDialogManager::I()->OnPushClose(); });
    canvas.SetEnabled(false);
    dialog.m_root = engine::Ref<engine::Canvas>(canvas);
    dialog.m_text = engine::Ref<engine::Text>(text);
}

void AddFade(engine::GameObject& root) {
    engine::Canvas& canvas = MakeCanvas("Fade", &root.transform(), FADE_ORDER);
    engine::Image& image = MakeFullScreenImage("FadeImage", canvas.transform(), FadeManager::FadeInColor);
    canvas.SetEnabled(false);
    auto& fade = root.AddComponent<FadeManager>();
    fade.m_canvas = engine::Ref<engine::Canvas>(canvas);
    fade.m_image = engine::Ref<engine::Image>(image);
}

void AddLoadingIcon(engine::GameObject& root) {
    engine::Canvas& canvas = MakeCanvas("Loading", &root.transform(), LOADING_ORDER);
    engine::Image& icon = MakeAtlasImage("Icon", canvas.transform(), {"MenuMain", "star_icon"}, {96.0f, 96.0f}, {0.0f, 0.0f});
    // Bottom right of the virtual screen.
    engine::RectTransform& rect = icon.rectTransform();
    rect.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetAnchoredPosition({-96.0f, 96.0f});
    icon.SetRaycastTarget(false);
    canvas.SetEnabled(false);
    auto& loading = root.AddComponent<LoadingManager>();
    loading.m_root = engine::Ref<engine::Canvas>(canvas);
    loading.m_icon = engine::Ref<engine::Image>(icon);
}

// A strip along the top of the screen, above everything, that never takes a touch.
void AddSaveNotice(engine::GameObject& root) {
    engine::Canvas& canvas = MakeCanvas("SaveNotice", &root.transform(), SAVE_NOTICE_ORDER);
    engine::Image& strip = MakeImage("Strip", canvas.transform(), {720.0f, 76.0f}, {0.0f, 602.0f}, {0.0f, 0.0f, 0.0f, 0.75f});
    engine::Text& text = MakeText("Text", strip.transform(), "", 22, {690.0f, 70.0f}, {0.0f, 0.0f});
    strip.SetRaycastTarget(false);
    text.SetRaycastTarget(false);
    text.SetColor({1.0f, 0.8f, 0.3f, 1.0f});
    canvas.SetEnabled(false);
    auto& notice = root.AddComponent<SaveNotice>();
    notice.m_canvas = engine::Ref<engine::Canvas>(canvas);
    notice.m_text = engine::Ref<engine::Text>(text);
}

}  // namespace

SceneNeeds ApplicationNeeds() {
    return Needs<App, SceneManager, InputManager, SaveDataManager, ServerDataManager, GlobalDataManager, SoundManager,
                 TutorialManager, TutorialUIManager, AtlasManager, GSCManager, DebugManager, ScreenLockManager,
                 AppDialogManager, FadeManager, LoadingManager>("BuildApplication (game/scenes/ApplicationTemplate.cpp)");
}

void BuildApplication(engine::GameObject& root) {
    AddManagers(root);
    AddTutorial(root);
    AddScreenLock(root);
    AddDialog(root);
    AddFade(root);
    AddLoadingIcon(root);
    AddSaveNotice(root);
}

}  // namespace vellomir
