#pragma once
// SdlPlatform: the desktop's platform services: web pages (SDL_OpenURL), the two-choice dialog
// (drawn in the game's window by ChoiceDialog: a system message box blocks the frame loop, ignores
// SIGTERM and may come out empty or off screen), the clipboard, screen capture (the current frame
// drawn offscreen, as PNG) and the system's languages (SDL_GetPreferredLocales). Offscreen runs
// answer dialogs from dialogAnswer, as headless runs do.
#include <functional>
#include <memory>
#include <optional>

#include "engine/backend/sdl/ChoiceDialog.h"
#include "engine/platform/Platform.h"

namespace engine {

class SdlPlatform final : public PlatformBackend {
public:
    // capture: the current frame's pixels.
    explicit SdlPlatform(std::function<ScreenPicture()> capture) : m_capture(std::move(capture)) {}

    bool OpenUrl(const std::string& url) override;
    void ShowTwoChoiceDialog(const std::string& title, const std::string& message, const std::string& yesLabel,
                             const std::string& noLabel, std::function<void(bool)> answered) override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    std::vector<std::uint8_t> CaptureScreenPng() override { return EncodePng(m_capture()); }
    ScreenPicture CaptureScreen() override { return m_capture(); }
    // Compressed, through SDL2_image.
    std::vector<std::uint8_t> EncodePng(const ScreenPicture& picture) override;
    std::vector<std::string> PreferredLocales() override;
    // V4L2's cameras where the build has them, made on first use.
    CameraSource* Cameras() override;

    // The open dialog, or none. The backend gives it the input and draws it.
    ChoiceDialog* dialog() { return m_dialog.get(); }
    // Closes an answered dialog and calls back with its answer.
    void ResolveDialog();

    // When set, dialogs are not shown but answered with this (offscreen runs, --consent).
    std::optional<bool> dialogAnswer;
    // When set (and no fixed answer), presses a dialog's button in place of the person (the bot).
    std::function<bool()> dialogScript;

private:
    std::function<ScreenPicture()> m_capture;
    std::unique_ptr<ChoiceDialog> m_dialog;
    std::unique_ptr<CameraSource> m_cameras;
};

}  // namespace engine
