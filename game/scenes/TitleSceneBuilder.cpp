#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/TitleScene.h"
#include "game/scenes/SceneAssembly.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/Widgets.h"

namespace vellomir {
namespace {

engine::RawImage& MakePicture(const std::string& name, engine::Transform& parent, const std::string& path) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.SetLayer(parent.gameObject().layer());
    auto& picture = object.AddComponent<engine::RawImage>();
    picture.SetTexture(engine::Resources::Load<engine::Texture>(path));
    picture.SetRaycastTarget(false);
    return picture;
}

}  // namespace

// The backdrop, the game's name (its logo) and a start control, until the title menu joins.
void BuildTitleScene() {
    TitleScene& controller = MakeController<TitleScene>("Title");
    engine::Canvas& canvas = MakeCanvas("TitleCanvas", nullptr, 0);
    canvas.SetWorldCamera(controller.m_systemCamera.Get());

    MakePicture("Background", canvas.transform(), "Textures/Title/Background").rectTransform().Stretch();
    engine::RectTransform& logo = MakePicture("Logo", canvas.transform(), "Textures/Title/Logo").rectTransform();
    logo.SetSizeDelta({640.0f, 240.0f});
    logo.SetAnchoredPosition({0.0f, 240.0f});

    engine::Ref<TitleScene> title(controller);
    MakePictureButton("StartButton", canvas.transform(), {"StageMain", "start"}, {360.0f, 128.0f}, {0.0f, -320.0f},
                      [title] {
                          if (title) title->OnPushStart();
                      });
}

}  // namespace vellomir
