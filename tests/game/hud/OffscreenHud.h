#pragma once
// OffscreenHud: the fixture of the HUD's pixel tests: the desktop renderer drawing offscreen into a
// window of the parameter's shape, a runtime on a temporary data folder and the atlas manager, all
// torn down after each case.
#include <gtest/gtest.h>

#include <filesystem>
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

    std::filesystem::path dataDir;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<std::uint8_t> pixels;
};

}  // namespace hud_test
