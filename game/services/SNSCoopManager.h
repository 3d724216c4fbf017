#pragma once
// SNSCoopManager: takes screenshots and hands a picture with a message to a share target. A
// screenshot is captured once the frame that asked for it has been drawn, at the screen's own
// resolution. Posting writes the picture to SS_VLMR.png in the data folder and gives each target
// what it takes (Compose); the desktop's share service is our local share sheet (LocalShareService).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "game/base/Singleton.h"

namespace vellomir {

class SNSCoopManager : public Singleton<SNSCoopManager> {
public:
    enum class SNSApp { Twitter = 0, Facebook = 1, Line = 2, Instagram = 3, Mail = 4, Chooser = 5 };

    // What a share target is handed: a text (the mail's body), a link and a picture file, each may be none.
    struct Post {
        SNSApp app = SNSApp::Chooser;
        std::string text;
        std::string link;
        std::filesystem::path picture;
    };

    using OnShot = std::function<void(std::shared_ptr<engine::Texture> picture)>;
    using Callback = std::function<void()>;

    static constexpr std::string_view SS_BASE_FILENAME = "SS_VLMR.png";

    // Requests a screenshot; onEnd receives it (none when the screen cannot be captured). A second
    // request before the capture replaces the first's callback.
    void ScreenShot(OnShot onEnd);
    bool isShot() const { return m_isShot; }

    // Writes the picture, hands the target's post to the share service and calls onEnd at once;
    // onSuccess when the service reports success. For a value outside the targets only onEnd runs.
    void Posting(SNSApp app, const std::string& message, const std::shared_ptr<engine::Texture>& tex, Callback onEnd,
                 Callback onSuccess);

    static std::string_view SSFileName() { return SS_BASE_FILENAME; }
    // The data folder, "/", fileName.
    static std::filesystem::path SSPath(std::string_view fileName);

    // The post of a target: L a line break, U the store links, T the tag line.
    // Twitter: message L U L T, the link U, the picture; the chooser the same without the separate link; Facebook and Instagram: the
    // picture only; Line: message L U URI-escaped, no picture; mail: the body message L U, the picture.
    static Post Compose(SNSApp app, std::string_view message, std::string_view appUrl, std::string_view tag,
                        const std::filesystem::path& picture);
    // Percent-encodes every byte but the unreserved letters, digits and - _ . ~ (UTF-8 stays bytes).
    static std::string EscapeUriData(std::string_view text);

private:
    // Writes the picture as PNG under SS_VLMR.png (the old file removed first); false when it cannot.
    static bool WritePicture(const engine::Texture& tex);
    void Capture();

    bool m_isShot = false;
    OnShot m_onEnd;
};

}  // namespace vellomir
