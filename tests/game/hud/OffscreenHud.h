#pragma once
// OffscreenHud: the fixture of the HUD's pixel tests: the desktop renderer drawing offscreen into a
// window of the parameter's shape, a runtime on a temporary data folder and the atlas manager, all
// torn down after each case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "game/app/AtlasManager.h"

namespace hud_test {

struct Shape {
    const char* name;
    glm::ivec2 window;
};

class OffscreenHud : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        engine::SdlBackendOptions options;
        options.offscreen = true;
        options.windowSize = GetParam().window;
        backend = std::make_unique<engine::SdlBackend>(options);
        dataDir = std::filesystem::temp_directory_path() / ("vellomir_hud_pixels_" + std::to_string(::getpid()));
        runtime = std::make_unique<engine::Runtime>(*backend, engine::RuntimeConfig{dataDir, 1});
        runtime->Frame();  // the screen size reaches Input
        engine::GameObject::Create("Application").AddComponent<vellomir::AtlasManager>();
    }
    void TearDown() override {
        runtime.reset();
        backend.reset();
        engine::EventSystem::Reset();
        std::filesystem::remove_all(dataDir);
    }

    // Whether some pixel of the captured frame within half of a point of `at` (its units from its
    // centre, y up) passes test. A window wider than 9:16 is pillar-boxed; the frame is the game's area only.
    template <class Test>
    bool Any(const engine::Transform& at, glm::vec2 centre, glm::vec2 half, Test test) const {
        const glm::ivec2 size{std::min(GetParam().window.x, GetParam().window.y * 9 / 16), GetParam().window.y};
        for (float dy = -half.y; dy <= half.y; dy += 1.0f)
            for (float dx = -half.x; dx <= half.x; dx += 1.0f) {
                const glm::vec3 world = at.TransformPoint(glm::vec3(centre + glm::vec2(dx, dy), 0.0f));
                const int x = static_cast<int>(world.x), y = size.y - 1 - static_cast<int>(world.y);
                if (x < 0 || y < 0 || x >= size.x || y >= size.y) continue;
                const std::size_t i = (static_cast<std::size_t>(y) * size.x + x) * 4;
                if (test(glm::ivec4(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]))) return true;
            }
        return false;
    }
    // With VELLOMIR_HUD_SHOTS set to a folder, the frame is saved there as <name>_<shape>.png.
    void SaveForALook(const std::string& name) {
        const char* folder = std::getenv("VELLOMIR_HUD_SHOTS");
        if (!folder) return;
        const std::vector<std::uint8_t> png = backend->CapturePng();
        std::ofstream(std::filesystem::path(folder) / (name + "_" + GetParam().name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<std::uint8_t> pixels;
};

}  // namespace hud_test
