/*
 * Passes each platform request to SDL or a helper and turns failure into a plain result: an empty
 * list, an empty string, false or a logged warning, never an exception of its own.
 */
#include "engine/backend/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/backend/sdl/PictureFile.h"
#include "engine/backend/sdl/PngEncoder.h"
#include "engine/core/Log.h"
#if VELLOMIR_HAS_V4L2
#include "engine/backend/v4l2/V4l2Cameras.h"
#endif

namespace engine {

std::vector<std::string> SdlPlatform::PreferredLocales() {
    std::vector<std::string> tags;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return tags;  // the system does not say
    // The array ends at an entry without a language. A country is optional: "en" with "US" gives
    // "en_US", without one just "en".
    for (const SDL_Locale* locale = locales; locale->language; ++locale)
        tags.push_back(locale->country ? std::string(locale->language) + "_" + locale->country : locale->language);
    SDL_free(locales);
    return tags;
}

CameraSource* SdlPlatform::Cameras() {
#if VELLOMIR_HAS_V4L2
    if (!m_cameras) m_cameras = std::make_unique<V4l2Cameras>(DecodePicturePixels);
#endif
    // Null in a build without V4L2.
    return m_cameras.get();
}

bool SdlPlatform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Platform: cannot open " + url + ": " + SDL_GetError());
    return false;
}

std::string SdlPlatform::ClipboardText() {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    // SDL's buffer is the caller's to free, hence the copy first.
    SDL_free(text);
    return copy;
}

void SdlPlatform::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning(std::string("Platform: cannot set the clipboard: ") + SDL_GetError());
}

std::vector<std::uint8_t> SdlPlatform::EncodePng(const ScreenPicture& picture) {
    // Needs engine:: because the bare name would find this method.
    return engine::EncodePng(picture.rgba, picture.size.x, picture.size.y);
}

}  // namespace engine
