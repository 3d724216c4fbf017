#pragma once
// GameHarness: the whole game on the headless backend in a fresh temporary data folder, for the
// game's integration tests. Frames are driven by hand; Restart keeps the data folder (a second launch).
// A harness on an existing folder (SharedFolder) leaves it in place: another process's view of the same save.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Scenes.h"
#include "engine/runtime/Runtime.h"
#include "game/base/SceneId.h"
#include "game/scenes/GameRegistration.h"
#include "game/services/HouseAdService.h"

namespace testing_support {

class GameHarness {
public:
    // consent: the answer the platform's two-choice dialog gets (none: it stays unanswered).
    // screen: the headless screen's size in pixels.
    explicit GameHarness(std::optional<bool> consent = true, glm::ivec2 screen = {720, 1280})
        : GameHarness(MakeDataDir(), true, consent, screen) {}
    struct SharedFolder {
        std::filesystem::path path;
    };
    explicit GameHarness(SharedFolder folder, std::optional<bool> consent = true, glm::ivec2 screen = {720, 1280})
        : GameHarness(std::move(folder.path), false, consent, screen) {}
    ~GameHarness() {
        Close();
        std::error_code ignored;
        if (m_ownsDataDir) std::filesystem::remove_all(m_dataDir, ignored);
    }
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // A fresh runtime on the data folder, the game registered and its first scene loaded.
    void Launch(vellomir::SceneId first = vellomir::SceneId::Boot) {
        m_runtime.reset();
        engine::Scenes::Reset();
        m_runtime = std::make_unique<engine::Runtime>(m_backend, engine::RuntimeConfig{m_dataDir, 1});
        vellomir::RegisterGame();
        vellomir::LoadFirstScene(first);
    }

    // Ends the runtime (the save's store closes); Launch starts it again.
    void Close() {
        m_runtime.reset();
        engine::Scenes::Reset();
    }

    // One frame; false once the game asked to quit.
    bool Frame() {
        ++m_frames;
        return m_runtime->Frame();
    }
    // Runs frames until done() holds after a frame; false when maxFrames passed first.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    std::uint64_t frameCount() const { return m_frames; }
    engine::HeadlessBackend& backend() { return m_backend; }
    const std::filesystem::path& dataDir() const { return m_dataDir; }

private:
    GameHarness(std::filesystem::path dataDir, bool ownsDataDir, std::optional<bool> consent, glm::ivec2 screen)
        : m_dataDir(std::move(dataDir)), m_ownsDataDir(ownsDataDir), m_backend(screen) {
        m_backend.headlessPlatform().dialogAnswer = consent;
        // Headless, as the program does: the advertising service answers at once with a reward.
        vellomir::HouseAdService::SetAnswer(vellomir::HouseAdService::Answer::Reward);
    }
    static std::filesystem::path MakeDataDir() {
        std::random_device seed;
        std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("vellomir-test-" + std::to_string(seed()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(dir);
        return dir;
    }

    std::filesystem::path m_dataDir;
    bool m_ownsDataDir = true;
    engine::HeadlessBackend m_backend;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::uint64_t m_frames = 0;
};

}  // namespace testing_support
