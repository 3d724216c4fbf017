#pragma once
// FadeManager: the full-screen black layer that fades scenes in and out, above every scene.
// A fade may start in any state; a new fade does not stop one already running (both paint until
// each ends). Each fade sets its colour afresh from its own start, so the layer jumps to opaque when
// a fade-in starts and to clear when a fade-out starts.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/base/Singleton.h"

namespace vellomir {

class FadeManager : public Singleton<FadeManager> {
public:
    enum class State {
        None = 0,     // no fade layer
        FadeOut = 1,  // darkening
        Fading = 2,   // fully dark after a fade-out
        FadeIn = 3,   // brightening
    };

    static constexpr engine::Color FadeInColor{0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr engine::Color FadeOutColor{0.0f, 0.0f, 0.0f, 1.0f};

    // Brightens from black over totalTime seconds; the frame after, removes the layer and calls onComplete.
    void FadeIn(std::function<void()> onComplete, float totalTime);
    // Darkens to black over totalTime seconds; the frame after, calls onComplete. The layer stays.
    void FadeOut(std::function<void()> onComplete, float totalTime);
    // The screen is fully dark after a fade-out.
    bool IsFading() const { return m_state == State::Fading; }
    State state() const { return m_state; }
    engine::Color color() const { return m_color; }

    // The layer, set by the application template.
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::Image> m_image;

private:
    engine::Routine FadeInRoutine(std::function<void()> onComplete, float totalTime);
    engine::Routine FadeOutRoutine(std::function<void()> onComplete, float totalTime);
    void Paint(engine::Color color);
    void EnableLayer(bool enabled);

    State m_state = State::None;
    engine::Color m_color = FadeInColor;
};

}  // namespace vellomir
