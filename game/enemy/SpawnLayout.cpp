/*
 * Turns a layout template into a list of points, one for each child, so that a point's index is
 * its child's place in the template.
 */
#include "game/enemy/SpawnLayout.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace vellomir {

namespace {

// A missing or malformed position gives the origin instead of dropping the child, so later indexes
// stay put. [1.5, "a"] reads as (1.5, 0, 0).
glm::vec3 ReadPosition(const nlohmann::json& node) {
    glm::vec3 position(0.0f);
    auto found = node.find("position");
    if (found == node.end() || !found->is_array()) return position;
    for (std::size_t i = 0; i < 3 && i < found->size(); ++i)
        if ((*found)[i].is_number()) position[static_cast<int>(i)] = (*found)[i].get<float>();
    return position;
}

}  // namespace

std::vector<glm::vec3> LoadSpawnLayout(int positionNo) {
    const std::string path = "Prefabs/Stage/StagePosition_" + std::to_string(positionNo);
    std::vector<glm::vec3> points;
    auto layout = engine::Resources::Load<engine::Template>(path);
    if (!layout) return points;  // Resources has said what is missing
    const nlohmann::json& tree = layout->Tree();
    // The key is tested first because reading a missing key from a const json object is not
    // allowed.
    if (tree.contains("children") && tree["children"].is_array())
        for (const nlohmann::json& child : tree["children"]) points.push_back(ReadPosition(child));
    if (points.empty()) engine::Log::Error(path + " has no spawn points (children): the stage gets no ghosts");
    return points;
}

}  // namespace vellomir
