/*
 * Fades the screen by repainting the layer's image with a new alpha each frame. A public call sets
 * the state, shows the layer and starts a routine, which measures its time on the game clock and
 * finishes with the exact end colour.
 */
#include "game/app/FadeManager.h"

#include "engine/core/Time.h"
#include "game/app/OverlayCanvas.h"

namespace vellomir {
namespace {

// Seconds since start on the game clock.
float Elapsed(double start) { return static_cast<float>(engine::Time::timeAsDouble() - start); }

// A small tolerance, as the routine clock has, so that 15 frames of 1/60 s make exactly 0.25 s.
bool IsRunning(float elapsed, float totalTime) { return elapsed + 1e-6f < totalTime; }

}  // namespace

void FadeManager::FadeIn(std::function<void()> onComplete, float totalTime) {
    m_state = State::FadeIn;
    EnableLayer(true);
    StartRoutine(FadeInRoutine(std::move(onComplete), totalTime));
}

void FadeManager::FadeOut(std::function<void()> onComplete, float totalTime) {
    m_state = State::FadeOut;
    EnableLayer(true);
    StartRoutine(FadeOutRoutine(std::move(onComplete), totalTime));
}

engine::Routine FadeManager::FadeInRoutine(std::function<void()> onComplete, float totalTime) {
    const double start = engine::Time::timeAsDouble();
    // A totalTime of zero or less skips the loop, so the division never sees zero. With 0.5
    // seconds, the frame at 0.125 paints alpha 0.75.
    for (float elapsed = 0.0f; IsRunning(elapsed, totalTime); elapsed = Elapsed(start)) {
        m_color.a = 1.0f - elapsed / totalTime;
        Paint(m_color);
        co_await engine::NextFrame{};
    }
    Paint(FadeInColor);
    co_await engine::NextFrame{};
    // State and layer are settled before the callback, so a fade started inside it is not
    // overwritten.
    m_state = State::None;
    EnableLayer(false);
    if (onComplete) onComplete();
}

engine::Routine FadeManager::FadeOutRoutine(std::function<void()> onComplete, float totalTime) {
    const double start = engine::Time::timeAsDouble();
    for (float elapsed = 0.0f; IsRunning(elapsed, totalTime); elapsed = Elapsed(start)) {
        m_color.a = elapsed / totalTime;
        Paint(m_color);
        co_await engine::NextFrame{};
    }
    Paint(FadeOutColor);
    co_await engine::NextFrame{};
    // Set first, so IsFading() is already true inside the callback.
    m_state = State::Fading;
    if (onComplete) onComplete();
}

void FadeManager::Paint(engine::Color color) {
    if (engine::Image* image = m_image.Get()) image->SetColor(color);
}

void FadeManager::EnableLayer(bool enabled) { ShowOverlay(m_canvas, enabled); }

}  // namespace vellomir
