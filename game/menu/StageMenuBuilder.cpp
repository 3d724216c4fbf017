#include "game/menu/StageMenuBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/AppLayer.h"
#include "game/menu/MenuManager.h"

namespace vellomir {

MenuUIManager& BuildStageMenu(engine::Transform* parent) {
    using engine::GameObject;
    const int uiLayer = AppLayerIndex(AppLayer::UI);
    GameObject& root = GameObject::Create("Menu", parent);
    root.SetLayer(uiLayer);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetReferenceResolution({720.0f, 1280.0f});
    canvas.SetMatchWidthOrHeight(1.0f);
    canvas.SetSortingOrder(20);
    root.AddComponent<MenuManager>();
    auto& menu = root.AddComponent<MenuUIManager>();

    GameObject& panel = GameObject::Create("EndButtons", &root.transform());
    panel.SetLayer(uiLayer);
    engine::EnsureRectTransform(panel).SetAnchoredPosition({0.0f, -330.0f});
    menu.m_endButtonRoot = &panel;

    GameObject& end = GameObject::Create("EndButton", &panel.transform());
    end.SetLayer(uiLayer);
    engine::RectTransform& endRect = engine::EnsureRectTransform(end);
    endRect.SetSizeDelta({360.0f, 130.0f});
    end.AddComponent<engine::Image>().SetColor({1.0f, 0.945f, 0.784f, 1.0f});
    auto& button = end.AddComponent<engine::Button>();
    button.onClick().AddListener([] {
        if (MenuManager* manager = MenuManager::I()) manager->OnPushEnd();
    });
    menu.m_endButton = &button;

    GameObject& label = GameObject::Create("Label", &end.transform());
    label.SetLayer(uiLayer);
    engine::EnsureRectTransform(label).SetSizeDelta({360.0f, 130.0f});
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("RETRY");
    text.SetFontSize(52);
    text.SetAlignment(engine::Text::Alignment::MiddleCenter);
    text.SetColor({0.1f, 0.07f, 0.19f, 1.0f});
    text.SetRaycastTarget(false);

    menu.ShowEndButtons(false);
    return menu;
}

}  // namespace vellomir
