// The background's camera mode: the camera button steps normal, camera 0, camera 1, normal; with no
// camera it stays on the background and says why; a camera's pictures reach the camera quad; the
// share screen's camera button drives it and closing the screen leaves it.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/CameraSource.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MenuUIManager.h"
#include "game/menu/StageSNSManager.h"
#include "game/services/Production.h"
#include "game/stage/StageBgManager.h"
#include "tests/game/stage/StageFixture.h"

namespace stage_test {
namespace {

// Cameras in a test: each started stream hands out the pictures queued in `frames`.
class FakeCameras final : public engine::CameraSource {
public:
    // The arguments of one Start call, kept so that a test can check which camera was asked for
    // and how.
    struct Started {
        int index;
        glm::ivec2 size;
        int fps;
    };
    // Counts itself in the owner while it exists, so the owner's count shows whether the game has
    // let go of a stream. It keeps a reference, so the cameras must outlive it.
    class Stream final : public engine::CameraStream {
    public:
        explicit Stream(FakeCameras& owner) : m_owner(owner) { ++m_owner.running; }
        ~Stream() override { --m_owner.running; }
        // Hands out one queued picture per call, oldest first. An empty queue returns false, which
        // stands for a camera with nothing new, not for a failure.
        bool ReadFrame(engine::CameraFrame& frame) override {
            if (m_owner.frames.empty()) return false;
            frame = m_owner.frames.front();
            m_owner.frames.erase(m_owner.frames.begin());
            return true;
        }

    private:
        FakeCameras& m_owner;
    };

    std::vector<engine::CameraDevice> Devices() override { return devices; }
    std::unique_ptr<engine::CameraStream> Start(int index, glm::ivec2 size, int fps) override {
        started.push_back({index, size, fps});
        return std::make_unique<Stream>(*this);
    }

    std::vector<engine::CameraDevice> devices;
    std::vector<Started> started;
    std::vector<engine::CameraFrame> frames;
    int running = 0;
};

// Puts the fake cameras under a fully started stage. Tests fill in the devices afterwards, which
// works because the game holds a pointer and the list is read on demand.
class BgCamera : public StageFixture {
protected:
    void SetUp() override {
        // The base launches the game twice, so the cameras are attached only to the launch that
        // the test uses.
        StageFixture::SetUp();
        m_game.backend().headlessPlatform().cameras = &m_cameras;
    }
    // The cameras belong to this class and are destroyed before the base's game, so the pointer is
    // cleared while both still exist.
    void TearDown() override { m_game.backend().headlessPlatform().cameras = nullptr; }

    static vellomir::StageBgManager& Bg() { return *vellomir::StageBgManager::I(); }
    static bool NormalShows() { return Bg().m_normalBg->gameObject().activeSelf(); }
    static bool CameraShows() { return Bg().m_arBg->gameObject().activeSelf(); }

    // A run to its end buttons, then the share screen.
    void OpenShare() {
        // The share button belongs to the end buttons, so a run has to be finished first; its
        // score does not matter here.
        FinishRun(0);
        vellomir::MenuManager::I()->OnPushShare();
        m_game.Frames(2);
        vellomir::StageSNSManager::I()->OnPushChange();  // the picture mode, where the camera button is
        m_game.Frames(1);
    }
    static vellomir::UISNSHelper& View() { return *vellomir::MenuUIManager::I()->m_snsHelper.Get(); }
    // Looks at the whole parent chain, so a part that is switched on inside a hidden panel counts
    // as not shown. An unset reference also gives false.
    template <class T>
    static bool Shown(const engine::Ref<T>& part) { return part && part->gameObject().activeInHierarchy(); }

    FakeCameras m_cameras;
};

TEST_F(BgCamera, TheButtonStepsThroughEveryCameraAndBackToTheBackground) {
    m_cameras.devices = {{"Front cam", true}, {"Rear cam", false}};
    // What one press must lead to. An index of -1 is the normal background, and a started index of
    // -1 means the start checks are skipped.
    struct Step {
        int webComIdx;
        bool isCamera;  // the button still has somewhere to go
        int startedIndex;
    };
    // With two cameras the index goes from -1 to 0, 1, -1 and 0 again. Only at 1, the last camera,
    // does the button have no further camera to offer.
    const Step steps[] = {{0, true, 0}, {1, false, 1}, {-1, true, -1}, {0, true, 0}};
    ASSERT_TRUE(Bg().IsCamera());
    for (const Step& step : steps) {
        SCOPED_TRACE("to " + std::to_string(step.webComIdx));
        // Remembered so that a step onto a camera is seen to start exactly one stream, not
        // several.
        const std::size_t startedBefore = m_cameras.started.size();
        Bg().ChangeWebCam();
        EXPECT_EQ(Bg().webComIdx(), step.webComIdx);
        EXPECT_EQ(Bg().IsUseCamera(), step.webComIdx >= 0);
        EXPECT_EQ(Bg().IsCamera(), step.isCamera);
        EXPECT_EQ(NormalShows(), step.webComIdx < 0);
        EXPECT_EQ(CameraShows(), step.webComIdx >= 0);
        EXPECT_EQ(m_cameras.running, step.webComIdx >= 0 ? 1 : 0);  // the old camera stopped first
        if (step.startedIndex >= 0) {
            // An assertion, because the lines below read the last entry of the list.
            ASSERT_EQ(m_cameras.started.size(), startedBefore + 1);
            EXPECT_EQ(m_cameras.started.back().index, step.startedIndex);
            EXPECT_EQ(m_cameras.started.back().size, glm::ivec2(1920, 1080));
            EXPECT_EQ(m_cameras.started.back().fps, 30);
        }
    }
    // The steps ended on camera 0, so there is a running stream for this call to stop.
    Bg().SetARMode(false);  // closing the share screen
    EXPECT_TRUE(NormalShows());
    EXPECT_EQ(m_cameras.running, 0);
}

TEST_F(BgCamera, WithNoCameraTheButtonKeepsTheBackgroundAndWarns) {
    engine::LogCapture log;
    // The press tries camera 0, finds no device and falls back to -1, which is why the warning
    // carries the number 0.
    Bg().ChangeWebCam();
    EXPECT_EQ(Bg().webComIdx(), -1);
    EXPECT_TRUE(NormalShows());
    EXPECT_FALSE(CameraShows());
    EXPECT_TRUE(m_cameras.started.empty());
    EXPECT_EQ(Bg().CameraCount(), 0);
    bool warned = false;
    // Level and text must match on the same line; other lines in the log do no harm.
    for (const auto& line : log.Lines()) warned |= line.level == engine::LogLevel::Warning && line.text == "WebCamError:0";
    EXPECT_TRUE(warned);
}

TEST_F(BgCamera, ACamerasPicturesReachTheCameraQuadMirroredForTheFrontCamera) {
    m_cameras.devices = {{"Front cam", true}};
    // Two pictures of 4 x 2 pixels, 32 bytes each, filled with different values so that the old
    // one can't pass for the new.
    const std::vector<std::uint8_t> first(4 * 2 * 4, 10), second(4 * 2 * 4, 200);
    // Only one picture is queued, so the second frame below finds the camera empty.
    m_cameras.frames = {{{4, 2}, first}};
    Bg().SetARMode(true);
    m_game.Frames(1);
    engine::QuadRenderer& quad = *Bg().m_arBg;
    // A shared pointer of its own lets the test check later that the material still uses this very
    // texture.
    const std::shared_ptr<engine::Texture> shown = quad.material().mainTexture;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->size(), glm::ivec2(4, 2));
    EXPECT_EQ(shown->pixels(), first);
    // Covers the 720 x 1280 background keeping its 2:1 shape, mirrored: 2560 x 1280.
    EXPECT_EQ(quad.transform().localScale(), glm::vec3(-2560.0f, 1280.0f, 1.0f));

    // The revision tells a replaced picture from an untouched one, even though the texture object
    // stays the same.
    const auto revision = shown->revision();
    m_game.Frames(1);  // no new picture: nothing changes
    EXPECT_EQ(shown->revision(), revision);
    m_cameras.frames = {{{4, 2}, second}};
    m_game.Frames(1);
    EXPECT_EQ(quad.material().mainTexture, shown);  // the same texture, its pixels replaced
    EXPECT_EQ(shown->pixels(), second);
    EXPECT_GT(shown->revision(), revision);

    Bg().SetARMode(false);
    EXPECT_FALSE(quad.material().mainTexture);
    EXPECT_EQ(m_cameras.running, 0);
}

TEST_F(BgCamera, AnIndexBeyondTheDevicesOnlyWarns) {
    m_cameras.devices = {{"Only cam", false}};
    engine::LogCapture log;
    auto* helper = Bg().m_arBg->gameObject().GetComponent<vellomir::WebCameraHelper>();
    ASSERT_TRUE(helper);
    // Calls the helper directly, because the camera button steps within the device list. With one
    // device only index 0 exists.
    helper->StartWebCamera(3);
    EXPECT_FALSE(helper->IsRunning());
    // The index is checked before the camera source is asked, so no start is recorded.
    EXPECT_TRUE(m_cameras.started.empty());
    bool warned = false;
    for (const auto& line : log.Lines()) warned |= line.level == engine::LogLevel::Warning && line.text == "WebCamError:3";
    EXPECT_TRUE(warned);
}

TEST_F(BgCamera, TheShareScreensCameraButtonStepsTheCamerasAndClosingLeavesThem) {
    // Set before the screen opens, so that the notice about a missing camera is judged with two
    // cameras present.
    m_cameras.devices = {{"Front cam", true}, {"Rear cam", false}};
    OpenShare();
    EXPECT_FALSE(Shown(View().m_noCamera));
    struct Press {
        int webComIdx;
        bool camera, change, stop;  // the button's picture
    };
    // Exactly one picture shows at a time: the camera on the normal background, the change sign
    // while another camera follows, and the stop sign on the last one.
    for (const Press& press : {Press{0, false, true, false}, Press{1, false, false, true}, Press{-1, true, false, false},
                               Press{0, false, true, false}}) {
        SCOPED_TRACE("to " + std::to_string(press.webComIdx));
        vellomir::StageSNSManager::I()->OnPushCamera();
        EXPECT_EQ(Bg().webComIdx(), press.webComIdx);
        EXPECT_EQ(Shown(View().m_camera), press.camera);
        EXPECT_EQ(Shown(View().m_cameraChange), press.change);
        EXPECT_EQ(Shown(View().m_cameraStop), press.stop);
    }
    // The fourth press left camera 0 running, so going back has something to stop.
    vellomir::StageSNSManager::I()->OnPushBack();
    EXPECT_EQ(Bg().webComIdx(), -1);
    EXPECT_TRUE(NormalShows());
    EXPECT_EQ(m_cameras.running, 0);
}

TEST_F(BgCamera, WithNoCameraTheShareScreenSaysSoAndTheButtonKeepsTheBackground) {
    OpenShare();
    EXPECT_TRUE(Shown(View().m_noCamera));
    // Compared with the helper's text for the current language, so the test does not depend on
    // which language the save holds.
    EXPECT_EQ(View().m_noCamera->text(), vellomir::WebCameraHelper::NO_CAMERA(vellomir::Production::Language()));
    // The press changes nothing: the button keeps its plain camera picture and the notice stays
    // up.
    vellomir::StageSNSManager::I()->OnPushCamera();
    EXPECT_EQ(Bg().webComIdx(), -1);
    EXPECT_TRUE(NormalShows());
    EXPECT_TRUE(Shown(View().m_camera));
    EXPECT_TRUE(Shown(View().m_noCamera));
}

}  // namespace
}  // namespace stage_test
