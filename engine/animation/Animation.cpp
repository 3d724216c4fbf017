/*
 * Advances one clip's time on each update and hands it to the clip's sampler, which poses the
 * object. The playing clip is a pointer into the clip vector, and null means nothing plays.
 * Starting, seeking and updating pose through the same step, while stopping leaves the object as
 * it was last posed.
 */
#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void Animation::AddClip(AnimationClip clip) {
    std::string playing = m_playing ? m_playing->name : std::string();
    m_clips.push_back(std::move(clip));
    m_playing = playing.empty() ? nullptr : Find(playing);  // the vector may have moved
}

const AnimationClip* Animation::Find(const std::string& name) const {
    for (const AnimationClip& clip : m_clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

bool Animation::Play(const std::string& name) {
    m_playing = Find(name);
    // Backward play needs a SetTime after this: from 0, a negative speed ends the clip on the next
    // Update.
    m_time = 0.0f;
    if (m_playing) Sample();
    return m_playing != nullptr;
}

bool Animation::Play() { return !m_clips.empty() && Play(m_clips.front().name); }

void Animation::Stop() { m_playing = nullptr; }

float Animation::Length(const std::string& name) const {
    const AnimationClip* clip = Find(name);
    return clip ? clip->length : 0.0f;
}

void Animation::SetTime(float time) {
    m_time = time;
    if (m_playing) Sample();
}

void Animation::Sample() {
    if (m_playing->sample) m_playing->sample(gameObject(), m_time);
}

void Animation::Update() {
    if (!m_playing) return;
    m_time += Time::deltaTime() * m_speed;
    if (m_speed < 0.0f && m_time <= 0.0f) {
        // Played backward to its start: the first pose stays (a window closing, say).
        m_time = 0.0f;
        Sample();
        m_playing = nullptr;
        return;
    }
    if (m_time >= m_playing->length) {
        // With length 1, a time of 2.25 wraps to 0.25, keeping the overshoot. fmod by a zero
        // length gives NaN, so such a loop ends like a plain clip.
        if (m_playing->loop && m_playing->length > 0.0f) {
            m_time = std::fmod(m_time, m_playing->length);
        } else {
            m_time = m_playing->length;
            Sample();  // the last pose stays
            m_playing = nullptr;
            return;
        }
    }
    Sample();
}

}  // namespace engine
