#pragma once
// UISettingHelper: the settings panel's display: its buttons (music and effects with their ON/OFF
// texts, achievements and the rest), the question before going back to the title, and the close
// button. Its pictures come from the atlas "MenuMain" on its first frame.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vellomir {

class UISettingHelper : public engine::Component {
public:
    enum class ButtonType { Bgm = 0, Se = 1, Achievement = 2, Num = 3 };

    // One settings button with its state text (none for a button without a state).
    struct ShopButton {
        engine::Ref<engine::Button> Button;
        engine::Ref<engine::Text> OnOff;
    };

    // The button's state text reads "ON" or "OFF".
    void UpdateButtonText(ButtonType type, bool isOn);
    void ShowTitleDialog(bool isEnable);
    bool IsTitleDialogShown() const;

    // --- Set in the scene ---
    std::array<ShopButton, static_cast<int>(ButtonType::Num)> m_settingButtons;
    engine::Ref<engine::GameObject> m_titleRoot;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<engine::Image> m_closeImage;

protected:
    void Start() override;
};

}  // namespace vellomir
