/*
 * Shows a local sheet for a post, from which the player can save the picture, copy the text or
 * open the picture folder. Start registers the sheet with LocalShareService as its presenter, and
 * a share request then arrives at Present with a post and a success callback. Present stores both
 * and sets up the widgets; the button handlers work from that stored state. A save that is done or
 * a press on copy with text to copy reports success through Succeed, at most once per post, and
 * closing drops the callback.
 */
#include "game/menu/ShareSheet.h"

#include <chrono>
#include <ctime>

#include "engine/render/Texture.h"
#include "game/menu/UIEndButtonHelper.h"
#include "game/services/LocalShareService.h"
#include "game/services/Production.h"
#include "game/services/ShareSheetActions.h"
#include "game/ui_kit/LocalizedLabel.h"
#include "game/ui_kit/UiPiece.h"
#include "game/ui_kit/Widgets.h"

namespace vellomir {
namespace {

using TextKey = std::string_view (*)(int language);

const engine::Color CARD{0.1f, 0.08f, 0.2f, 0.98f};
const engine::Color GOLD{1.0f, 0.76f, 0.1f, 1.0f};

// Makes a plain function for each handler; a press without a live sheet is ignored.
template <void (ShareSheet::*Handler)()>
void Press() {
    if (ShareSheet::IsValid()) (ShareSheet::I()->*Handler)();
}

engine::Button& LabelButton(engine::Transform& card, const char* name, glm::vec2 at, glm::vec2 size, TextKey label,
                            void (*onPush)()) {
    engine::Button& button = ui::MakeLabelButton(ui::Piece(card, name).At(at).Size(size), "", onPush);
    ui::Localize(*button.gameObject().GetComponentInChildren<engine::Text>(true), label);
    return button;
}

std::tm LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // localtime_r writes into the caller's own struct, not the shared buffer that localtime uses.
    localtime_r(&now, &local);
    return local;
}

// Gives null for an empty path or a file whose PNG size cannot be read. The size is read first
// because FromFile needs it.
std::shared_ptr<engine::Texture> PictureOf(const std::filesystem::path& file) {
    if (file.empty()) return nullptr;
    const std::optional<glm::ivec2> size = engine::ReadPngSize(file);
    return size ? engine::Texture::FromFile(file, *size) : nullptr;
}

}  // namespace

ShareSheet& ShareSheet::Build(engine::Transform* parent) {
    engine::Canvas& canvas = ui::Piece(parent, "ShareSheet").Canvas(30);
    // The component sits on the canvas and just the cover inside is hidden, so a closed sheet
    // stays active and can still be presented.
    auto& sheet = canvas.gameObject().AddComponent<ShareSheet>();
    engine::Image& cover = ui::Piece(canvas.transform(), "Sheet").Fill().CatchesTouches().Image({0.0f, 0.0f, 0.0f, 0.7f});
    sheet.m_sheet = &cover.gameObject();
    engine::Transform& card = ui::Piece(cover.transform(), "Card").At({0.0f, -40.0f}).Size({580.0f, 1020.0f}).Image(CARD).transform();
    engine::Text& title = ui::Piece(card, "Title").At({0.0f, 450.0f}).Size({540.0f, 70.0f}).Text("", 48, GOLD);
    ui::Localize(title, Production::LABEL_SHARE);
    ui::AddOutline(title, 2.0f, {0.0f, 0.0f, 0.0f, 1.0f});
    // At 225 by 400 the picture has a 9:16 shape. It spans -252.5 to -27.5 and the message starts
    // at -20, so the two do not overlap.
    sheet.m_thumbnail = &ui::Piece(card, "Thumbnail").At({-140.0f, 210.0f}).Size({225.0f, 400.0f}).RawImage(nullptr);
    sheet.m_text = &ui::Piece(card, "Message").At({125.0f, 210.0f}).Size({290.0f, 400.0f}).Text("", 20, engine::colors::WHITE,
                                                                                             engine::Text::Alignment::UpperLeft);
    constexpr glm::vec2 WIDE{500.0f, 96.0f};
    sheet.m_saveButton = &LabelButton(card, "SaveButton", {0.0f, -60.0f}, WIDE, Production::SHEET_SAVE_PICTURE, Press<&ShareSheet::OnPushSave>);
    sheet.m_copyButton = &LabelButton(card, "CopyButton", {0.0f, -170.0f}, WIDE, Production::SHEET_COPY_TEXT, Press<&ShareSheet::OnPushCopy>);
    sheet.m_openButton = &LabelButton(card, "OpenButton", {0.0f, -280.0f}, WIDE, Production::SHEET_OPEN_FOLDER, Press<&ShareSheet::OnPushOpen>);
    sheet.m_status = &ui::Piece(card, "Status").At({0.0f, -375.0f}).Size({540.0f, 90.0f}).Text("", 22, GOLD);
    engine::Button& close = LabelButton(card, "CloseButton", {0.0f, -455.0f}, {240.0f, 80.0f}, Production::POLYCY_DIALOG_CLOSE,
                                        Press<&ShareSheet::OnPushClose>);
    close.AnswerCommand(engine::Command::Back);
    cover.gameObject().SetActive(false);
    return sheet;
}

void ShareSheet::Start() {
    // The presenter outlives this call, so it holds a checked reference instead of a bare this.
    engine::Ref<ShareSheet> self(this);
    LocalShareService::SetPresenter([self](SNSCoopManager::Post post, std::function<void()> onSuccess) {
        if (self) self->Present(std::move(post), std::move(onSuccess));
    });
}

// Withdraws the presenter so that the service does not keep a callback to a sheet that is gone.
void ShareSheet::OnDestroy() { LocalShareService::SetPresenter(nullptr); }

void ShareSheet::Present(SNSCoopManager::Post post, std::function<void()> onSuccess) {
    // A new post replaces the earlier one together with its callback; a callback that had not yet
    // run is dropped.
    m_post = std::move(post);
    m_onSuccess = std::move(onSuccess);
    // Forgets where the previous post's picture was saved, so OnPushOpen falls back to the default
    // destination.
    m_folder.clear();
    if (engine::RawImage* thumbnail = m_thumbnail.Get()) {
        thumbnail->SetTexture(PictureOf(m_post.picture));
        thumbnail->gameObject().SetActive(!m_post.picture.empty());
    }
    if (engine::Text* text = m_text.Get()) text->SetText(CopiedText());
    // Each button is usable just when there is something for it to act on: a picture path for
    // save, a non-empty text for copy.
    UIEndButtonHelper::SetEndButton(m_saveButton.Get(), !m_post.picture.empty());
    UIEndButtonHelper::SetEndButton(m_copyButton.Get(), !CopiedText().empty());
    SetStatus(m_post.picture.empty() ? std::string(Production::SHEET_NO_PICTURE()) : std::string());
    // Shown last, once the texts and buttons belong to the new post.
    if (m_sheet) m_sheet->SetActive(true);
}

// Joins text and link without repeating the link. Text "Score 10" with link "L" gives both on
// separate lines, a text that already contains the link is returned unchanged, and a link alone is
// returned by itself.
std::string ShareSheet::CopiedText() const {
    if (m_post.link.empty() || m_post.text.find(m_post.link) != std::string::npos) return m_post.text;
    return m_post.text.empty() ? m_post.link : m_post.text + "\n" + m_post.link;
}

void ShareSheet::OnPushSave() {
    const std::filesystem::path folder = PicturesDestination();
    const SheetAnswer answer = SavePicture(m_post.picture, folder, LocalNow());
    SetStatus(answer.message);
    // A failed save leaves the callback in place, so the player can try again and still have the
    // share counted.
    if (!answer.isDone) return;
    m_folder = folder;
    Succeed();
}

void ShareSheet::OnPushCopy() {
    const std::string text = CopiedText();
    if (text.empty()) return;
    SetStatus(CopyText(text).message);
    Succeed();
}

void ShareSheet::OnPushOpen() {
    // Prefers the folder of this post's last completed save. Opening it shows a message on failure
    // alone and does not count as sharing.
    const SheetAnswer answer = OpenFolder(m_folder.empty() ? PicturesDestination() : m_folder);
    if (!answer.isDone) SetStatus(answer.message);
}

void ShareSheet::OnPushClose() {
    if (m_sheet) m_sheet->SetActive(false);
    // Closing without a save or copy ends the post without reporting success.
    m_onSuccess = nullptr;
}

void ShareSheet::Succeed() {
    // The callback is taken out of the member before it runs. A second save or copy then finds
    // nothing to call, and a callback that presents another post can store a new one without it
    // being cleared afterwards.
    std::function<void()> onSuccess = std::move(m_onSuccess);
    m_onSuccess = nullptr;
    if (onSuccess) onSuccess();
}

void ShareSheet::SetStatus(const std::string& message) {
    if (engine::Text* status = m_status.Get()) status->SetText(message);
}

}  // namespace vellomir
