#pragma once
// App: the root of the application object, the one object that survives every scene change.
// It fixes the frame rate and the virtual layout, and its start routine brings the game up: sounds,
// tables, the save record, the optional online sign-in and the tutorial, then raises ready(),
// for which every scene controller waits.
#include "engine/routine/Routine.h"
#include "engine/render/Camera.h"
#include "game/base/Singleton.h"

namespace vellomir {

class App : public Singleton<App> {
public:
    static constexpr float VIRTUAL_WIDTH = 720.0f;
    static constexpr float VIRTUAL_HEIGHT = 1280.0f;
    static constexpr int FRAME_RATE = 60;
    // Shown when the online sign-in at start has synchronised the save.
    static constexpr const char* SYNC_MESSAGE = "サーバーと\n同期しました。";
    // The folder of the JSON templates, checked whole at start.
    static constexpr const char* TEMPLATE_FOLDER = "Prefabs";

    // The application has finished starting (set once, never cleared).
    bool ready() const { return m_ready; }
    // Hands the scene's camera to every canvas of the application object.
    void SetSystemCamera(engine::Camera* camera);

protected:
    void Initialize() override;
    void Start() override;

private:
    engine::Routine StartUp();
    static void RegisterSounds();
    static void CheckTemplateFiles();
    void SetReady();

    bool m_ready = false;
};

}  // namespace vellomir
