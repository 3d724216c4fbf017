#pragma once
// Piece: how the game makes its UI. A piece is one object under a parent, on the UI layer, placed
// by named calls (no two of its vectors can trade places) and made by one finishing call that
// gives it what it shows. Units are the virtual 720 x 1280 screen's, from the parent's centre, y up.
//
//   engine::Text& gold = ui::Piece(canvas, "Gold").At({0.0f, -60.0f}).Size({400.0f, 60.0f}).Text("0 G", 44, GOLD);
//   ui::Piece(panel, "Close").At({0.0f, -120.0f}).Size({200.0f, 80.0f}).Atlas(FRAME).ClickSound().Button(onClose);
//
// Only what is named is set: an unnamed size keeps the engine's default rectangle; the position is
// always set (the centre unless named), after the anchors and the pivot. Pieces catch no touches
// unless they are buttons or are told to (CatchesTouches).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace vellomir::ui {

// A picture of an atlas as it appears on screen: atlas file name and sprite name, taken when the
// image starts (the atlas may load later than the scene is built).
struct AtlasPicture {
    std::string fileName;
    std::string spriteName;
};

class Piece {
public:
    Piece(engine::Transform& parent, std::string name) : Piece(&parent, std::move(name)) {}
    // parent none: a scene root.
    Piece(engine::Transform* parent, std::string name) : m_parent(parent), m_name(std::move(name)) {}

    // --- Where it lies ---
    Piece& At(glm::vec2 position);
    Piece& Size(glm::vec2 size);
    // Stretched over its parent; a Size after it is the difference to the parent's size.
    Piece& Fill();
    // Anchors in the parent's rectangle (fractions, (0,0) bottom-left): each corner by its name, or one point for both.
    Piece& AnchorMin(glm::vec2 anchor);
    Piece& AnchorMax(glm::vec2 anchor);
    Piece& Anchor(glm::vec2 anchor);
    Piece& Pivot(glm::vec2 pivot);

    // --- What it shows and takes ---
    // The image's picture; sliced when the picture has a border. None keeps the plain colour.
    Piece& Sprite(std::shared_ptr<engine::Sprite> sprite);
    Piece& Atlas(AtlasPicture picture);
    Piece& CatchesTouches();
    // A button piece plays the click sound (ButtonSound) after its handler.
    Piece& ClickSound();

    // --- Finishing calls: each makes the object ---
    engine::RectTransform& Rect() const;
    engine::Image& Image(engine::Color color = engine::colors::WHITE) const;
    engine::RawImage& RawImage(std::shared_ptr<engine::Texture> texture, engine::Color color = engine::colors::WHITE) const;
    engine::Text& Text(std::string value, int fontSize, engine::Color color = engine::colors::WHITE,
                       engine::Text::Alignment alignment = engine::Text::Alignment::MiddleCenter) const;
    // An image that takes touches and calls onClick on each press (none: a button with no handler yet).
    engine::Button& Button(std::function<void()> onClick, engine::Color color = engine::colors::WHITE) const;
    // A screen canvas laying out the virtual screen, expanded to the screen's shape (the whole 720 x
    // 1280 in sight, more along the longer side), drawn at sortingOrder.
    engine::Canvas& Canvas(int sortingOrder, engine::Canvas::RenderMode mode = engine::Canvas::RenderMode::ScreenSpaceOverlay) const;

    // The size named, if any (widgets size their labels by it).
    std::optional<glm::vec2> size() const { return m_size; }

private:
    engine::Graphic& Finish(engine::Graphic& graphic, engine::Color color) const;

    engine::Transform* m_parent;
    std::string m_name;
    glm::vec2 m_position{0.0f};
    std::optional<glm::vec2> m_size;
    std::optional<glm::vec2> m_anchorMin;
    std::optional<glm::vec2> m_anchorMax;
    std::optional<glm::vec2> m_pivot;
    bool m_isFill = false;
    std::optional<std::shared_ptr<engine::Sprite>> m_sprite;
    std::optional<AtlasPicture> m_atlas;
    bool m_isTouchable = false;
    bool m_isClickSound = false;
};

}  // namespace vellomir::ui
