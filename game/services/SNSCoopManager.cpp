/*
 * Turns a drawn frame into a texture for the caller, and a texture with a message into a post for
 * the share service. ScreenShot keeps the callback and queues Capture for the end of the frame.
 * Posting is a separate call: it stores the picture as a file, has Compose build the post and
 * passes that on. Between calls only the pending flag and its callback are kept.
 */
#include "game/services/SNSCoopManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"
#include "game/services/LocalShareService.h"
#include "game/services/Production.h"

namespace vellomir {

void SNSCoopManager::ScreenShot(OnShot onEnd) {
    m_onEnd = std::move(onEnd);
    // One capture is already queued; it will serve the callback just stored, so a second must not
    // be queued.
    if (m_isShot) return;
    m_isShot = true;
    engine::Ref<SNSCoopManager> self(this);
    engine::Runtime::Current().AtEndOfFrame([self] {
        if (self) self->Capture();
    });
}

void SNSCoopManager::Capture() {
    // Flag and callback are cleared before onEnd runs, so onEnd may itself ask for the next
    // screenshot without that request being wiped here.
    m_isShot = false;
    OnShot onEnd = std::move(m_onEnd);
    m_onEnd = nullptr;
    engine::ScreenPicture screen = engine::Platform::CaptureScreen();
    std::shared_ptr<engine::Texture> picture;
    if (screen.empty()) engine::Log::Warning("Share: the screen could not be captured");
    else picture = std::make_shared<engine::Texture>(screen.size, std::move(screen.rgba));
    if (onEnd) onEnd(std::move(picture));
}

std::filesystem::path SNSCoopManager::SSPath(std::string_view fileName) { return engine::Platform::DataPath() / fileName; }

bool SNSCoopManager::WritePicture(const engine::Texture& tex) {
    // Removing the old file first means a failed encode or write cannot leave an earlier picture
    // to be taken for this one.
    engine::Platform::DeleteFile(SS_BASE_FILENAME);
    const std::vector<std::uint8_t> png = engine::Platform::EncodePng({tex.size(), tex.pixels()});
    return !png.empty() && engine::Platform::WriteFile(SS_BASE_FILENAME, png);
}

void SNSCoopManager::Posting(SNSApp app, const std::string& message, const std::shared_ptr<engine::Texture>& tex,
                             Callback onEnd, Callback onSuccess) {
    // A null texture or one without pixels is not written; the share then goes on with an empty
    // picture path.
    const bool isWritten = tex && tex->HasPixels() && WritePicture(*tex);
    if (!isWritten) engine::Log::Warning("Share: no picture to share (none was captured, or it could not be written)");
    // The range test relies on Chooser being the last enumerator; a target added behind it would
    // be turned away here.
    if (static_cast<int>(app) < 0 || app > SNSApp::Chooser) {
        if (onEnd) onEnd();
        return;
    }
    const std::filesystem::path picture = isWritten ? SSPath(SS_BASE_FILENAME) : std::filesystem::path();
    LocalShareService::Share(Compose(app, message, Production::APP_URL(), Production::TWITTER_TAG(), picture), std::move(onSuccess));
    if (onEnd) onEnd();
}

SNSCoopManager::Post SNSCoopManager::Compose(SNSApp app, std::string_view message, std::string_view appUrl,
                                             std::string_view tag, const std::filesystem::path& picture) {
    const std::string withLinks = std::string(message) + "\n" + std::string(appUrl);
    Post post{app, {}, {}, {}};
    switch (app) {
        case SNSApp::Twitter:
        case SNSApp::Chooser:
            post.text = withLinks + "\n" + std::string(tag);
            if (app == SNSApp::Twitter) post.link = appUrl;
            post.picture = picture;
            break;
        case SNSApp::Facebook:
        case SNSApp::Instagram: post.picture = picture; break;
        case SNSApp::Line: post.text = EscapeUriData(withLinks); break;
        case SNSApp::Mail:
            post.text = withLinks;
            post.picture = picture;
            break;
    }
    return post;
}

std::string SNSCoopManager::EscapeUriData(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    // Three bytes for one is the worst case, a percent sign and two digits.
    escaped.reserve(text.size() * 3);
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and give wrong indexes into
        // HEX.
        const auto byte = static_cast<unsigned char>(c);
        const bool isUnreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                                  byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (isUnreserved) {
            escaped += c;
        } else {
            escaped += '%';
            // High half first: a space (0x20) becomes %20, a line break (0x0A) becomes %0A.
            escaped += HEX[byte >> 4];
            escaped += HEX[byte & 0x0F];
        }
    }
    return escaped;
}

}  // namespace vellomir
