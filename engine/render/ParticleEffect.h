#pragma once
// ParticleEffect: a simple burst of sparks at its object's position, drawn by the cameras that see
// its layer. Play starts emitting, Stop stops emitting (live sparks fade out), SetActive(false) on
// the object hides it. Sparks move in world space, fade from the start to the end colour and die.
//
//   auto& sparks = obj.AddComponent<ParticleEffect>();
//   sparks.m_emissionRate = 40; sparks.Play();
//
// Its randomness is its own (seeded per effect), so effects never shift the game's random numbers.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class ParticleEffect final : public Component {
public:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
    };

    void Play();
    // Stops emitting; with clear, the live sparks vanish too.
    void Stop(bool clear = false);
    void Clear() { m_particles.clear(); }
    // Emits count sparks at once.
    void Emit(int count);
    bool isPlaying() const { return m_playing; }
    bool isEmitting() const { return m_playing; }

    const std::vector<Particle>& particles() const { return m_particles; }
    // A spark's colour at its age.
    Color ColorOf(const Particle& particle) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool m_playOnAwake = true;
    float m_emissionRate = 30.0f;  // sparks per second while playing
    float m_lifetime = 0.6f;       // seconds
    float m_speed = 2.0f;          // world units per second
    float m_startSize = 0.3f;      // world units
    float m_gravity = 0.0f;        // world units per second², pulling towards -y
    Color m_startColor = colors::WHITE;
    Color m_endColor{1.0f, 1.0f, 1.0f, 0.0f};
    int m_maxParticles = 200;
    std::shared_ptr<Texture> m_texture;  // none: a soft round spark

private:
    float NextUnit();  // uniform in 0..1
    void Spawn();

    std::vector<Particle> m_particles;
    bool m_playing = false;
    float m_emitDebt = 0.0f;
    std::uint32_t m_seed = 0;
};

}  // namespace engine
