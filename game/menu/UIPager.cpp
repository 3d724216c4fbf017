/*
 * Splits the root's children into pages by index and shows one page at a time; the count is worked
 * out anew on each call, so added or removed children are noticed at the next ShowPage.
 */
#include "game/menu/UIPager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace vellomir {

int UIPager::pageCount() const {
    const engine::Transform* root = m_root.Get();
    if (!root) return 1;
    // Rounds up: 7 children at 3 per page give 9 / 3 = 3 pages. An empty root still counts as one.
    return std::max(1, (root->childCount() + m_perPage - 1) / m_perPage);
}

void UIPager::ShowPage(int page) {
    ENGINE_ASSERT(m_perPage > 0, "UIPager needs m_perPage of 1 or more: set it where the pager is built");
    const int count = pageCount();
    // The remainder of a negative number is negative in C++, hence the added count: page -1 of 3
    // becomes 2.
    m_page = ((page % count) + count) % count;
    if (engine::Transform* root = m_root.Get())
        for (int i = 0; i < root->childCount(); ++i) root->GetChild(i).gameObject().SetActive(i / m_perPage == m_page);
    if (engine::Text* text = m_pageText.Get()) text->SetText(std::to_string(m_page + 1) + " / " + std::to_string(count));
}

}  // namespace vellomir
