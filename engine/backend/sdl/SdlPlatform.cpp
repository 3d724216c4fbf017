#include "engine/backend/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool SdlPlatform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Platform: cannot open " + url + ": " + SDL_GetError());
    return false;
}

void SdlPlatform::ShowTwoChoiceDialog(const std::string& title, const std::string& message, const std::string& yesLabel,
                                      const std::string& noLabel, std::function<void(bool)> answered) {
    if (dialogAnswer) return answered(*dialogAnswer);
    if (dialogScript) return answered(dialogScript());
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, noLabel.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yesLabel.c_str()},
    };
    SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window, title.c_str(), message.c_str(), 2, buttons, nullptr};
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        Log::Warning("Dialog \"" + title + "\" cannot be shown (" + SDL_GetError() + "); pass --consent accept|refuse");
        return;
    }
    // Closing the box without a choice counts as the second choice, as the escape key does.
    answered(pressed == 1);
}

std::string SdlPlatform::ClipboardText() {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void SdlPlatform::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace engine
