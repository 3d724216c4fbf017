#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Log.h"

namespace engine {

bool HeadlessPlatform::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

void HeadlessPlatform::ShowTwoChoiceDialog(const std::string& title, const std::string&, const std::string&,
                                           const std::string&, std::function<void(bool)> answered) {
    if (dialogAnswer) return answered(*dialogAnswer);
    if (dialogScript) return answered(dialogScript());
    Log::Warning("Dialog \"" + title + "\" has no answer headless (pass --consent accept|refuse)");
}

HeadlessBackend::HeadlessBackend(glm::ivec2 screenSize) : m_screenSize(screenSize) {}

void HeadlessBackend::PollInput() {
    Input::SetScreenSize(m_screenSize);
    for (Command command : m_commands) Input::ReportCommand(command);
    m_commands.clear();
    if (m_exactTouches) {
        if (!m_exactTouches->empty()) m_pointer.position = m_exactTouches->front().position;
        Input::SetTouches(std::move(*m_exactTouches));
        m_exactTouches.reset();
        return;
    }
    Input::ReportPointer(m_script ? m_script() : m_pointer);
}

}  // namespace engine
