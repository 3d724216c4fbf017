#pragma once
// UIDressItem: one row of three dresses in the dress panel (an instance of "Prefabs/UI/DressItem").
// Each position shows its dress as the light's pattern when owned, or a question mark with the star
// price when locked (tinted by whether the player's stars reach it), a "limited" label on a locked
// event dress, an "end" label on an event dress no longer offered, and the frame on the worn one.
// Choosing a dress pops its picture.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace vellomir {

class UIDressItem : public engine::Component {
public:
    static constexpr int ObjNum = 3;
    using PushHandler = std::function<void(int id)>;

    // Position no shows dress id: owned (its pattern) or locked (its price), worn or not.
    void Set(int id, int no, int openStarNum, bool isSelect, bool isOpen, bool isLimited, PushHandler onPushItem);
    // Position no shows an event dress that can no longer be had: no picture, no button.
    void SetEnd(int id, int no);
    // The worn frame at position no; a locked dress chosen (just bought) turns into its pattern and pops.
    void SetSelect(int no, bool isSelect);
    int GetId(int no) const { return m_ids[static_cast<std::size_t>(no)]; }
    // The price of each locked position in the colour that says whether stars reach it.
    void SetAffordable(int starNum);
    // Whether position no shows its dress as locked (question mark and price).
    bool IsLocked(int no) const;

    void OnPushItem0() { PushAt(0); }
    void OnPushItem1() { PushAt(1); }
    void OnPushItem2() { PushAt(2); }

    // --- Set in the template, one per position ---
    std::array<engine::Ref<engine::Button>, ObjNum> m_buttons;
    std::array<engine::Ref<engine::RawImage>, ObjNum> m_images;
    std::array<engine::Ref<engine::Image>, ObjNum> m_selects;
    std::array<engine::Ref<engine::Image>, ObjNum> m_hatenas;
    std::array<engine::Ref<engine::Text>, ObjNum> m_texts;
    std::array<engine::Ref<engine::Text>, ObjNum> m_limited;
    std::array<engine::Ref<engine::Text>, ObjNum> m_end;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void PushAt(int no);
    void ResetPop();
    engine::Routine Pop(int no);

    std::array<int, ObjNum> m_ids{-1, -1, -1};
    std::array<int, ObjNum> m_prices{0, 0, 0};
    std::array<PushHandler, ObjNum> m_onPushItems;
    engine::RoutineHandle m_UpdateAnim;
    float m_scale = 1.0f;
};

}  // namespace vellomir
