/*
 * Fills the collection panel from the table of ghost kinds, the defeat counters and the four best
 * records. Start sets the fixed pictures, while SetupCollect writes the values and can be called
 * again, since it overwrites the texts and sets the pictures' visibility anew.
 */
#include "game/menu/UICollectionHelper.h"

#include <string>

#include "game/menu/MenuSprite.h"

namespace vellomir {
namespace {

void SetText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void UICollectionHelper::Start() {
    SetMenuSprite(gameObject().GetComponent<engine::Image>(), "gf_g");
    if (engine::Button* close = m_closeButton.Get()) SetMenuSprite(close->gameObject().GetComponent<engine::Image>(), "gf_g");
    SetMenuSprite(m_closeImage.Get(), "close_g");
}

void UICollectionHelper::SetupCollect(const std::vector<Production::CollectData>& collectDatas,
                                      std::span<const std::int64_t> enemyDeathNums, int score, int kill, int combo, int bonus) {
    engine::Transform* root = m_itemRoot.Get();
    // Without a root the loop is skipped, yet the four records below are still written.
    for (std::size_t i = 0; root && i < collectDatas.size(); ++i) {
        const Production::CollectData& data = collectDatas[i];
        // The child is found by enemy id but the counter by table position: entry 2 with enemy id
        // 7 fills the child "7" from enemyDeathNums[2]. The counters must therefore follow the
        // table's order.
        engine::Transform* item = root->Find(std::to_string(data.enemyId));
        if (!item) continue;
        // A counter the record does not hold reads as never defeated.
        const std::int64_t n = i < enemyDeathNums.size() ? enemyDeathNums[i] : 0;
        if (engine::Transform* message = item->Find("Message"))
            if (auto* text = message->gameObject().GetComponent<engine::Text>())
                text->SetText(n <= 0 ? std::string(Production::NO_DEATH_MESSAGE()) : data.message + "Total " + std::to_string(n));
        engine::Transform* image = item->Find("Image");
        engine::Transform* hatena = item->Find("Hatena");
        if (image && hatena) {
            // For whole numbers n > 0 and n < 1 are opposites, so exactly one of the two is
            // active.
            image->gameObject().SetActive(n > 0);
            hatena->gameObject().SetActive(n < 1);
        }
    }
    SetText(m_score.Get(), std::to_string(score));
    SetText(m_kill.Get(), std::to_string(kill));
    SetText(m_combo.Get(), std::to_string(combo));
    SetText(m_bonus.Get(), std::to_string(bonus));
}

}  // namespace vellomir
