#pragma once
// LocalizedLabel: keeps the text on its object in the player's language. It asks its source for the
// text whenever the saved language differs from the one it last showed, so a new choice of language
// reaches every label on screen by the next frame, and a label shown again later at once.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace vellomir::ui {

class LocalizedLabel : public engine::Component {
public:
    // The text for a language index.
    using Source = std::function<std::string(int language)>;

    void SetSource(Source source);
    // Shows the current language's text now, whatever was shown.
    void Refresh();

protected:
    void OnEnable() override { RefreshIfChanged(); }
    void Update() override { RefreshIfChanged(); }

private:
    void RefreshIfChanged();

    Source m_source;
    int m_language = -1;
    bool m_isShown = false;
};

// Gives text a LocalizedLabel reading key (a Production text) and shows it now.
engine::Text& Localize(engine::Text& text, std::string_view (*key)(int));
engine::Text& Localize(engine::Text& text, LocalizedLabel::Source source);

}  // namespace vellomir::ui
