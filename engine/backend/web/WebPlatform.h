#pragma once
// WebPlatform: the browser's platform services: web pages in a new tab, the two-choice question as
// an in-game screen (ChoiceScreen: the browser has no two-button dialog), a clipboard of the
// game's own (reading the system's needs a permission prompt; writes go to both), screen capture,
// and the data folder written to IndexedDB whenever it changes.
#include <functional>
#include <optional>

#include "engine/platform/Platform.h"

namespace engine {

class WebPlatform final : public PlatformBackend {
public:
    // capture: the current frame's pixels.
    explicit WebPlatform(std::function<ScreenPicture()> capture) : m_capture(std::move(capture)) {}

    bool OpenUrl(const std::string& url) override;
    void ShowTwoChoiceDialog(const std::string& title, const std::string& message, const std::string& yesLabel,
                             const std::string& noLabel, std::function<void(bool)> answered) override;
    std::string ClipboardText() override { return m_clipboard; }
    void SetClipboardText(const std::string& text) override;
    std::vector<std::uint8_t> CaptureScreenPng() override { return EncodePng(m_capture()); }
    ScreenPicture CaptureScreen() override { return m_capture(); }
    // Through stb_image_write.
    std::vector<std::uint8_t> EncodePng(const ScreenPicture& picture) override;
    void DataFolderChanged() override;

    // When set, questions are not shown but answered with this (--consent).
    std::optional<bool> dialogAnswer;
    // When set (and no fixed answer), presses a question's button in place of the person (the bot).
    std::function<bool()> dialogScript;

private:
    std::function<ScreenPicture()> m_capture;
    std::string m_clipboard;
};

}  // namespace engine
