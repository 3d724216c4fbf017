#pragma once
// StageDressManager: the dresses the player can wear: each dress's star price and cone-angle factor,
// and the rule of a press on a dress in the panel (buy it with stars when it is locked, then wear it).
// A pick changes the save data in memory; closing the panel saves it.
//
// Ids 0 to 53 are the regular dresses, 54 to 56 and 57 to 62 two groups of event dresses, which the
// panel lists only when the player owns one of their group (they cannot be bought there).
#include <array>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "game/base/Singleton.h"

namespace vellomir {

class UIDressHelper;

class StageDressManager : public Singleton<StageDressManager> {
public:
    using Callback = std::function<void()>;

    static constexpr int DefaultDressItemNum = 54;
    static constexpr int Event1DressItemNum = 3;
    static constexpr int Event2DressItemNum = 6;
    static constexpr int DressItemNum() { return DefaultDressItemNum + Event1DressItemNum + Event2DressItemNum; }

    // Star price of each dress id.
    static constexpr std::array<int, 63> openStarNums{
        0,  1,  1,  2,  2,  2,  3,  3,  3,  4,  4,  4,  5,  5,  5,  6,  6,  6,  7,  7,  7,
        8,  8,  8,  9,  9,  9,  10, 10, 10, 15, 15, 15, 20, 20, 20, 25, 25, 25, 30, 30, 30,
        35, 35, 35, 40, 40, 40, 45, 45, 45, 50, 50, 50, 1,  5,  10, 1,  2,  3,  5,  7,  10,
    };
    // Cone-angle factor of each dress id (ids at or beyond DressItemNum use 1).
    static constexpr std::array<float, 63> LightAngleTable{
        1.0f, 1.1f, 0.8f, 1.1f, 0.9f, 1.2f, 1.0f, 1.2f, 1.1f, 1.1f, 1.3f, 1.1f, 1.2f, 1.1f, 1.2f, 1.1f,
        1.1f, 1.3f, 1.2f, 1.1f, 1.3f, 1.1f, 1.3f, 1.1f, 1.2f, 1.1f, 1.1f, 1.0f, 1.0f, 1.0f, 1.2f, 1.2f,
        1.2f, 1.1f, 1.1f, 1.1f, 1.0f, 1.1f, 1.2f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.3f, 1.0f,
        1.1f, 1.0f, 1.1f, 1.1f, 1.2f, 1.1f, 1.0f, 1.1f, 1.0f, 1.2f, 1.1f, 1.3f, 1.1f, 1.1f, 1.2f,
    };

    // A dress's pattern, "Textures/Light/NN" (two digits); none for dress 0 and below, which wear none.
    static std::shared_ptr<engine::Texture> LoadPattern(int dressNo);
    // The cone-angle factor of a dress; 1 for an id outside the table.
    static float AngleFactor(int dressNo) {
        return dressNo >= 0 && dressNo < DressItemNum() ? LightAngleTable[static_cast<std::size_t>(dressNo)] : 1.0f;
    }
    // The title's preview light's cone (degrees): 45 times the dress's factor.
    static float PreviewAngle(int dressNo) { return 45.0f * AngleFactor(dressNo); }

    // The panel the rows are built in (set by the scene; none: the rules still run on the save data).
    engine::Ref<UIDressHelper> m_helper;

    // Builds the panel's rows (again from nothing on a repeated call) and keeps onClose; onPushSelect
    // runs after each pick that changes or keeps the worn dress.
    void Setup(Callback onClose, Callback onPushSelect);
    // The panel's close button: saves and runs the close callback; without one nothing happens.
    void OnPushShopClose();
    // A press on dress id in the panel.
    void OnPushItem(int id);

private:
    Callback m_onClose;
    Callback m_onPushSelect;
};

static_assert(StageDressManager::LightAngleTable.size() == static_cast<std::size_t>(StageDressManager::DressItemNum()));
static_assert(StageDressManager::openStarNums.size() == static_cast<std::size_t>(StageDressManager::DressItemNum()));

}  // namespace vellomir
