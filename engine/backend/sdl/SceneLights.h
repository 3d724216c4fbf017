#pragma once
// SceneLights: the lights shining this frame, and which of them reach each layer. A set of lights
// is a bit mask over this list (spot lights first, then directional lights); surfaces whose layers
// get the same set share one light map.
#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Color.h"
#include "engine/render/Lights.h"

namespace engine {

using LightSet = std::uint64_t;
inline constexpr LightSet UNLIT = ~LightSet(0);  // not multiplied by any light map

struct SceneLights {
    std::vector<const SpotLight*> spots;
    std::vector<const DirectionalLight*> directionals;

    static SceneLights Collect(const World& world);
    // The lights that reach a layer (at most 63 lights count; more are left out).
    LightSet ForLayer(int layer) const;
    // RenderSettings' ambient plus the directional lights of the set, each channel at most 1.
    Color Ambient(LightSet set) const;
    std::vector<const SpotLight*> Spots(LightSet set) const;
};

}  // namespace engine
