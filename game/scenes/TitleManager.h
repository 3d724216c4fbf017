#pragma once
// TitleManager: the title screen's controller. A tap on the title starts the game with the title's
// own sound; the menu button opens the end buttons over the title, whose panels (shop, dresses,
// settings, collection, sharing) are the stage's own; the dress preview shows the worn dress's light
// over a backdrop. On a first start the language chooser opens over the title.
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Lights.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/base/ScreenShape.h"
#include "game/base/Singleton.h"

namespace vellomir {

class TitleManager : public Singleton<TitleManager> {
public:
    static constexpr glm::vec3 LightDressPos{0.0f, 425.0f, -300.0f};
    static constexpr glm::vec3 LightSNSPos{0.0f, -425.0f, -300.0f};

    // How much wider than 9:16 the screen is: (1280 / 720) / (height / width); below 1 on taller screens.
    static float AspectScale(glm::vec2 screen) { return (1280.0f / 720.0f) / (screen.y / screen.x); }

    void OnPushTitle();
    void OnPushMenu();
    void OnPushBack();
    void OnPushOnlineSave() {}
    void ShowAuth(bool) {}

    // The dress preview: shown over the backdrop in place of the title (for the share view lower).
    void ShowDressBg(bool isShow, bool isSNS);
    bool IsMenuShown() const;

    // --- Set in the scene ---
    engine::Ref<engine::Text> m_version;
    engine::Ref<engine::Text> m_copyRight;
    engine::Ref<engine::Button> m_setting;
    engine::Ref<engine::GameObject> m_menu;
    engine::Ref<engine::GameObject> m_dress3D;
    engine::Ref<engine::SpotLight> m_dressLight;
    engine::Ref<engine::Image> m_menuBg;
    engine::Ref<engine::GameObject> m_3dBg;
    engine::Ref<engine::GameObject> m_mainRoot;
    engine::Ref<engine::RawImage> m_background;  // the title's picture, sized to cover the screen
    engine::Ref<engine::GameObject> m_Language;

protected:
    void Start() override;
    void Update() override;

private:
    void RegisterMenuCallbacks();
    // Places the edges and sizes the backdrop and the picture for the screen's shape (again after a resize).
    void FitScreen();

    // The edges' x as built, for the 9:16 layout: each fit scales them from there.
    float m_settingX = 0.0f, m_versionX = 0.0f, m_copyRightX = 0.0f;
    ScreenShapeWatch m_screenShape;
};

}  // namespace vellomir
