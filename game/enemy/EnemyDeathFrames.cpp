/*
 * Adds a clip to the ghost's Animation whose callback turns elapsed time into a picture index and
 * swaps the body's main texture. The textures load on the first call that finds a body renderer,
 * then stay cached in m_frames.
 */
#include "game/enemy/EnemyDeathFrames.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"

namespace vellomir {

void EnemyDeathFrames::Awake() {
    engine::Animation* animation = gameObject().GetComponent<engine::Animation>();
    if (!animation) animation = &gameObject().AddComponent<engine::Animation>();
    if (animation->HasClip(CLIP_NAME) || m_frameCount <= 0) return;
    float length = static_cast<float>(m_frameCount) * m_frameTime;
    // The callback holds a bare this, so the component must live as long as the clip can play.
    animation->AddClip({CLIP_NAME, length, false, [this](engine::GameObject& ghost, float time) { ShowFrame(ghost, time); }});
}

void EnemyDeathFrames::ShowFrame(engine::GameObject& ghost, float time) {
    if (ghost.transform().childCount() == 0) return;
    auto* body = ghost.transform().GetChild(0).gameObject().GetComponent<engine::Renderer>();
    if (!body) return;
    if (m_frames.empty())
        for (int n = 0; n < m_frameCount; ++n)
            m_frames.push_back(engine::Resources::Load<engine::Texture>(m_texture + "_death_" + std::to_string(n)));
    int frame = m_frameTime > 0.0f ? static_cast<int>(time / m_frameTime) : 0;
    // A time at the clip's full length divides to about m_frameCount, one past the last index.
    // Awake adds no clip without frames, so the upper bound is never negative.
    frame = std::clamp(frame, 0, m_frameCount - 1);
    body->material().mainTexture = m_frames[static_cast<std::size_t>(frame)];
}

}  // namespace vellomir
