#pragma once
// The enemy templates the spawner loads, by key ("Enemy{id:06}", "_b" for the variant that carries
// the stage's battery), and the ids that play treats specially.
#include <array>
#include <string>
#include <string_view>

namespace vellomir {

inline constexpr std::array<std::string_view, 31> ENEMY_KEYS{
    "Enemy001001", "Enemy001001_b", "Enemy001002", "Enemy001002_b", "Enemy001003", "Enemy001003_b",
    "Enemy001004", "Enemy001004_b", "Enemy001011", "Enemy001011_b", "Enemy001012", "Enemy001012_b",
    "Enemy002002", "Enemy002002_b", "Enemy002003", "Enemy002003_b", "Enemy002004", "Enemy002005_b",
    "Enemy004001", "Enemy004001_b", "Enemy004002", "Enemy004003", "Enemy004004", "Enemy101001_b",
    "Enemy003002_b", "Enemy104004_b", "Enemy501001_b", "Enemy101012", "Enemy101025", "Enemy101038",
    "Enemy101050",
};

inline constexpr std::string_view ENEMY_TEMPLATE_FOLDER = "Prefabs/Enemy/";

// The templates of the children that dividing and family ghosts make, found by the maker's name.
inline constexpr std::array<std::string_view, 3> ENEMY_CHILD_KEYS{
    "Enemy101025_Child", "Enemy101050_Child", "Enemy104004_b_Child",
};

// "Enemy001002" (six digits), with "_b" for the battery variant.
std::string EnemyKey(int id, bool hasBattery);

// Killing one of these clears the stage of every other ghost.
bool IsBossId(int id);
// Kinds without a battery variant: a battery that falls on one moves to the first ghost.
bool IsNoBatteryId(int id);

}  // namespace vellomir
