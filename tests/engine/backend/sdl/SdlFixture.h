#pragma once
// An offscreen desktop backend (software renderer, silent sound) with a runtime, a small portrait
// screen, and helpers to build a stage and read pixels back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventSystem.h"

class SdlTest : public ::testing::Test {
protected:
    static constexpr int WIDTH = 180;
    static constexpr int HEIGHT = 320;

    void SetUp() override { Start({WIDTH, HEIGHT}); }
    void TearDown() override {
        runtime.reset();
        backend.reset();
        engine::EventSystem::Reset();
        std::filesystem::remove_all(dataDir);
    }

    void Start(glm::ivec2 windowSize) {
        runtime.reset();
        backend.reset();
        engine::SdlBackendOptions options;
        options.offscreen = true;
        options.windowSize = windowSize;
        backend = std::make_unique<engine::SdlBackend>(options);
        dataDir = std::filesystem::temp_directory_path() / ("vellomir_sdl_" + std::to_string(::getpid()));
        runtime = std::make_unique<engine::Runtime>(*backend, engine::RuntimeConfig{dataDir, 1});
        runtime->Frame();  // the screen size reaches Input
    }

    // A camera 10 units before the stage plane (z = 0), looking at it, clearing to black.
    engine::Camera& StageCamera() {
        auto& eye = engine::GameObject::Create("StageCamera");
        eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.SetFieldOfView(60.0f);
        return camera;
    }
    // A white quad on the stage plane.
    engine::QuadRenderer& Ghost(glm::vec2 position, float size, int layer = 0) {
        auto& ghost = engine::GameObject::Create("Ghost");
        ghost.SetLayer(layer);
        ghost.transform().SetPosition({position, 0.0f});
        ghost.transform().SetLocalScale({size, size, 1.0f});
        return ghost.AddComponent<engine::QuadRenderer>();
    }
    // A spot light 10 units above a stage point, pointing at it.
    engine::SpotLight& Spot(glm::vec2 over, float angle = 30.0f) {
        auto& lamp = engine::GameObject::Create("Spot");
        lamp.transform().SetPosition({over, -10.0f});
        auto& light = lamp.AddComponent<engine::SpotLight>();
        light.SetSpotAngle(angle);
        light.SetRange(100.0f);
        return light;
    }

    // The frame as it would be drawn now.
    void Capture() { pixels = backend->CaptureFrame(); }
    // A pixel of the last capture (x from the left, y from the top).
    glm::ivec4 Pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT || pixels.size() != std::size_t(WIDTH) * HEIGHT * 4) {
            ADD_FAILURE() << "no pixel at " << x << "," << y;
            return glm::ivec4(-1);
        }
        std::size_t at = (static_cast<std::size_t>(y) * WIDTH + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }
    // The pixel where a stage point shows through the camera.
    glm::ivec4 PixelAt(const engine::Camera& camera, glm::vec3 world) const {
        glm::vec3 screen = camera.WorldToScreenPoint(world);
        return Pixel(static_cast<int>(screen.x), HEIGHT - 1 - static_cast<int>(screen.y));
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<std::uint8_t> pixels;
};
