#pragma once
// Text: a string in its rectangle: size (canvas units), colour, alignment, line breaks ("\n" and,
// when wrapping, at spaces and between wide characters), line spacing. Glyphs come from the
// installed TextRasterizer at the canvas's pixel scale, so text stays sharp on any screen.
// Each line is one quad (two upper corners first) that mesh effects may copy or recolour.
//
//   auto& label = obj.AddComponent<Text>();
//   label.SetText("100%"); label.SetFontSize(40); label.SetAlignment(Text::Alignment::MiddleCenter);
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextRasterizer.h"

namespace engine {

class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft = 0, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight,
    };

    const std::string& text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size; }
    // A font family for fontconfig; empty: the default font.
    const std::string& font() const { return m_font; }
    void SetFont(std::string family) { m_font = std::move(family); }
    Alignment alignment() const { return m_alignment; }
    void SetAlignment(Alignment alignment) { m_alignment = alignment; }
    bool wrap() const { return m_wrap; }
    // Wrapping breaks lines at the rectangle's width; without it only "\n" breaks.
    void SetWrap(bool wrap) { m_wrap = wrap; }
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing) { m_lineSpacing = spacing; }

    // The lines as laid out in the current rectangle.
    std::vector<std::string> Lines();
    // The size the text needs unwrapped, in canvas units.
    glm::vec2 preferredSize();
    // Pixels per canvas unit where the text is drawn (the canvas's scale factor).
    float PixelScale() const;
    FontRequest Font() const;

    std::string m_text;
    int m_fontSize = 14;
    std::string m_font;
    Alignment m_alignment = Alignment::UpperLeft;
    bool m_wrap = true;
    float m_lineSpacing = 1.0f;

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    struct Layout {
        std::string text;
        FontRequest font;
        float limit = -1.0f;
        std::vector<std::string> lines;
    };
    const std::vector<std::string>& LaidOutLines();
    Layout m_layout;
};

// Breaks text into lines no wider than limit pixels (limit < 0: only at "\n").
std::vector<std::string> WrapText(TextRasterizer& rasterizer, const FontRequest& font, const std::string& text, float limit);

}  // namespace engine
