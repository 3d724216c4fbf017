/*
 * Supplies input and platform services with no window. Each PollInput reports the screen size,
 * then queued commands, then one source of touches: the exact list if set, else the script, else
 * the stored pointer. CaptureScreen takes its size from Input, not from the backend.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Log.h"

namespace engine {

bool HeadlessPlatform::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

void HeadlessPlatform::ShowTwoChoiceDialog(const std::string& title, const std::string& message, const std::string& yesLabel,
                                           const std::string& noLabel, std::function<void(bool)> answered) {
    if (!AnswersAtOnce()) Log::Warning("Dialog \"" + title + "\" waits for a tap on its screen (headless: pass --consent accept|refuse)");
    ChoiceScreenPlatform::ShowTwoChoiceDialog(title, message, yesLabel, noLabel, std::move(answered));
}

ScreenPicture HeadlessPlatform::CaptureScreen() {
    const glm::ivec2 size = Input::screenSize();
    if (size.x <= 0 || size.y <= 0) return {};
    ScreenPicture black{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4, 0)};
    // Only alpha is raised, making the black opaque: a 2×1 screen has 8 bytes, and bytes 3 and 7
    // become 255.
    for (std::size_t i = 3; i < black.rgba.size(); i += 4) black.rgba[i] = 255;
    return black;
}

HeadlessBackend::HeadlessBackend(glm::ivec2 screenSize) : m_screenSize(screenSize) {}

void HeadlessBackend::PollInput() {
    Input::SetScreenSize(m_screenSize);
    for (Command command : m_commands) Input::ReportCommand(command);
    m_commands.clear();
    if (m_exactTouches) {
        // A later SetPointer(bool) then acts where the first exact touch was.
        if (!m_exactTouches->empty()) m_pointer.position = m_exactTouches->front().position;
        Input::SetTouches(std::move(*m_exactTouches));
        // A moved-from optional still holds a value, so without this the next frame would take
        // this branch again.
        m_exactTouches.reset();
        return;
    }
    Input::ReportPointer(m_script ? m_script() : m_pointer);
}

}  // namespace engine
