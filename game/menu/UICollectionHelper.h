#pragma once
// UICollectionHelper: writes the collection panel. Each ghost kind is a child of m_itemRoot named by
// its enemy id in decimal, with its children "Message" (a text), "Image" (its picture) and "Hatena"
// (the question mark shown until one is defeated); below them the player's four best records.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/Production.h"

namespace vellomir {

class UICollectionHelper : public engine::Component {
public:
    // Each table entry's child of m_itemRoot gets its count (enemyDeathNums[i] for entry i): the
    // message and "Total n" with its picture once defeated, the no-defeat text and the question mark
    // before. A kind with no child is skipped; a child without "Image" or "Hatena" keeps its pictures.
    void SetupCollect(const std::vector<Production::CollectData>& collectDatas, std::span<const std::int64_t> enemyDeathNums,
                      int score, int kill, int combo, int bonus);

    // --- Set in the scene ---
    engine::Ref<engine::Transform> m_itemRoot;
    engine::Ref<engine::Text> m_score;
    engine::Ref<engine::Text> m_kill;
    engine::Ref<engine::Text> m_combo;
    engine::Ref<engine::Text> m_bonus;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<engine::Image> m_closeImage;

protected:
    // The plate's, the close button's and the close mark's pictures from the menu atlas.
    void Start() override;
};

}  // namespace vellomir
