#pragma once
// ShareSheet: the desktop's stand-in for the phone's share chooser, a small sheet drawn like the
// game's panels. It shows the post's picture and text and offers to keep the picture in the
// player's pictures folder under a dated name, to copy the text with its links, and to open that
// folder. Saving the picture or copying the text reports success to the share (once); a folder
// that is missing or cannot be written is answered on the sheet, and the picture stays where it is.
// While it lives it is the local share service's presenter.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/base/Singleton.h"
#include "game/services/SNSCoopManager.h"

namespace vellomir {

class ShareSheet : public Singleton<ShareSheet> {
public:
    // Builds the sheet on its own canvas, above the menus (hidden).
    static ShareSheet& Build(engine::Transform* parent);

    void Present(SNSCoopManager::Post post, std::function<void()> onSuccess);
    bool isShown() const { return m_sheet && m_sheet->activeSelf(); }
    const SNSCoopManager::Post& post() const { return m_post; }
    // The text that copying puts on the clipboard: the post's text, and its link when the text lacks it.
    std::string CopiedText() const;

    void OnPushSave();
    void OnPushCopy();
    void OnPushOpen();
    void OnPushClose();

    engine::Ref<engine::GameObject> m_sheet;
    engine::Ref<engine::RawImage> m_thumbnail;
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Text> m_status;
    engine::Ref<engine::Button> m_saveButton;
    engine::Ref<engine::Button> m_copyButton;
    engine::Ref<engine::Button> m_openButton;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Succeed();
    void SetStatus(const std::string& message);

    SNSCoopManager::Post m_post;
    std::function<void()> m_onSuccess;
    std::filesystem::path m_folder;  // where the last picture went, or where it would go
};

}  // namespace vellomir
