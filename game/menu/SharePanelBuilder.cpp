/*
 * Builds the share screen as a tree of widgets under the menu's root and records in a UISNSHelper
 * the parts that change at run time. The panel holds two alternative layouts, a card of records
 * and a picture mode, plus a confirmation cover laid over either of them. Building only wires
 * things up: each button gets a plain function that looks up StageSNSManager when pressed and
 * calls one of its handlers. BuildSharePanel is the entry point; it creates the controller and the
 * view first, then passes the view through the three section builders, which fill its fields.
 */
#include "game/menu/SharePanelBuilder.h"

#include <string>

#include "game/menu/ShareSheet.h"
#include "game/menu/StageSNSManager.h"
#include "game/services/Production.h"
#include "game/services/SNSCoopManager.h"
#include "game/services/WebCameraHelper.h"
#include "game/ui_kit/LocalizedLabel.h"
#include "game/ui_kit/UiPiece.h"
#include "game/ui_kit/Widgets.h"

namespace vellomir {
namespace {

using TextKey = std::string_view (*)(int language);

const engine::Color CARD{0.13f, 0.11f, 0.24f, 0.9f};
const engine::Color GOLD{1.0f, 0.76f, 0.1f, 1.0f};
const engine::Color INK{0.1f, 0.07f, 0.19f, 1.0f};
const ui::AtlasPicture PLATE{"MenuMain", "gf_we"};
// Units on the canvas. The ABOVE row sits 120 over the BOTTOM row, so buttons 110 high leave a gap
// of 10 between the two.
constexpr glm::vec2 BUTTON{150.0f, 110.0f}, WORD{210.0f, 100.0f};
constexpr float BOTTOM = -500.0f, ABOVE = -380.0f;

// The handler is a template argument, so every instantiation is an ordinary function that fits the
// void (*)() the buttons take. The controller is looked up at each press, and a press while none
// exists does nothing.
template <void (StageSNSManager::*Handler)()>
void Press() {
    if (StageSNSManager::IsValid()) (StageSNSManager::I()->*Handler)();
}

engine::Image& Picture(engine::Transform& button, const char* name, const char* sprite) {
    return ui::Piece(button, name).Size({80.0f, 80.0f}).Atlas({"MenuMain", sprite}).Image();
}

// A plate with a picture on it.
engine::Button& PictureButton(engine::Transform& parent, const char* name, glm::vec2 at, void (*onPush)()) {
    return ui::Piece(parent, name).At(at).Size(BUTTON).Atlas(PLATE).ClickSound().Button(onPush);
}

engine::Button& LabelButton(engine::Transform& parent, const char* name, glm::vec2 at, TextKey label, void (*onPush)()) {
    engine::Button& button = ui::MakeLabelButton(ui::Piece(parent, name).At(at).Size(WORD), "", onPush);
    // The button is made with empty text and its label is bound here. The result is dereferenced
    // unchecked, so this relies on MakeLabelButton putting a Text under the button.
    ui::Localize(*button.gameObject().GetComponentInChildren<engine::Text>(true), label);
    return button;
}

void BuildRecords(engine::Transform& panel, UISNSHelper& view) {
    engine::Image& card = ui::Piece(panel, "SimpleScore").At({0.0f, 90.0f}).Size({560.0f, 600.0f}).Image(CARD);
    view.m_simpleScoreRoot = &card.gameObject();
    engine::Text& title = ui::Piece(card.transform(), "Title").At({0.0f, 245.0f}).Size({520.0f, 70.0f}).Text("", 44, GOLD);
    ui::Localize(title, Production::LABEL_RECORDS);
    ui::AddOutline(title, 2.0f, INK);
    // Row i pairs this array's entry with entry i of Production::SNS_RECORD_NAMES by position
    // alone, so a change of order or length must be made in both.
    engine::Ref<engine::Text>* values[] = {&view.m_enemy, &view.m_combo, &view.m_bonus, &view.m_score,
                                          &view.m_damage, &view.m_laser, &view.m_wide};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // Rows 60 high at a pitch of 66: row 0 is at 160 and row 6 at -236, whose lower edge
        // (-266) stays inside the card's (-300).
        const float y = 160.0f - 66.0f * static_cast<float>(i);
        engine::Transform& row = ui::Piece(card.transform(), "Record" + std::to_string(i)).At({0.0f, y}).Size({500.0f, 60.0f}).Rect().transform();
        engine::Text& name = ui::Piece(row, "Name").At({-120.0f, 0.0f}).Size({260.0f, 60.0f}).Text("", 34, {0.8f, 0.78f, 0.95f, 1.0f},
                                                                                            engine::Text::Alignment::MiddleLeft);
        // i is captured by value, so each row keeps its own index when its name is asked for after
        // the loop has ended.
        ui::Localize(name, [i](int language) { return std::string(Production::SNS_RECORD_NAMES(language)[i]); });
        *values[i] = &ui::Piece(row, "Value").At({120.0f, 0.0f}).Size({260.0f, 60.0f}).Text("0", 40, engine::colors::WHITE,
                                                                                        engine::Text::Alignment::MiddleRight);
    }
}

void BuildSimple(engine::Transform& panel, UISNSHelper& view) {
    engine::Transform& simple = ui::Piece(panel, "Simple").Fill().Rect().transform();
    view.m_simpleRoot = &simple.gameObject();
    BuildRecords(simple, view);
    // The buttons have a root of their own beside the record card, so they can be switched off
    // while the card stays visible.
    engine::Transform& buttons = ui::Piece(simple, "SimpleButtons").Fill().Rect().transform();
    view.m_simpleButtonRoot = &buttons.gameObject();
    engine::Button& back = ui::Piece(buttons, "BackButton").At(glm::vec2(UISNSHelper::BackButtonStage)).Size(BUTTON).ClickSound().Button(
        Press<&StageSNSManager::OnPushBack>);
    back.AnswerCommand(engine::Command::Back);
    view.m_backButton = &back;
    // No sprite is set here, unlike in picture mode; the image is handed to the view, as is the
    // share button's below.
    view.m_backImage = &ui::Piece(back.transform(), "Picture").Size({80.0f, 80.0f}).Image();
    // Both modes have a change button calling the same OnPushChange, so that handler has to work
    // from either mode.
    view.m_changeButton = &LabelButton(buttons, "ChangeButton", {0.0f, BOTTOM}, Production::LABEL_PHOTO, Press<&StageSNSManager::OnPushChange>);
    engine::Button& share = ui::Piece(buttons, "ShareButton").At({250.0f, BOTTOM}).Size(BUTTON).ClickSound().Button(
        Press<&StageSNSManager::OnPushShareSimple>);
    share.AnswerCommand(engine::Command::Submit);
    view.m_shareButton = &share;
    view.m_shareImage = &ui::Piece(share.transform(), "Picture").Size({80.0f, 80.0f}).Image();
}

void BuildPictureMode(engine::Transform& panel, UISNSHelper& view) {
    engine::Transform& picture = ui::Piece(panel, "Picture").Fill().Rect().transform();
    view.m_pictureRoot = &picture.gameObject();
    Picture(PictureButton(picture, "LightButton", {-200.0f, ABOVE}, Press<&StageSNSManager::OnPushLight>).transform(), "Light", "light");
    engine::Button& play = PictureButton(picture, "PlayButton", {0.0f, ABOVE}, Press<&StageSNSManager::OnPushPlay>);
    // Play and Stop lie on the same spot of one button and both start active; the view keeps both
    // so that one can be shown at a time. The camera button's three pictures work the same way.
    view.m_play = &Picture(play.transform(), "Play", "play");
    view.m_stop = &Picture(play.transform(), "Stop", "stop");
    engine::Button& camera = PictureButton(picture, "CameraButton", {200.0f, ABOVE}, Press<&StageSNSManager::OnPushCamera>);
    view.m_camera = &Picture(camera.transform(), "Camera", "camera");
    view.m_cameraStop = &Picture(camera.transform(), "CameraStop", "camera_stop");
    view.m_cameraChange = &Picture(camera.transform(), "CameraChange", "camera_change");
    // A child of the camera button, so it moves and hides with it. It spans 58 to 102 above the
    // button's centre, just clear of the button's upper edge at 55.
    engine::Text& noCamera = ui::Piece(camera.transform(), "NoCamera").At({0.0f, 80.0f}).Size({260.0f, 44.0f}).Text("", 28);
    ui::Localize(noCamera, WebCameraHelper::NO_CAMERA);
    ui::AddOutline(noCamera, 2.0f, INK);
    view.m_noCamera = &noCamera;
    engine::Button& back = ui::Piece(picture, "PictureBackButton").At(glm::vec2(UISNSHelper::BackButtonStage)).Size(BUTTON).ClickSound().Button(
        Press<&StageSNSManager::OnPushBack>);
    back.AnswerCommand(engine::Command::Back);
    view.m_pictureBackButton = &back;
    Picture(back.transform(), "Picture", "close_we");
    view.m_pictureChangeButton =
        &LabelButton(picture, "PictureChangeButton", {0.0f, BOTTOM}, Production::LABEL_SIMPLE, Press<&StageSNSManager::OnPushChange>);
    engine::Button& shutter = PictureButton(picture, "ShutterButton", {250.0f, BOTTOM}, Press<&StageSNSManager::OnPushShare>);
    shutter.AnswerCommand(engine::Command::Submit);
    Picture(shutter.transform(), "Picture", "share");
}

void BuildConfirm(engine::Transform& panel, UISNSHelper& view) {
    // Fills the panel and catches touches, so the picture mode's buttons beneath cannot be pressed
    // while a shot awaits an answer.
    engine::Image& cover = ui::Piece(panel, "Confirm").Fill().CatchesTouches().Image({0.0f, 0.0f, 0.0f, 0.8f});
    view.m_confirmRoot = &cover.gameObject();
    // The frame is 16 larger than the picture both ways and the shot is its parent's size less 16,
    // which leaves a gold border of 8 on each side at whatever size the frame takes.
    engine::Image& frame = ui::Piece(cover.transform(), "Frame").At({0.0f, 90.0f}).Size(UISNSHelper::CONFIRM_PICTURE_SIZE + glm::vec2(16.0f)).Image(GOLD);
    // The picture sits in its frame's border; ShowConfirm fits the frame to the picture's shape.
    view.m_picture = &ui::Piece(frame.transform(), "Shot").Fill().Size({-16.0f, -16.0f}).RawImage(nullptr);
    engine::Button& back = LabelButton(cover.transform(), "ConfirmBackButton", {-150.0f, BOTTOM + 20.0f}, Production::LABEL_BACK,
                                       Press<&StageSNSManager::OnPushShareBack>);
    back.AnswerCommand(engine::Command::Back);
    engine::Button& ok = LabelButton(cover.transform(), "ConfirmShareButton", {150.0f, BOTTOM + 20.0f}, Production::LABEL_SHARE,
                                     Press<&StageSNSManager::OnPushShareOK>);
    ok.AnswerCommand(engine::Command::Submit);
    cover.gameObject().SetActive(false);
}

}  // namespace

engine::GameObject& BuildSharePanel(engine::Transform& menuRoot, MenuUIManager& menu) {
    // Both components go on the menu's root rather than the panel, so hiding the panel does not
    // deactivate them; the view, in contrast, lives on the panel.
    menuRoot.gameObject().AddComponent<SNSCoopManager>();
    menuRoot.gameObject().AddComponent<StageSNSManager>();
    engine::Transform& panel = ui::Piece(menuRoot, "SharePanel").Fill().Rect().transform();
    auto& view = panel.gameObject().AddComponent<UISNSHelper>();
    // A child of the panel itself, not of one mode's root, so switching modes leaves it in place.
    engine::Text& time = ui::Piece(panel, "ScreenTime").At({0.0f, 440.0f}).Size({640.0f, 56.0f}).Text("", 36);
    ui::AddOutline(time, 2.0f, INK);
    view.m_screenTimeText = &time;
    BuildSimple(panel, view);
    BuildPictureMode(panel, view);
    BuildConfirm(panel, view);
    // The screen starts in simple mode, matching the initial m_isSimpleMode of StageSNSManager;
    // the two must agree, or the first mode change would start from the wrong layout.
    view.m_pictureRoot->SetActive(false);
    menu.m_snsHelper = &view;
    // Without a parent the sheet stays outside the menu's tree, so hiding this panel does not hide
    // it.
    ShareSheet::Build(nullptr);
    return panel.gameObject();
}

}  // namespace vellomir
