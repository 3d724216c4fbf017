#pragma once
// StageSNSManager: the share screen's controller. The scene hands it its callbacks (the light's
// mood, the ghosts' play and stop, the camera, the mode change and the close) and the share message;
// the screen's buttons land here. A picture is taken at the end of the frame in which the screen's
// buttons were hidden; the picture mode shows it for confirmation first, the simple mode shares at
// once. Every share goes to the share chooser.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "game/base/Singleton.h"
#include "game/menu/UISNSHelper.h"

namespace vellomir {

class StageSNSManager : public Singleton<StageSNSManager> {
public:
    using Callback = std::function<void()>;
    using FlagCallback = std::function<void(bool)>;

    void Setup(Callback onPushBack, Callback onPushLight, FlagCallback onPushPlay, Callback onPushCamera,
               FlagCallback onPushChange, bool isUseCamera);
    // The message to share; the ghosts count as stopped, the play and camera buttons start afresh.
    void SetMessage(std::string message);

    void OnPushPlay();
    void OnPushCamera();
    void OnPushLight();
    void OnPushBack();
    void OnPushChange();
    // The picture mode's shutter: takes the picture and shows it for confirmation.
    void OnPushShare();
    void OnPushShareOK();
    void OnPushShareBack();
    // The simple mode's share: takes the picture and shares it at once.
    void OnPushShareSimple();

    void SetIsUseCamera(bool isUseCamera) { m_isUseCamera = isUseCamera; }
    bool IsSimpleMode() const { return m_isSimpleMode; }
    const std::string& message() const { return m_message; }
    const std::shared_ptr<engine::Texture>& picture() const { return m_tex; }

protected:
    void OnDestroy() override { m_tex.reset(); }

private:
    // After a share was handed over: the event is counted, the screen comes back.
    void OnShared();
    void Share();

    Callback m_onPushBack;
    Callback m_onPushLight;
    FlagCallback m_onPushPlay;
    Callback m_onPushCamera;
    FlagCallback m_onPushChange;
    std::string m_message;
    bool m_isEnemyPlay = false;
    std::shared_ptr<engine::Texture> m_tex;
    bool m_isUseCamera = false;
    bool m_isSimpleMode = true;
};

}  // namespace vellomir
