#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/base/UiScale.h"
#include "game/scenes/TitleScene.h"
#include "game/scenes/SceneAssembly.h"
#include "game/scenes/SceneBuilders.h"
#include "game/ui_kit/UiPiece.h"

namespace vellomir {
namespace {

std::shared_ptr<engine::Texture> Picture(const std::string& path) { return engine::Resources::Load<engine::Texture>(path); }

}  // namespace

// The backdrop, the game's name (its logo) and a start control, until the title menu joins.
void BuildTitleScene() {
    TitleScene& controller = MakeController<TitleScene>("Title");
    engine::Canvas& canvas = ui::Piece(nullptr, "TitleCanvas").Canvas(0, engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(controller.m_systemCamera.Get());

    ui::Piece(canvas.transform(), "Background").Fill().RawImage(Picture("Textures/Title/Background"));
    ui::Piece(canvas.transform(), "Logo").At({0.0f, 240.0f}).Size({640.0f, 240.0f}).RawImage(Picture("Textures/Title/Logo"));

    engine::Ref<TitleScene> title(controller);
    auto onPushStart = [title] {
        if (title) title->OnPushStart();
    };
    engine::Button& start = ui::Piece(canvas.transform(), "StartButton")
                                .At({0.0f, -320.0f})
                                .Size({360.0f, 128.0f})
                                .Atlas({"StageMain", "start"})
                                .ClickSound()
                                .Button(onPushStart);
    start.AnswerCommand(engine::Command::Submit);
    ApplyUiScale(start.transform());
}

}  // namespace vellomir
