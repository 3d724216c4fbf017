#pragma once
// BotWindow: the whole game in an offscreen desktop window (the software renderer's pixels) with the
// bot's finger, on a fresh temporary data folder, for the tests that photograph a bot session. The
// save is made to skip the lessons once the application is ready (unless asked to keep them); Save
// writes the frame as PNG.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "game/app/App.h"
#include "game/bot/AutoplayBot.h"
#include "game/save/SaveDataManager.h"
#include "game/scenes/GameRegistration.h"
#include "game/tutorial/TutorialId.h"

namespace testing_support {

class BotWindow {
public:
    // prepare: further changes to the save once it is loaded (after the lessons are marked done).
    BotWindow(glm::ivec2 size, std::uint64_t seed, std::function<void()> prepare = nullptr, bool isSkipLessons = true)
        : m_window(Options(size)), m_bot(seed), m_prepare(std::move(prepare)), m_isSkipLessons(isSkipLessons),
          m_dataDir(std::filesystem::temp_directory_path() / ("vellomir_bot_window_" + std::to_string(::getpid()))) {
        m_window.SetPointerScript([this] { return m_bot.Next(); });
        std::filesystem::remove_all(m_dataDir);
        m_runtime = std::make_unique<engine::Runtime>(m_window, engine::RuntimeConfig{m_dataDir, seed});
        vellomir::RegisterGame();
        vellomir::LoadFirstScene();
    }
    ~BotWindow() {
        m_runtime.reset();
        engine::EventSystem::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
    }

    // One frame; the save is prepared on the first frame the application is ready.
    void Frame() {
        m_runtime->Frame();
        if (m_isSavePrepared || !vellomir::App::IsValid() || !vellomir::App::I()->ready()) return;
        if (m_isSkipLessons) vellomir::SaveDataManager::I()->userTutorialId() = static_cast<int>(vellomir::TutorialId::SecondEnd);
        if (m_prepare) m_prepare();
        m_isSavePrepared = true;
    }
    engine::SdlBackend& window() { return m_window; }
    vellomir::AutoplayBot& bot() { return m_bot; }
    void Save(const std::filesystem::path& file) {
        const std::vector<std::uint8_t> png = m_window.CapturePng();
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

private:
    static engine::SdlBackendOptions Options(glm::ivec2 size) {
        engine::SdlBackendOptions options;
        options.offscreen = true;
        options.windowSize = size;
        options.dialogAnswer = true;
        return options;
    }

    engine::SdlBackend m_window;
    vellomir::AutoplayBot m_bot;
    std::function<void()> m_prepare;
    bool m_isSkipLessons;
    std::filesystem::path m_dataDir;
    std::unique_ptr<engine::Runtime> m_runtime;
    bool m_isSavePrepared = false;
};

}  // namespace testing_support
