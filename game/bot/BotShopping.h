#pragma once
// BotShopping: the bot's spending between runs, as a player who comes back now and then spends: after
// a run it opens the shop once, buys the cheapest upgrade the gold it sees covers (one level a visit,
// so a long session climbs the levels run by run), then closes the shop. It reads the panel (the gold,
// each button's level and price) and names the button to tap; the finger is the bot's. While a lesson
// leads the shop (its close locked), it leaves the shop to the lesson.
#include <optional>

#include <glm/glm.hpp>

#include "game/bot/ScreenReading.h"

namespace vellomir {

class BotShopping {
public:
    // Every frame: a run under way makes the next result worth a visit.
    void Observe(const StageView& view);
    // Where to tap next for the shop (pixels, y from the bottom); none when the shop has nothing to do.
    std::optional<glm::vec2> Next(const StageView& view);

private:
    bool m_isVisited = false;  // the shop was open since the last run ended
    int m_levelsAtOpen = -1;   // the panel's levels added up when this visit began; -1 while it is closed
};

}  // namespace vellomir
