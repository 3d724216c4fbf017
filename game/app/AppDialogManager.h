#pragma once
// AppDialogManager: the one-button message box above every scene.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/app/OverlayCanvas.h"
#include "game/base/Singleton.h"

namespace vellomir {

class AppDialogManager : public Singleton<AppDialogManager> {
public:
    // Opens the dialog with text (replacing the text of an open one).
    void Show(std::string text);
    // The dialog's button: closes it.
    void OnPushClose();
    bool IsShow() const { return IsOverlayShown(m_root); }

    // Set by the application template.
    engine::Ref<engine::Canvas> m_root;
    engine::Ref<engine::Text> m_text;
};

}  // namespace vellomir
