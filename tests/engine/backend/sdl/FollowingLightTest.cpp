/*
 * Checks two things that move or draw apart from the plain stage: a spot light that a component
 * steers by touch input, and particles that belong to a canvas. Mouse events only reach the
 * component through runtime Frame, so that call comes between HandleEvent and Capture.
 */
#include "SdlFixture.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

// Hangs its spot light over the stage point under the finger (or the mouse button).
class FollowFinger final : public Component {
public:
    Ref<Camera> camera;
    void Update() override {
        if (Input::touchCount() == 0 || !camera) return;
        // Only x and y of this point are used; the light itself stays at z = -10.
        glm::vec3 onStage = camera->ScreenToWorldPoint({Input::GetTouch(0).position, 10.0f});
        transform().SetPosition({onStage.x, onStage.y, -10.0f});
    }
};

void Mouse(SdlBackend& backend, Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    // The motion and button structs share the event union's memory, so filling both lets one
    // helper send presses and moves.
    event.motion.x = event.button.x = x;
    event.motion.y = event.button.y = y;
    backend.HandleEvent(event);
}

}  // namespace

TEST_F(SdlTest, TheLightFollowsTheMouseAcrossTheStage) {
    auto& camera = StageCamera();
    Ghost({0.0f, 0.0f}, 20.0f);  // a stage that shows where light falls
    auto& spot = Spot({0.0f, 0.0f}, 20.0f);
    spot.gameObject().AddComponent<FollowFinger>().camera = &camera;

    Mouse(*backend, SDL_MOUSEBUTTONDOWN, 40, 60);
    runtime->Frame();
    Capture();
    EXPECT_GT(Pixel(40, 60).r, 200);
    EXPECT_LT(Pixel(140, 260).r, 10);

    // No release was sent, so this motion is a drag of the same touch.
    Mouse(*backend, SDL_MOUSEMOTION, 140, 260);
    runtime->Frame();
    Capture();
    EXPECT_GT(Pixel(140, 260).r, 200);
    EXPECT_LT(Pixel(40, 60).r, 10);
}

TEST_F(SdlTest, SparksInsideACanvasDrawWithItAndCamerasLeaveThem) {
    StageCamera();
    auto& canvas = GameObject::Create("HUD").AddComponent<Canvas>();
    auto& burst = GameObject::Create("Combo", &canvas.transform());
    auto& sparks = burst.AddComponent<ParticleEffect>();
    // Without speed the spark stays at the centre, where it is sampled.
    sparks.m_speed = 0.0f;
    sparks.m_startSize = 200.0f;  // canvas units
    sparks.m_startColor = {1.0f, 1.0f, 0.0f, 1.0f};
    runtime->Frame();  // the canvas is laid out over the screen
    sparks.Stop(true);
    sparks.Emit(1);
    Capture();
    glm::ivec4 centre = Pixel(WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(centre.r, 200);  // unlit, over the dark stage
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(Pixel(5, 5).r, 10);
}
