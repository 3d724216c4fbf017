#pragma once
// SaveNotice: a short line at the top of the screen while progress cannot reach the disk (a
// read-only settings file, a full disk), so the player knows before losing a session's progress.
// Play goes on with the progress in memory; the line goes away once a save succeeds again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace vellomir {

class SaveNotice : public engine::Component {
public:
    static constexpr const char* PREFIX = "progress cannot be saved: ";

    void Update() override;

    // The notice's own canvas and its text, set by the application template.
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::Text> m_text;

private:
    std::string m_shown;
};

}  // namespace vellomir
