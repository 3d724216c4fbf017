#pragma once
// WebPlatform: the browser's platform services: web pages in a new tab, the two-choice question on
// the game's own ChoiceScreen (as in the desktop window), a clipboard of the game's own (reading
// the system's needs a permission prompt; writes go to both), screen capture, and the data folder
// written to IndexedDB whenever it changes.
#include <functional>

#include "engine/ui/ChoiceScreenPlatform.h"

namespace engine {

class WebPlatform final : public ChoiceScreenPlatform {
public:
    // capture: the current frame's pixels.
    explicit WebPlatform(std::function<ScreenPicture()> capture) : m_capture(std::move(capture)) {}

    bool OpenUrl(const std::string& url) override;
    std::string ClipboardText() override { return m_clipboard; }
    void SetClipboardText(const std::string& text) override;
    std::vector<std::uint8_t> CaptureScreenPng() override { return EncodePng(m_capture()); }
    ScreenPicture CaptureScreen() override { return m_capture(); }
    // Through stb_image_write.
    std::vector<std::uint8_t> EncodePng(const ScreenPicture& picture) override;
    void DataFolderChanged() override;

private:
    std::function<ScreenPicture()> m_capture;
    std::string m_clipboard;
};

}  // namespace engine
