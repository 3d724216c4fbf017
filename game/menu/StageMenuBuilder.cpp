#include "game/menu/StageMenuBuilder.h"

#include "game/base/UiScale.h"
#include "game/menu/MenuManager.h"
#include "game/ui_kit/UiPiece.h"
#include "game/services/Production.h"

namespace vellomir {

MenuUIManager& BuildStageMenu(engine::Transform* parent) {
    engine::GameObject& root = ui::Piece(parent, "Menu").Canvas(20).gameObject();
    root.AddComponent<MenuManager>();
    auto& menu = root.AddComponent<MenuUIManager>();

    engine::RectTransform& panel = ui::Piece(root.transform(), "EndButtons").At({0.0f, -330.0f}).Rect();
    menu.m_endButtonRoot = &panel.gameObject();

    constexpr glm::vec2 END_BUTTON{360.0f, 130.0f};
    auto onPushEnd = [] {
        if (MenuManager* manager = MenuManager::I()) manager->OnPushEnd();
    };
    engine::Button& button =
        ui::Piece(panel.transform(), "EndButton").Size(END_BUTTON).Button(onPushEnd, {1.0f, 0.945f, 0.784f, 1.0f});
    button.AnswerCommand(engine::Command::Submit);
    ApplyUiScale(button.transform());
    menu.m_endButton = &button;
    ui::Piece(button.transform(), "Label")
        .Size(END_BUTTON)
        .Text(std::string(Production::LABEL_RETRY()), 52, {0.1f, 0.07f, 0.19f, 1.0f});

    menu.ShowEndButtons(false);
    return menu;
}

}  // namespace vellomir
