// Fuzz target: any text as a spawn layout template. A layout that passes the template check gives
// one spawn point per child, every one a finite point.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateShape.h"
#include "fuzz/FuzzCheck.h"
#include "game/enemy/SpawnLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vellomir::fuzz::QuietLog();
    nlohmann::json tree = nlohmann::json::parse(data, data + size, nullptr, false);
    if (tree.is_discarded() || engine::FindTemplateShapeFault(tree)) return 0;
    const std::size_t children = tree.contains("children") ? tree["children"].size() : 0;
    engine::Resources::Provide<engine::Template>("Prefabs/Stage/StagePosition_1", std::make_shared<engine::Template>(tree));
    const std::vector<glm::vec3> points = vellomir::LoadSpawnLayout(1);
    FUZZ_CHECK(points.size() == children);
    for (const glm::vec3& point : points) FUZZ_CHECK(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z));
    return 0;
}
