#pragma once
// UISNSHelper: the share screen's view. Two modes: the simple one shows the player's best records
// over the stage with a back, a mode and a share button; the picture one lets the player compose
// the stage (the ghosts moving or not, the light's mood, the camera) and take a picture, which a
// confirmation group shows before it is shared. The date of the game shown lies outside both groups,
// so it is part of every picture.
#include <chrono>
#include <ctime>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/base/ScreenShape.h"

namespace vellomir {

class UISNSHelper : public engine::Component {
public:
    enum class Mode { Simple = 0, Picture = 1 };

    // The back button's local positions on the title and on the stage.
    static constexpr glm::vec3 BackButtonTitle{-250.0f, -420.0f, 0.0f};
    static constexpr glm::vec3 BackButtonStage{-250.0f, -500.0f, 0.0f};
    // The largest size the confirmation shows the picture at (virtual units).
    static constexpr glm::vec2 CONFIRM_PICTURE_SIZE{460.0f, 800.0f};

    // The date and time as "2019/03/05 04:06:07" (local time).
    void SetTime(std::chrono::system_clock::time_point endTime);
    void SetTime(const std::tm& local);
    // The seven records in plain decimal.
    void SetupSimple(int enemy, int combo, int bonus, int score, int damage, int laser, int wide);
    void ChangeMode();
    void SetPlayAndStop(bool isPlay);
    void SetCamra(bool isCamera, bool isChange);
    // Says over the camera button that the system has no camera.
    void ShowNoCamera(bool isShow);
    // Hiding keeps the record panel (it belongs in the picture) and leaves the simple group as it was.
    void ShowMainRoot(bool isShow);
    void ShowConfirm(bool isShow, std::shared_ptr<engine::Texture> tex);
    // The mode buttons on the stage; none on the title (where the back button sits higher).
    void ShowChangeButton(bool isShow);
    Mode mode() const { return m_mode; }

    // --- Set in the scene, in this order ---
    engine::Ref<engine::GameObject> m_simpleRoot;
    engine::Ref<engine::GameObject> m_simpleScoreRoot;
    engine::Ref<engine::GameObject> m_simpleButtonRoot;
    engine::Ref<engine::Text> m_enemy;
    engine::Ref<engine::Text> m_combo;
    engine::Ref<engine::Text> m_bonus;
    engine::Ref<engine::Text> m_score;
    engine::Ref<engine::Text> m_damage;
    engine::Ref<engine::Text> m_laser;
    engine::Ref<engine::Text> m_wide;
    engine::Ref<engine::GameObject> m_pictureRoot;
    engine::Ref<engine::Image> m_play;
    engine::Ref<engine::Image> m_stop;
    engine::Ref<engine::Image> m_camera;
    engine::Ref<engine::Image> m_cameraStop;
    engine::Ref<engine::Image> m_cameraChange;
    engine::Ref<engine::Text> m_noCamera;  // over the camera button when the system has no camera
    engine::Ref<engine::GameObject> m_confirmRoot;
    engine::Ref<engine::RawImage> m_picture;
    engine::Ref<engine::Text> m_screenTimeText;
    engine::Ref<engine::Button> m_backButton;
    engine::Ref<engine::Button> m_changeButton;
    engine::Ref<engine::Button> m_shareButton;
    engine::Ref<engine::Image> m_backImage;
    engine::Ref<engine::Image> m_shareImage;
    // The picture mode's own way back and to the simple mode.
    engine::Ref<engine::Button> m_pictureBackButton;
    engine::Ref<engine::Button> m_pictureChangeButton;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowMode();
    // Places the date for the screen's shape (again after a resize).
    void FitScreen();

    Mode m_mode = Mode::Simple;
    float m_timeY = 0.0f;  // the date's height as built, for the 9:16 layout
    ScreenShapeWatch m_screenShape;
};

}  // namespace vellomir
