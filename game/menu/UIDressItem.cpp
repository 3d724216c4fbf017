/*
 * Shows three dresses side by side, with parts, ids, prices and handlers kept in parallel arrays
 * indexed by position. Set or SetEnd fills a position, after which SetSelect and SetAffordable
 * adjust it and PushAt reports its id to the stored handler. Whether a dress is locked is not
 * stored but read back from the visibility of its price text. The row has a single routine handle
 * for its pops, so starting one ends the one before.
 */
#include "game/menu/UIDressItem.h"

#include <string>

#include "engine/core/Time.h"
#include "game/menu/MenuSprite.h"
#include "game/menu/StageDressManager.h"
#include "game/services/Production.h"

namespace vellomir {
namespace {

// A locked dress the stars reach: its price in gold; one out of reach: greyed.
constexpr engine::Color AFFORDABLE{1.0f, 0.84f, 0.3f, 1.0f};
constexpr engine::Color OUT_OF_REACH{0.5f, 0.48f, 0.58f, 1.0f};
constexpr engine::Color HATENA_OUT_OF_REACH{0.45f, 0.43f, 0.52f, 1.0f};
// Dress 0 wears no pattern: its picture is the plain light's colour.
constexpr engine::Color PLAIN_LIGHT{1.0f, 0.945f, 0.784f, 1.0f};

// The pop: up to POP_SCALE quickly, back down at half the speed.
constexpr float POP_SCALE = 1.3f;
constexpr float POP_UP_TIME = 0.0625f;
constexpr float POP_DOWN_TIME = 0.125f;

template <class T>
void Show(const engine::Ref<T>& part, bool isShow) {
    if (T* found = part.Get()) found->gameObject().SetActive(isShow);
}

// Reads the part's own switch, not that of its parents, so a row on a hidden page still answers
// correctly.
template <class T>
bool IsShown(const engine::Ref<T>& part) {
    const T* found = part.Get();
    return found && found->gameObject().activeSelf();
}

void SetScale(engine::RawImage* image, float scale) {
    if (image) image->transform().SetLocalScale(glm::vec3(scale));
}

}  // namespace

void UIDressItem::Start() {
    SetMenuSprite(gameObject().GetComponent<engine::Image>(), "white");
    for (int no = 0; no < ObjNum; ++no) {
        if (engine::Text* label = m_limited[no].Get()) label->SetText(std::string(Production::DRESS_ITEM_LIMITED()));
        if (engine::Text* label = m_end[no].Get()) label->SetText(std::string(Production::DRESS_ITEM_END()));
    }
}

void UIDressItem::Set(int id, int no, int openStarNum, bool isSelect, bool isOpen, bool isLimited, PushHandler onPushItem) {
    const auto at = static_cast<std::size_t>(no);
    if (engine::RawImage* image = m_images[at].Get()) {
        // The pattern is loaded for a locked dress too, so SetSelect just has to make the picture
        // visible after a purchase.
        image->SetTexture(StageDressManager::LoadPattern(id));
        image->SetColor(id > 0 ? engine::colors::WHITE : PLAIN_LIGHT);
    }
    m_ids[at] = id;
    m_prices[at] = openStarNum;
    m_onPushItems[at] = std::move(onPushItem);
    Show(m_selects[at], isSelect);
    Show(m_hatenas[at], !isOpen);
    Show(m_texts[at], !isOpen);
    if (engine::Text* price = m_texts[at].Get()) price->SetText(std::to_string(openStarNum));
    Show(m_images[at], isOpen);
    Show(m_limited[at], !isOpen && isLimited);
    Show(m_end[at], false);
    if (engine::Button* button = m_buttons[at].Get()) button->SetInteractable(true);
    // Resets all three pictures, not just this position, because the running pop may belong to
    // another one.
    ResetPop();
}

void UIDressItem::SetEnd(int id, int no) {
    const auto at = static_cast<std::size_t>(no);
    if (engine::RawImage* image = m_images[at].Get()) image->SetTexture(nullptr);
    // The id is kept although the dress cannot be chosen, so a search by id still finds this
    // position.
    m_ids[at] = id;
    // Together with the disabled button this makes a press do nothing: PushAt skips an empty
    // handler.
    m_onPushItems[at] = nullptr;
    Show(m_selects[at], false);
    Show(m_hatenas[at], false);
    Show(m_texts[at], false);
    if (engine::Text* price = m_texts[at].Get()) price->SetText("");
    Show(m_images[at], false);
    Show(m_limited[at], false);
    Show(m_end[at], true);
    if (engine::Button* button = m_buttons[at].Get()) button->SetInteractable(false);
    ResetPop();
}

void UIDressItem::SetSelect(int no, bool isSelect) {
    const auto at = static_cast<std::size_t>(no);
    Show(m_selects[at], isSelect);
    // Taking the frame off must not touch the pop. The panel calls this for every position in
    // turn, so a reset here would stop the pop just started at an earlier position.
    if (!isSelect) return;
    // Hiding the price text is also what makes IsLocked answer false from now on.
    if (IsShown(m_texts[at])) {  // drawn locked, just bought
        Show(m_hatenas[at], false);
        Show(m_texts[at], false);
        Show(m_limited[at], false);
        Show(m_images[at], true);
    }
    // Ends the earlier pop before a new one starts; otherwise two routines would write scales, and
    // a picture caught halfway could stay enlarged.
    ResetPop();
    // A row on a hidden page gets its frame without a pop.
    if (gameObject().activeInHierarchy()) m_UpdateAnim = StartRoutine(Pop(no));
}

bool UIDressItem::IsLocked(int no) const { return IsShown(m_texts[static_cast<std::size_t>(no)]); }

void UIDressItem::SetAffordable(int starNum) {
    for (std::size_t at = 0; at < ObjNum; ++at) {
        // Exactly enough stars count as reached: 30 stars reach a price of 30. Owned positions are
        // coloured too, which does not show because their price is hidden.
        const bool isReached = starNum >= m_prices[at];
        if (engine::Text* price = m_texts[at].Get()) price->SetColor(isReached ? AFFORDABLE : OUT_OF_REACH);
        if (engine::Image* hatena = m_hatenas[at].Get()) hatena->SetColor(isReached ? engine::colors::WHITE : HATENA_OUT_OF_REACH);
    }
}

void UIDressItem::PushAt(int no) {
    const auto at = static_cast<std::size_t>(no);
    if (m_onPushItems[at]) m_onPushItems[at](m_ids[at]);
}

void UIDressItem::OnDisable() {
    // A row hidden mid-pop (another page, the panel closed) stops its routine: leave it at rest.
    for (const auto& image : m_images) SetScale(image.Get(), 1.0f);
}

void UIDressItem::ResetPop() {
    // The handle is stopped before the scales are reset, so the routine cannot write over them
    // afterwards.
    StopRoutine(m_UpdateAnim);
    for (const auto& image : m_images) SetScale(image.Get(), 1.0f);
}

engine::Routine UIDressItem::Pop(int no) {
    engine::RawImage* image = m_images[static_cast<std::size_t>(no)].Get();
    // The routine lives across frames, so the picture is looked up through the reference at each
    // step instead of through the raw pointer.
    const engine::Ref<engine::RawImage> ref(image);
    const float start = engine::Time::time();
    // The scale follows elapsed time, not a count of frames, so the pop's length does not depend
    // on the frame rate. Halfway, at 0.03125 s, it is 1 + 0.3 * 0.5 = 1.15.
    for (float t = 0.0f; (t = engine::Time::time() - start) < POP_UP_TIME; co_await engine::NextFrame{}) {
        m_scale = 1.0f + (POP_SCALE - 1.0f) * t / POP_UP_TIME;
        SetScale(ref.Get(), m_scale);
    }
    // The way down is timed from its own start, so a long frame at the end of the rise does not
    // shorten it.
    const float down = engine::Time::time();
    for (float t = 0.0f; (t = engine::Time::time() - down) < POP_DOWN_TIME; co_await engine::NextFrame{}) {
        m_scale = POP_SCALE + (1.0f - POP_SCALE) * t / POP_DOWN_TIME;
        SetScale(ref.Get(), m_scale);
    }
    // The loop ends before it writes the resting value, so the exact 1.0 is set here.
    m_scale = 1.0f;
    SetScale(ref.Get(), m_scale);
}

}  // namespace vellomir
