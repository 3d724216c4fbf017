#pragma once
// StageDressManager: the dresses the player can wear. For now only the dress table the stage light
// reads: each dress's cone-angle factor (ids at or beyond DressItemNum use 1).
#include <array>

namespace vellomir {

class StageDressManager {
public:
    static constexpr int DefaultDressItemNum = 54;
    static constexpr int Event1DressItemNum = 3;
    static constexpr int Event2DressItemNum = 6;
    static constexpr int DressItemNum() { return DefaultDressItemNum + Event1DressItemNum + Event2DressItemNum; }

    static constexpr std::array<float, 63> LightAngleTable{
        1.0f, 1.1f, 0.8f, 1.1f, 0.9f, 1.2f, 1.0f, 1.2f, 1.1f, 1.1f, 1.3f, 1.1f, 1.2f, 1.1f, 1.2f, 1.1f,
        1.1f, 1.3f, 1.2f, 1.1f, 1.3f, 1.1f, 1.3f, 1.1f, 1.2f, 1.1f, 1.1f, 1.0f, 1.0f, 1.0f, 1.2f, 1.2f,
        1.2f, 1.1f, 1.1f, 1.1f, 1.0f, 1.1f, 1.2f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.3f, 1.0f,
        1.1f, 1.0f, 1.1f, 1.1f, 1.2f, 1.1f, 1.0f, 1.1f, 1.0f, 1.2f, 1.1f, 1.3f, 1.1f, 1.1f, 1.2f,
    };
};

static_assert(StageDressManager::LightAngleTable.size() == static_cast<std::size_t>(StageDressManager::DressItemNum()));

}  // namespace vellomir
