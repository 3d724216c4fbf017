#include "game/bot/BotDressChoice.h"

#include "game/menu/MenuUIManager.h"
#include "game/menu/StageDressManager.h"

namespace vellomir {
namespace {

int NumberOrZero(const engine::Text* text) { return static_cast<int>(ReadNumber(text).value_or(0)); }

std::optional<glm::vec2> Centre(const engine::Button* button) {
    if (!button || !button->interactable() || !button->isActiveAndEnabled()) return std::nullopt;
    return ShownButtonCentre(*button);
}

// The cheapest locked regular dress as the panel shows it (prices rise with the id): its row, its
// position and its price; none when every one is owned.
struct LockedDress {
    UIDressItem* row = nullptr;
    int no = 0;
    int price = 0;
};

std::optional<LockedDress> CheapestLocked(const UIDressHelper& panel) {
    for (int id = 0; id < StageDressManager::DefaultDressItemNum; ++id) {
        int no = 0;
        UIDressItem* row = panel.FindItem(id, no);
        if (row && row->IsLocked(no)) return LockedDress{row, no, NumberOrZero(row->m_texts[static_cast<std::size_t>(no)].Get())};
    }
    return std::nullopt;
}

}  // namespace

void BotDressChoice::Watch(const StageView& view) {
    if (m_wasRun && !view.isRunUnderWay && m_resultsToWait > 0) --m_resultsToWait;
    m_wasRun = view.isRunUnderWay;
}

std::optional<glm::vec2> BotDressChoice::Next(const StageView& view) {
    if (!MenuUIManager::IsValid()) return std::nullopt;
    const MenuUIManager& menu = *MenuUIManager::I();
    if (menu.IsPanelShown(MenuUIManager::Panel::Dress)) return InPanel();
    m_visitStars.reset();
    if (!view.isResultMenu || m_resultsToWait > 0) return std::nullopt;
    const UIEndButtonHelper* row = menu.m_endButtonHelper.Get();
    return row ? Centre(row->m_dressButton.Get()) : std::nullopt;
}

std::optional<glm::vec2> BotDressChoice::InPanel() {
    const UIDressHelper* panel = MenuUIManager::I()->m_dressHelper.Get();
    if (!panel) return std::nullopt;
    const int stars = NumberOrZero(panel->m_dressText.Get());
    const std::optional<LockedDress> next = CheapestLocked(*panel);
    if (!m_visitStars) m_visitStars = stars;
    // One dress a visit: once the stars have been spent, the pick is made (and worn).
    if (stars == *m_visitStars && next && next->price <= stars) {
        if (next->row->gameObject().activeInHierarchy()) return Centre(next->row->m_buttons[static_cast<std::size_t>(next->no)].Get());
        const int page = panel->PageOf(next->row->GetId(next->no));
        return Centre(page > panel->page() ? panel->m_nextButton.Get() : panel->m_prevButton.Get());
    }
    // Done here: come back once enough results have passed for the next one (a star a scoring run).
    m_resultsToWait = next ? std::max(1, next->price - stars) : 1 << 30;
    return Centre(panel->m_closeButton.Get());
}

}  // namespace vellomir
