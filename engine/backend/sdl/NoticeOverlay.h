#pragma once
// NoticeOverlay: a short line of the window's own (not the game's), such as where a saved recording
// went, drawn over the bottom of the game area for a few seconds. Only on screen: captures and
// screenshots leave it out.
#include <cstdint>
#include <string>

#include <SDL.h>

namespace engine {

class TextRasterizer;
class TextureCache;

class NoticeOverlay {
public:
    static constexpr std::uint64_t SHOW_MILLISECONDS = 6000;

    void Show(std::string text);
    // Draws the notice while it lasts; the text shrinks to fit the area's width.
    void Draw(SDL_Renderer* renderer, TextureCache& textures, TextRasterizer& text, const SDL_Rect& area);

private:
    std::string m_text;
    std::uint64_t m_until = 0;
};

}  // namespace engine
