/*
 * Keeps a list of live sparks: Spawn adds to it, for Emit at once or for Update at the emission
 * rate, and Update ages, moves and removes them. Spawn draws its random numbers from m_seed, which
 * Awake has to set first.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Trig.h"

namespace engine {

void ParticleEffect::Awake() {
    // The low bit keeps the seed from being zero, a state xorshift never leaves.
    m_seed = static_cast<std::uint32_t>(Serial() * 2654435761u) | 1u;
}

void ParticleEffect::OnEnable() {
    if (m_playOnAwake) Play();
}

void ParticleEffect::OnDisable() { Stop(true); }

void ParticleEffect::Play() { m_playing = true; }

void ParticleEffect::Stop(bool clear) {
    m_playing = false;
    m_emitDebt = 0.0f;
    if (clear) Clear();
}

void ParticleEffect::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

float ParticleEffect::NextUnit() {
    // xorshift32: cheap, and independent of the game's seeded random numbers.
    m_seed ^= m_seed << 13;
    m_seed ^= m_seed >> 17;
    m_seed ^= m_seed << 5;
    // The 24 bits kept fit a float exactly, so the result stays below 1.
    return static_cast<float>(m_seed >> 8) / static_cast<float>(1u << 24);
}

void ParticleEffect::Spawn() {
    if (static_cast<int>(m_particles.size()) >= m_maxParticles) return;
    float angle = NextUnit() * 6.2831853f;
    float speed = m_speed * (0.5f + NextUnit() * 0.5f);
    Particle particle;
    particle.position = transform().position();
    particle.velocity = glm::vec3(math::Cos(angle), math::Sin(angle), 0.0f) * speed;
    particle.lifetime = m_lifetime * (0.75f + NextUnit() * 0.25f);
    particle.size = m_startSize;
    m_particles.push_back(particle);
}

void ParticleEffect::Update() {
    float dt = Time::deltaTime();
    for (Particle& particle : m_particles) {
        particle.age += dt;
        particle.velocity.y -= m_gravity * dt;
        particle.position += particle.velocity * dt;
    }
    // Removing before emitting frees room under m_maxParticles for this frame's new sparks.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // Returning only here lets live sparks finish after Stop.
    if (!m_playing) return;
    m_emitDebt += m_emissionRate * dt;
    // At 30 per second, a 0.05 s frame adds 1.5: one spark now, 0.5 carried over. Debt is paid
    // even when Spawn refuses at the cap, so no backlog builds up.
    while (m_emitDebt >= 1.0f) {
        m_emitDebt -= 1.0f;
        Spawn();
    }
}

Color ParticleEffect::ColorOf(const Particle& particle) const {
    // A lifetime of zero counts as fully aged, which avoids dividing by zero.
    float t = particle.lifetime > 0.0f ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
    return glm::mix(m_startColor, m_endColor, t);
}

}  // namespace engine
