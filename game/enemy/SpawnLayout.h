#pragma once
// Spawn layouts: the template "Prefabs/Stage/StagePosition_{n}" lists a stage's spawn points as its
// children, in child order (local x and y in stage units).
#include <vector>

#include <glm/glm.hpp>

namespace vellomir {

// The spawn points of layout n; none (and an error line) when the layout is missing or has none.
std::vector<glm::vec3> LoadSpawnLayout(int positionNo);

}  // namespace vellomir
