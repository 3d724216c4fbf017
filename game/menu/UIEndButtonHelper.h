#pragma once
// UIEndButtonHelper: the row of buttons under the result: retry, shop, settings, ranking, sharing,
// review, collection and dresses, each with its picture from the atlas "MenuMain", and the shop's
// badge saying an upgrade is affordable, and the dress button's badge with the stars to spend. During the first plays the tutorial locks most of them
// (Setup keeps the six side buttons off until the lesson "SecondEnd" is done).
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vellomir {

class UIEndButtonHelper : public engine::Component {
public:
    // Runs every time the panel is shown: the side buttons follow the lesson "SecondEnd".
    void Setup();
    // Only retry usable.
    void SetRetStage();
    // After the first play: everything off but the shop, which is left as it was.
    void OneGameEndStart();
    // Everything usable.
    void SetSecondEnd();
    void ShowShopUp(bool isEnable);
    // The stars to spend on dresses, on the dress button's badge (Setup shows the saved count).
    void SetStarNum(int star);

    // On: pressable and white; off: not pressable and every picture on it in ButtonDisableColor.
    static void SetEndButton(engine::Button* button, bool isEnable);

    // --- Set in the scene, in this order ---
    engine::Ref<engine::Button> m_missionButton;  // shows the "ranking" picture
    engine::Ref<engine::Button> m_retryButton;
    engine::Ref<engine::Button> m_shopButton;
    engine::Ref<engine::Button> m_settingButton;
    engine::Ref<engine::Button> m_shareButton;
    engine::Ref<engine::Button> m_reviewButton;
    engine::Ref<engine::Button> m_collectionButton;
    engine::Ref<engine::Button> m_dressButton;
    engine::Ref<engine::Image> m_missionImage;
    engine::Ref<engine::Image> m_retryImage;
    engine::Ref<engine::Image> m_shopImage;
    engine::Ref<engine::Image> m_settingImage;
    engine::Ref<engine::Image> m_shareImage;
    engine::Ref<engine::Image> m_reviewImage;
    engine::Ref<engine::Image> m_collectionImage;
    engine::Ref<engine::Image> m_dressImage;
    engine::Ref<engine::Image> m_shopUp;
    engine::Ref<engine::Text> m_starNum;

protected:
    void Start() override;

private:
    std::array<engine::Button*, 8> Buttons() const;
    std::array<engine::Image*, 8> Images() const;
    // States in the fields' order: 1 on, 0 off, -1 unchanged.
    void SetStates(const std::array<int, 8>& states);
};

}  // namespace vellomir
