#pragma once
// UIDressHelper: the dress panel. It builds the rows of dresses (three to a row, each an instance of
// "Prefabs/UI/DressItem" under m_root) group by group, keeps the worn frame on the worn dress and shows
// the player's stars. The rows are shown a page at a time (the panel leaves the top of the screen to
// the light's preview of the worn dress); it opens on the page of the worn dress.
#include <array>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/UIDressItem.h"

namespace vellomir {

class UIDressHelper : public engine::Component {
public:
    static constexpr int ItemNum = 200;
    static constexpr int ObjNum = UIDressItem::ObjNum;
    static constexpr int ROWS_PER_PAGE = 5;
    static constexpr float ROW_HEIGHT = 126.0f;
    static constexpr const char* DRESS_ITEM_TEMPLATE = "Prefabs/UI/DressItem";
    // How a group is listed: plainly; marked limited; or only its rows holding an owned dress, the
    // others of such a row shown as ended.
    enum LimitedType { LIMITED_NONE = 0, LIMITED_MARKED = 1, LIMITED_LISTED_WHEN_OWNED = 2 };

    // Adds the rows of itemNum dresses from id offset (itemNum / 3 slots; a skipped row keeps its slot empty).
    void Setup(int itemNum, int offset, int selectId, std::span<const int> itemOpens, std::span<const int> openStarNum,
               int limitedType, const UIDressItem::PushHandler& onPushItem);
    // Destroys every row and empties the slots.
    void Clear();
    void SetSelect(int selectId);
    // The star count shown, and the locked prices' colours by it.
    void SetDress(int dress);

    // --- Pages ---
    int page() const { return m_page; }
    int PageCount() const;
    void ShowPage(int page);
    void OnPushPrevPage() { ShowPage(m_page - 1); }
    void OnPushNextPage() { ShowPage(m_page + 1); }
    // The row holding dress id and its position there; none when it is not listed.
    UIDressItem* FindItem(int id, int& no) const;
    int itemCount() const { return m_itemCount; }
    // The page listing dress id (the first when it is not listed).
    int PageOf(int id) const;

    // --- Set in the scene ---
    engine::Ref<engine::RectTransform> m_root;
    engine::Ref<engine::Text> m_dressText;
    engine::Ref<engine::Image> m_closeImage;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<engine::Image> m_iconImage;
    engine::Ref<engine::Image> m_maskImage;
    engine::Ref<engine::Text> m_pageText;
    engine::Ref<engine::Button> m_prevButton;
    engine::Ref<engine::Button> m_nextButton;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The created rows in slot order (empty slots left out).
    std::vector<UIDressItem*> Rows() const;

    std::array<engine::Ref<UIDressItem>, ItemNum> m_dressItems;
    int m_itemCount = 0;
    int m_selectId = 0;
    int m_starNum = 0;
    int m_page = 0;
};

}  // namespace vellomir
