#pragma once
// EnemyDeathFrames: gives the ghost's Animation its death clip, the body's picture stepping through
// the death frames "<m_texture>_death_0", "_1", ... (the ghost's body is the object's first child).
// The registry waits for the clip to finish before it removes the ghost.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace vellomir {

class EnemyDeathFrames : public engine::Component {
public:
    static constexpr const char* CLIP_NAME = "Death";

    // Template values.
    std::string m_texture;     // the resting picture's path; the frames add "_death_<n>"
    int m_frameCount = 6;
    float m_frameTime = 0.07f;  // seconds per frame

    void Awake() override;

private:
    void ShowFrame(engine::GameObject& ghost, float time);

    std::vector<std::shared_ptr<engine::Texture>> m_frames;  // loaded when the ghost first dies
};

}  // namespace vellomir
