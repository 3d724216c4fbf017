/*
 * Gathers the shining lights of a world into two lists and turns layers into bit sets over them. A
 * set means something only for the lists it was made from, so they must not change between
 * ForLayer and Ambient or Spots.
 */
#include "engine/backend/sdl/SceneLights.h"

#include <algorithm>

#include "engine/render/Layers.h"

namespace engine {
namespace {

// Bit 63 stays free, so no set from ForLayer can equal UNLIT, which has all 64 bits on.
constexpr std::size_t MAX_LIGHTS = 63;

}  // namespace

SceneLights SceneLights::Collect(const World& world) {
    SceneLights lights;
    for (const SpotLight* spot : world.FindObjectsOfType<SpotLight>())
        if (spot->IsShining() && lights.spots.size() < MAX_LIGHTS) lights.spots.push_back(spot);
    for (const DirectionalLight* light : world.FindObjectsOfType<DirectionalLight>())
        if (light->IsShining() && lights.spots.size() + lights.directionals.size() < MAX_LIGHTS)
            lights.directionals.push_back(light);
    return lights;
}

LightSet SceneLights::ForLayer(int layer) const {
    LightSet set = 0;
    std::size_t bit = 0;
    for (const SpotLight* spot : spots) {
        if (MaskContains(spot->cullingMask(), layer)) set |= LightSet(1) << bit;
        ++bit;
    }
    for (const DirectionalLight* light : directionals) {
        if (MaskContains(light->cullingMask(), layer)) set |= LightSet(1) << bit;
        // The bit moves on for lights that miss the layer too: after 2 spot lights the first
        // directional light is bit 2, as Ambient expects.
        ++bit;
    }
    return set;
}

Color SceneLights::Ambient(LightSet set) const {
    glm::vec3 sum = glm::vec3(RenderSettings::ambientLight);
    for (std::size_t i = 0; i < directionals.size(); ++i)
        if (set & (LightSet(1) << (spots.size() + i)))
            sum += glm::vec3(directionals[i]->color()) * directionals[i]->intensity();
    return {glm::min(sum, glm::vec3(1.0f)), 1.0f};
}

std::vector<const SpotLight*> SceneLights::Spots(LightSet set) const {
    std::vector<const SpotLight*> chosen;
    for (std::size_t i = 0; i < spots.size(); ++i)
        if (set & (LightSet(1) << i)) chosen.push_back(spots[i]);
    return chosen;
}

}  // namespace engine
