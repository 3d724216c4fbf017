#pragma once
// ColorAnimRainbow: while enabled, the text and the image on its object cycle red, orange, yellow,
// green, cyan, magenta and back, one step per m_totalTime seconds. m_isNotAlpha keeps each graphic's
// own alpha. StartRainbow and EndRainbow switch the cycler on and off (bonus time).
#include <array>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vellomir {

class ColorAnimRainbow : public engine::Component {
public:
    static inline const std::array<engine::Color, 6> ColorTable{{
        {1.0f, 0.0f, 0.0f, 1.0f},
        {1.0f, 0.5f, 0.0f, 1.0f},
        {1.0f, 1.0f, 0.0f, 1.0f},
        {0.0f, 1.0f, 0.0f, 1.0f},
        {0.0f, 1.0f, 1.0f, 1.0f},
        {1.0f, 0.0f, 1.0f, 1.0f},
    }};

    void StartRainbow() { SetEnabled(true); }
    void EndRainbow() { SetEnabled(false); }
    // The colour the cycle shows now.
    engine::Color CurrentColor() const;

    float m_totalTime = 1.0f;
    bool m_isNotAlpha = false;
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Image> m_image;
    int m_idx1 = 0;
    int m_idx2 = 1;
    float m_time = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void Paint(engine::Graphic& graphic, engine::Color color) const;
    // Seconds from one colour of the table to the next (longer when the player reduces flashing).
    float StepTime(bool gentle) const;
    engine::Color ColorAt(bool gentle) const;
};

}  // namespace vellomir
