#pragma once
// RecordingPlatform: a platform that remembers the two-choice dialogs it was asked to show and
// answers them as told (none: leaves them unanswered).
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace vellomir {

class RecordingPlatform final : public engine::PlatformBackend {
public:
    struct Dialog {
        std::string title, message, yesLabel, noLabel;
    };

    explicit RecordingPlatform(std::optional<bool> answer) : m_answer(answer) { engine::Platform::SetBackend(this); }

    bool OpenUrl(const std::string&) override { return true; }
    void ShowTwoChoiceDialog(const std::string& title, const std::string& message, const std::string& yesLabel,
                             const std::string& noLabel, std::function<void(bool)> answered) override {
        dialogs.push_back({title, message, yesLabel, noLabel});
        if (m_answer) answered(*m_answer);
    }
    std::string ClipboardText() override { return {}; }
    void SetClipboardText(const std::string&) override {}
    std::vector<std::uint8_t> CaptureScreenPng() override { return {}; }

    std::vector<Dialog> dialogs;

private:
    std::optional<bool> m_answer;
};

}  // namespace vellomir
