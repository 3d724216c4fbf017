#pragma once
// UIPager: pages through the children of a root that do not fit at once: the children of the page
// shown are active, the others not; the two buttons turn the page (past the last comes the first)
// and a text says which page of how many.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace vellomir {

class UIPager : public engine::Component {
public:
    // Shows page (wrapped into the pages there are).
    void ShowPage(int page);
    void OnPushNext() { ShowPage(m_page + 1); }
    void OnPushPrev() { ShowPage(m_page - 1); }
    int page() const { return m_page; }
    int pageCount() const;

    // --- Set in the scene ---
    engine::Ref<engine::Transform> m_root;
    engine::Ref<engine::Text> m_pageText;
    int m_perPage = 1;

private:
    int m_page = 0;
};

}  // namespace vellomir
