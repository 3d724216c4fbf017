/*
 * Builds the dress rows in a fixed array of slots and shows them in pages. Setup appends a group
 * after the slots already used, so several groups can share the list until Clear empties it.
 * Selection, star colours, lookup and paging all go through Rows, which leaves out empty slots, so
 * pages have no gaps. The chosen id and star count are kept here, letting new rows and a reopened
 * panel start from the current state.
 */
#include "game/menu/UIDressHelper.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/menu/MenuSprite.h"
#include "game/save/SaveDataManager.h"

namespace vellomir {

void UIDressHelper::Start() {
    SetMenuSprite(gameObject().GetComponent<engine::Image>(), "gf_o");
    if (engine::Button* close = m_closeButton.Get()) SetMenuSprite(close->gameObject().GetComponent<engine::Image>(), "gf_o");
    SetMenuSprite(m_closeImage.Get(), "close_o");
    SetMenuSprite(m_iconImage.Get(), "dress_o");
}

// The star count is read again at each opening, since it may have changed while the panel was
// hidden.
void UIDressHelper::OnEnable() {
    if (SaveDataManager::IsValid()) SetDress(SaveDataManager::I()->starNum());
    ShowPage(PageOf(m_selectId));
}

void UIDressHelper::OnDestroy() { Clear(); }

void UIDressHelper::Setup(int itemNum, int offset, int selectId, std::span<const int> itemOpens, std::span<const int> openStarNum,
                          int limitedType, const UIDressItem::PushHandler& onPushItem) {
    const int first = m_itemCount;
    // Whole division drops an incomplete last row: 8 dresses give 2 rows, and the last 2 dresses
    // are not listed.
    int rows = itemNum / ObjNum;
    if (first + rows > ItemNum) {
        engine::Log::Warning("Dress: the panel holds " + std::to_string(ItemNum) + " rows; the last " +
                             std::to_string(first + rows - ItemNum) + " are left out");
        // With 198 slots used and 5 rows wanted, 2 are built and the warning counts 3.
        rows = ItemNum - first;
    }
    // Ids beyond the table count as locked, and the price lookup below gives 0 for them, so short
    // tables are not read past their end.
    const auto isOpen = [&](int id) { return id >= 0 && id < static_cast<int>(itemOpens.size()) && itemOpens[id] == 1; };
    const auto price = [&](int id) { return id >= 0 && id < static_cast<int>(openStarNum.size()) ? openStarNum[id] : 0; };
    const auto row = engine::Resources::Load<engine::Template>(DRESS_ITEM_TEMPLATE);
    if (!row || !m_root) {
        engine::Log::Warning(std::string("Dress: no ") + (row ? "row parent" : DRESS_ITEM_TEMPLATE) + "; the panel lists nothing");
        // Leaves before m_itemCount and m_selectId change, so rows from earlier groups stay as
        // they were.
        return;
    }
    m_selectId = selectId;
    for (int i = 0; i < rows; ++i) {
        // With offset 30, row 2 starts at 36 and holds 36, 37 and 38.
        const int base = offset + ObjNum * i;
        if (limitedType == LIMITED_LISTED_WHEN_OWNED && !isOpen(base) && !isOpen(base + 1) && !isOpen(base + 2)) continue;
        auto* item = row->Instantiate(&m_root->transform()).GetComponent<UIDressItem>();
        ENGINE_ASSERT(item, "the dress row template must carry a UIDressItem on its root");
        m_dressItems[static_cast<std::size_t>(first + i)] = item;
        for (int no = 0; no < ObjNum; ++no) {
            const int id = base + no;
            if (limitedType == LIMITED_LISTED_WHEN_OWNED && !isOpen(id)) item->SetEnd(id, no);
            else
                item->Set(id, no, price(id), id == selectId, isOpen(id), limitedType != LIMITED_NONE, onPushItem);
        }
        // Has to follow the loop above, because the tint compares the stars with the prices that
        // Set stores.
        item->SetAffordable(m_starNum);
    }
    // Counts skipped rows too, so the next group starts behind their empty slots and overwrites
    // nothing.
    m_itemCount = first + rows;
    ShowPage(PageOf(m_selectId));
}

void UIDressHelper::Clear() {
    for (int i = 0; i < m_itemCount; ++i) {
        engine::Ref<UIDressItem>& slot = m_dressItems[static_cast<std::size_t>(i)];
        if (UIDressItem* item = slot.Get()) engine::Destroy(item->gameObject());
        slot.Reset();
    }
    // The slots are free again from the first; the chosen id and the star count are kept for the
    // next Setup.
    m_itemCount = 0;
    m_page = 0;
}

std::vector<UIDressItem*> UIDressHelper::Rows() const {
    std::vector<UIDressItem*> rows;
    // Rows marked for destruction are left out as well, so they are neither updated nor counted in
    // the pages.
    for (int i = 0; i < m_itemCount; ++i)
        if (UIDressItem* item = m_dressItems[static_cast<std::size_t>(i)].Get(); item && !item->gameObject().IsDestroying())
            rows.push_back(item);
    return rows;
}

void UIDressHelper::SetSelect(int selectId) {
    m_selectId = selectId;
    // Visits every position, not just the new one, because this is also what takes the frame off
    // the dress worn before. The page stays where it is.
    for (UIDressItem* item : Rows())
        for (int no = 0; no < ObjNum; ++no) item->SetSelect(no, item->GetId(no) == selectId);
}

void UIDressHelper::SetDress(int dress) {
    m_starNum = dress;
    if (engine::Text* text = m_dressText.Get()) text->SetText(std::to_string(dress));
    for (UIDressItem* item : Rows()) item->SetAffordable(dress);
}

UIDressItem* UIDressHelper::FindItem(int id, int& no) const {
    // The out parameter is the loop counter itself, so on a match it already holds the position; a
    // failed search sets it to -1.
    for (UIDressItem* item : Rows())
        for (no = 0; no < ObjNum; ++no)
            if (item->GetId(no) == id) return item;
    no = -1;
    return nullptr;
}

int UIDressHelper::PageCount() const {
    const int rows = static_cast<int>(Rows().size());
    // Rounds up: 11 rows give (11 + 4) / 5 = 3 pages. An empty list still counts as one page,
    // which keeps the clamp in ShowPage valid.
    return std::max(1, (rows + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE);
}

int UIDressHelper::PageOf(int id) const {
    const std::vector<UIDressItem*> rows = Rows();
    // Here k counts listed rows, not slots, to match ShowPage: the row at index 7 is on page 7 / 5
    // = 1.
    for (std::size_t k = 0; k < rows.size(); ++k)
        for (int no = 0; no < ObjNum; ++no)
            if (rows[k]->GetId(no) == id) return static_cast<int>(k) / ROWS_PER_PAGE;
    return 0;
}

void UIDressHelper::ShowPage(int page) {
    const std::vector<UIDressItem*> rows = Rows();
    const int count = PageCount();
    // Clamping lets the page buttons pass m_page - 1 or m_page + 1 unchecked.
    m_page = std::clamp(page, 0, count - 1);
    // The page's rows from the top of the list window down.
    const float top = ROW_HEIGHT * static_cast<float>(ROWS_PER_PAGE - 1) * 0.5f;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // On page 1 the row at index 7 gets place 2, while index 4 gets -1 and is hidden.
        const int onPage = static_cast<int>(k) - m_page * ROWS_PER_PAGE;
        const bool isShown = onPage >= 0 && onPage < ROWS_PER_PAGE;
        rows[k]->gameObject().SetActive(isShown);
        // Five rows of 126 put the top at 252, so the places lie at 252, 126, 0, -126 and -252,
        // centred on the parent's anchor.
        if (isShown) engine::EnsureRectTransform(rows[k]->gameObject()).SetAnchoredPosition({0.0f, top - ROW_HEIGHT * static_cast<float>(onPage)});
    }
    if (engine::Text* text = m_pageText.Get()) text->SetText(std::to_string(m_page + 1) + " / " + std::to_string(count));
    if (engine::Button* prev = m_prevButton.Get()) prev->gameObject().SetActive(m_page > 0);
    if (engine::Button* next = m_nextButton.Get()) next->gameObject().SetActive(m_page + 1 < count);
}

}  // namespace vellomir
