/*
 * Shows averaged frame timings as a line of text on a dark box in the area's lower left corner.
 * The text is rasterized only now and then and kept in between, so the display costs little and
 * stays readable; the box and text are drawn on each call while shown.
 */
#include "engine/backend/sdl/FrameStatsOverlay.h"

#include <algorithm>
#include <cstdio>

#include "engine/runtime/Runtime.h"
#include "engine/ui/TextRasterizer.h"

namespace engine {
namespace {

constexpr int REFRESH_FRAMES = 15;

}  // namespace

std::string FrameStatsOverlay::Line(double workMs, double fps, double updateMs, double drawMs, double presentMs) {
    char text[128];
    // snprintf cuts the text at the buffer's size, so extreme values shorten the line rather than
    // overrun it.
    std::snprintf(text, sizeof text, "%.1f ms  %.0f fps  (update %.1f  draw %.1f  present %.1f)", workMs, fps, updateMs, drawMs,
                  presentMs);
    return text;
}

void FrameStatsOverlay::Draw(SDL_Renderer* renderer, TextureCache& textures, const SDL_Rect& area) {
    if (!m_shown || !Runtime::HasCurrent()) return;
    // After a refresh the counter is 15, so the next 15 draws reuse the line and the sixteenth
    // renews it. The stats are in seconds: 0.0042 shows as 4.2 ms.
    if (m_framesToRefresh-- <= 0 || !m_line) {
        const FrameStats& stats = Runtime::Current().frameStats();
        FrameTiming mean = stats.RecentAverage();
        int pixels = std::max(12, area.h / 70);
        m_line = TextRasterizer::Current().Rasterize(
            {"", pixels}, Line(mean.work() * 1000.0, stats.RecentFramesPerSecond(), mean.update * 1000.0, mean.draw * 1000.0,
                               mean.present * 1000.0));
        m_framesToRefresh = REFRESH_FRAMES;
    }
    SDL_Texture* text = textures.Get(*m_line);
    if (!text) return;
    int margin = std::max(2, area.h / 200);
    // Three margins are one below the box and one on each side of the text. At height 1080 the
    // margin is 5.
    SDL_Rect box{area.x + margin, area.y + area.h - m_line->height() - 3 * margin, m_line->width() + 2 * margin,
                 m_line->height() + 2 * margin};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 170);
    SDL_RenderFillRect(renderer, &box);
    SDL_Rect line{box.x + margin, box.y + margin, m_line->width(), m_line->height()};
    SDL_SetTextureBlendMode(text, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(text, 255, 240, 160);
    SDL_RenderCopy(renderer, text, nullptr, &line);
    // The colour tint stays with the texture, so it is set back to neutral for the next use.
    SDL_SetTextureColorMod(text, 255, 255, 255);
}

}  // namespace engine
