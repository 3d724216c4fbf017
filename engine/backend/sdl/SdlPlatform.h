#pragma once
// SdlPlatform: the desktop's platform services: web pages (SDL_OpenURL), the two-choice question
// (the game's own ChoiceScreen in the window: a system message box blocks the frame loop, ignores
// SIGTERM and may come out empty or off screen), the clipboard, screen capture (the current frame
// drawn offscreen, as PNG) and the system's languages (SDL_GetPreferredLocales). Offscreen runs
// answer questions from dialogAnswer, as headless runs do.
#include <functional>
#include <memory>

#include "engine/ui/ChoiceScreenPlatform.h"

namespace engine {

class SdlPlatform final : public ChoiceScreenPlatform {
public:
    // capture: the current frame's pixels.
    explicit SdlPlatform(std::function<ScreenPicture()> capture) : m_capture(std::move(capture)) {}

    bool OpenUrl(const std::string& url) override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    std::vector<std::uint8_t> CaptureScreenPng() override { return EncodePng(m_capture()); }
    ScreenPicture CaptureScreen() override { return m_capture(); }
    // Compressed, through SDL2_image.
    std::vector<std::uint8_t> EncodePng(const ScreenPicture& picture) override;
    std::vector<std::string> PreferredLocales() override;
    // V4L2's cameras where the build has them, made on first use.
    CameraSource* Cameras() override;

private:
    std::function<ScreenPicture()> m_capture;
    std::unique_ptr<CameraSource> m_cameras;
};

}  // namespace engine
