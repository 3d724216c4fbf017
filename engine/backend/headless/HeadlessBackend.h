#pragma once
// HeadlessBackend: no window, no sound, a virtual clock of exactly 1/60 s per frame, scripted touches.
// It runs as fast as the CPU allows; tests and the bot drive the finger through SetPointer or
// ScriptTouch. Lacks: rendering (a screen capture is a black picture of the screen's size, the PNG
// capture nothing), web pages (logged only), the clipboard (kept in memory), device cameras (unless a
// test gives a source).
#include <functional>
#include <optional>

#include "engine/input/Input.h"
#include "engine/runtime/Backend.h"
#include "engine/ui/ChoiceScreenPlatform.h"

namespace engine {

class HeadlessPlatform final : public ChoiceScreenPlatform {
public:
    bool OpenUrl(const std::string& url) override;
    // dialogAnswer (from --consent) answers first, then dialogScript; else the question waits on
    // its screen for a tap.
    void ShowTwoChoiceDialog(const std::string& title, const std::string& message, const std::string& yesLabel,
                             const std::string& noLabel, std::function<void(bool)> answered) override;
    std::string ClipboardText() override { return m_clipboard; }
    void SetClipboardText(const std::string& text) override { m_clipboard = text; }
    std::vector<std::uint8_t> CaptureScreenPng() override { return {}; }
    ScreenPicture CaptureScreen() override;
    std::vector<std::string> PreferredLocales() override { return locales; }
    CameraSource* Cameras() override { return cameras; }

    std::vector<std::string> openedUrls;
    // The system's languages a test sets; none by default (the game then speaks English).
    std::vector<std::string> locales;
    // The device cameras a test gives; none by default (a bot never opens a real camera).
    CameraSource* cameras = nullptr;

private:
    std::string m_clipboard;
};

class HeadlessBackend final : public Backend {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    explicit HeadlessBackend(glm::ivec2 screenSize = {720, 1280});

    void PollInput() override;
    void Render() override {}
    double FinishFrame() override { return FRAME_SECONDS; }
    PlatformBackend& Platform() override { return m_platform; }
    HeadlessPlatform& headlessPlatform() { return m_platform; }

    // The first finger for the coming frames: down at a pixel position (y from the bottom), or up.
    void SetPointer(bool down, glm::vec2 position) { m_pointer = PointerSample{down, position, false}; }
    // The same where the finger last was (so lifting reads no stray drag).
    void SetPointer(bool down) { SetPointer(down, m_pointer.position); }
    // Called at the start of each frame to choose the pointer (the bot); replaces SetPointer's state.
    void SetPointerScript(std::function<PointerSample()> script) override { m_script = std::move(script); }
    void SetDialogScript(std::function<bool()> script) override { m_platform.dialogScript = std::move(script); }
    // The next frame gets exactly these touches (phases as given), once.
    void ScriptTouchesOnce(std::vector<Touch> touches) { m_exactTouches = std::move(touches); }
    // The next frame sees this key command pressed (as Escape, Space or P would), once.
    void PressCommandOnce(Command command) { m_commands.push_back(command); }
    void RequestScreenSize(glm::ivec2 pixels) override { m_screenSize = pixels; }

private:
    HeadlessPlatform m_platform;
    glm::ivec2 m_screenSize;
    PointerSample m_pointer;
    std::function<PointerSample()> m_script;
    std::optional<std::vector<Touch>> m_exactTouches;
    std::vector<Command> m_commands;
};

}  // namespace engine
