#pragma once
// Animation: named clips on an object, played one at a time (death animations, tutorial arrows).
// A clip has a length and a sampler that poses the object for a time in [0, length]; pictures or
// transforms are the sampler's business. Playing advances with the game clock times the speed; a
// negative speed plays backward and stops at the start.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    std::function<void(GameObject& target, float time)> sample;  // may be empty
};

class Animation final : public Component {
public:
    void AddClip(AnimationClip clip);
    bool HasClip(const std::string& name) const { return Find(name) != nullptr; }
    // Starts the clip from its beginning; false (and nothing plays) when there is no such clip.
    bool Play(const std::string& name);
    // Plays the first clip added.
    bool Play();
    void Stop();
    bool isPlaying() const { return m_playing != nullptr; }
    bool IsPlaying(const std::string& name) const { return m_playing && m_playing->name == name; }
    // The clip's length in seconds (0 when there is none).
    float Length(const std::string& name) const;
    float time() const { return m_time; }
    void SetTime(float time);
    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    void Update() override;

private:
    const AnimationClip* Find(const std::string& name) const;
    void Sample();

    std::vector<AnimationClip> m_clips;
    const AnimationClip* m_playing = nullptr;
    float m_time = 0.0f;
    float m_speed = 1.0f;
};

}  // namespace engine
