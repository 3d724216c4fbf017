/*
 * Runs the bomb's whole life in one routine, started once and timed against the clock rather than
 * by counting frames. An object without a spot light skips the show and is destroyed as soon as
 * the routine runs.
 */
#include "game/light/EnemyBombLight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace vellomir {

namespace {

// Seconds since a start, in double: a long session's clock has too few float digits for a frame.
float Since(double t0) { return static_cast<float>(engine::Time::timeAsDouble() - t0); }

}  // namespace

void EnemyBombLight::Start() { StartRoutine(Shine()); }

engine::Routine EnemyBombLight::Shine() {
    engine::SpotLight* light = gameObject().GetComponent<engine::SpotLight>();
    if (light) {
        const float angle = light->spotAngle();
        double t0 = engine::Time::timeAsDouble();
        light->SetSpotAngle(0.0f);
        while (Since(t0) < OPEN_TIME) {
            // The factor is 1 / OPEN_TIME: a 40 degree cone is at 16 degrees after 0.1 s.
            light->SetSpotAngle(angle * Since(t0) * 4.0f);
            co_await engine::NextFrame{};
        }
        // The last step of the loop falls short of the full angle, so it is set exactly here.
        light->SetSpotAngle(angle);
        co_await engine::Seconds{HOLD_TIME};
        t0 = engine::Time::timeAsDouble();
        while (Since(t0) < CLOSE_TIME) {
            light->SetSpotAngle(angle - angle * Since(t0) * 8.0f);
            co_await engine::NextFrame{};
        }
    }
    engine::Destroy(gameObject());
}

}  // namespace vellomir
