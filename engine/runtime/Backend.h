#pragma once
// Backend: what the runtime needs from a machine each frame. The headless backend and the desktop
// window both implement it; nothing outside backend/ knows which one runs.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

namespace engine {

// Seconds the last Render spent drawing and presenting.
struct RenderTimes {
    double draw = 0.0;
    double present = 0.0;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Step 1 of the frame: read the window and devices; report the pointer to Input.
    virtual void PollInput() = 0;
    // Step 9: draw the frame (nothing headless).
    virtual void Render() = 0;
    // How long the last Render took, by part (nothing to tell headless).
    virtual RenderTimes LastRenderTimes() const { return {}; }
    // After the frame: waits as pacing needs and returns the seconds the next frame accounts for.
    virtual double FinishFrame() = 0;
    virtual PlatformBackend& Platform() = 0;
    // Replaces the player's finger: called once a frame for the first finger (the bot; tests).
    // An empty script gives the finger back.
    virtual void SetPointerScript(std::function<PointerSample()> script) = 0;
    // Replaces the player's hand at the two-choice dialog: asked for the button it presses (true: the
    // first), where a person would press one. A fixed answer (--consent) still comes first; an empty
    // script gives the dialog back to the player.
    virtual void SetDialogScript(std::function<bool()> script) = 0;
    // A replay asks for the game area a recorded session had, in pixels (the window resizes as it can).
    virtual void RequestScreenSize(glm::ivec2 pixels) { (void)pixels; }
    // The player's key for saving the session as a recording (F12 in the window): the handler saves
    // and returns a line to show on screen. Backends without keys ignore it; empty removes it.
    virtual void SetSaveRecordingKey(std::function<std::string()> handler) { (void)handler; }
};

}  // namespace engine
