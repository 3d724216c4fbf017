#pragma once
// BotDressChoice: how the bot spends its stars between runs, as a person would. After a result it
// opens the dress panel when the stars it last saw there should by now reach the next locked dress;
// in the panel it turns to the page of the cheapest locked dress its stars reach, presses it (which
// buys and wears it) and closes the panel. It reads only what the panel shows (the star count, the
// locks and their prices) and says which button to press; the bot's finger presses it.
#include <optional>

#include <glm/glm.hpp>

#include "game/bot/ScreenReading.h"

namespace vellomir {

class BotDressChoice {
public:
    // Every frame the bot reads the screen: counts the runs played (each ends in a result).
    void Watch(const StageView& view);
    // The screen point of the button to press next for the dresses; none when they ask for nothing.
    std::optional<glm::vec2> Next(const StageView& view);

private:
    std::optional<glm::vec2> InPanel();

    int m_resultsToWait = 0;  // results to see before the stars may reach the next dress
    bool m_wasRun = false;
    std::optional<int> m_visitStars;  // the stars shown when this visit of the panel began
};

}  // namespace vellomir
