/*
 * Blends between two neighbouring entries of a colour table and paints the result on the object's
 * text and image each update. Two indices mark the current pair and m_time how far the blend has
 * come; the flashing setting stretches the step and pales the colour.
 */
#include "game/ui_anim/ColorAnimRainbow.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui_anim/ReduceFlashing.h"

namespace vellomir {

void ColorAnimRainbow::Start() {
    m_text = gameObject().GetComponent<engine::Text>();
    m_image = gameObject().GetComponent<engine::Image>();
    m_idx1 = 0;
    m_idx2 = 1;
    m_time = 0.0f;
}

float ColorAnimRainbow::StepTime(bool gentle) const { return gentle ? m_totalTime * GENTLE_SLOWDOWN : m_totalTime; }

engine::Color ColorAnimRainbow::CurrentColor() const { return ColorAt(REDUCE_FLASHING.Get()); }

engine::Color ColorAnimRainbow::ColorAt(bool gentle) const {
    // Halfway from red (1, 0, 0) to orange (1, 0.5, 0) this gives (1, 0.25, 0).
    engine::Color color = glm::mix(ColorTable[m_idx1], ColorTable[m_idx2], m_time / StepTime(gentle));
    if (gentle) color = glm::vec4(glm::mix(glm::vec3(color), glm::vec3(1.0f), GENTLE_PASTEL), color.a);
    return color;
}

void ColorAnimRainbow::Update() {
    const bool gentle = REDUCE_FLASHING.Get();  // once: a bonus cycles a rainbow on every ghost's number
    m_time += engine::Time::deltaTime();
    if (m_time >= StepTime(gentle)) {
        const int count = static_cast<int>(ColorTable.size());
        // The indices wrap separately: the pair 4, 5 becomes 5, 0, which leads magenta back to
        // red.
        m_idx1 = (m_idx1 + 1) % count;
        m_idx2 = (m_idx2 + 1) % count;
        m_time = 0.0f;
    }
    const engine::Color color = ColorAt(gentle);
    if (engine::Text* text = m_text.Get()) Paint(*text, color);
    if (engine::Image* image = m_image.Get()) Paint(*image, color);
}

void ColorAnimRainbow::Paint(engine::Graphic& graphic, engine::Color color) const {
    // The table's colours are all opaque, so without this a faded graphic would turn solid.
    if (m_isNotAlpha) color.a = graphic.color().a;
    graphic.SetColor(color);
}

}  // namespace vellomir
