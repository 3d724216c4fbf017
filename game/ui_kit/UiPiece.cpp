/*
 * Turns a described UI piece into live objects. The naming calls only record values on the piece
 * and return it, so they chain in any order, and nothing exists until a finishing call runs. Rect,
 * or Canvas in its place, then creates the object on the UI layer, and the other finishing calls
 * add their component to what Rect made. Finishing calls leave the piece unchanged, so finishing
 * one piece twice makes two objects of the same name.
 */
#include "game/ui_kit/UiPiece.h"

#include "game/app/App.h"
#include "game/app/AtlasLoader.h"
#include "game/base/AppLayer.h"
#include "game/sound/ButtonSound.h"

namespace vellomir::ui {

Piece& Piece::At(glm::vec2 position) {
    m_position = position;
    return *this;
}

Piece& Piece::Size(glm::vec2 size) {
    m_size = size;
    return *this;
}

Piece& Piece::Fill() {
    m_isFill = true;
    return *this;
}

Piece& Piece::AnchorMin(glm::vec2 anchor) {
    m_anchorMin = anchor;
    return *this;
}

Piece& Piece::AnchorMax(glm::vec2 anchor) {
    m_anchorMax = anchor;
    return *this;
}

Piece& Piece::Anchor(glm::vec2 anchor) { return AnchorMin(anchor).AnchorMax(anchor); }

Piece& Piece::Pivot(glm::vec2 pivot) {
    m_pivot = pivot;
    return *this;
}

Piece& Piece::Sprite(std::shared_ptr<engine::Sprite> sprite) {
    m_sprite = std::move(sprite);
    return *this;
}

Piece& Piece::Atlas(AtlasPicture picture) {
    m_atlas = std::move(picture);
    return *this;
}

Piece& Piece::CatchesTouches() {
    m_isTouchable = true;
    return *this;
}

// Read by Button alone; a piece finished in another way stays silent.
Piece& Piece::ClickSound() {
    m_isClickSound = true;
    return *this;
}

engine::RectTransform& Piece::Rect() const {
    engine::GameObject& object = engine::GameObject::Create(m_name, m_parent);
    object.SetLayer(AppLayerIndex(AppLayer::UI));
    engine::RectTransform& rect = engine::EnsureRectTransform(object);
    // Stretching comes first, so that anchors, pivot and size named on the piece are laid over it
    // whatever order they were named in.
    if (m_isFill) rect.Stretch();
    // Both corners are set together, so a corner that was not named is passed back as the
    // rectangle already has it.
    if (m_anchorMin || m_anchorMax)
        rect.SetAnchors(m_anchorMin.value_or(rect.anchorMin()), m_anchorMax.value_or(rect.anchorMax()));
    if (m_pivot) rect.SetPivot(*m_pivot);
    if (m_size) rect.SetSizeDelta(*m_size);
    rect.SetAnchoredPosition(m_position);
    return rect;
}

engine::Graphic& Piece::Finish(engine::Graphic& graphic, engine::Color color) const {
    graphic.SetColor(color);
    // Set in both cases, so the graphic's own default never decides whether a piece takes touches.
    graphic.SetRaycastTarget(m_isTouchable);
    return graphic;
}

engine::Image& Piece::Image(engine::Color color) const {
    auto& image = Rect().gameObject().AddComponent<engine::Image>();
    Finish(image, color);
    if (m_sprite) {
        image.SetSprite(*m_sprite);
        // Sprite may have been given a null pointer, which still counts as named, so the image's
        // sprite is tested before its border.
        if (image.sprite() && image.sprite()->HasBorder()) image.SetType(engine::Image::Type::Sliced);
    }
    // The atlas picture arrives later, so its border cannot be checked here; a caller wanting it
    // sliced sets the type itself, as MakeLabelButton does.
    if (m_atlas) {
        auto& loader = image.gameObject().AddComponent<AtlasLoader>();
        loader.m_fileName = m_atlas->fileName;
        loader.m_spriteName = m_atlas->spriteName;
    }
    return image;
}

engine::RawImage& Piece::RawImage(std::shared_ptr<engine::Texture> texture, engine::Color color) const {
    auto& picture = Rect().gameObject().AddComponent<engine::RawImage>();
    picture.SetTexture(std::move(texture));
    Finish(picture, color);
    return picture;
}

engine::Text& Piece::Text(std::string value, int fontSize, engine::Color color, engine::Text::Alignment alignment) const {
    auto& text = Rect().gameObject().AddComponent<engine::Text>();
    text.SetText(std::move(value));
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    Finish(text, color);
    return text;
}

engine::Button& Piece::Button(std::function<void()> onClick, engine::Color color) const {
    // Image reads the touch flag through Finish, so a copy carries it and the caller's piece keeps
    // its own setting.
    Piece face = *this;
    face.m_isTouchable = true;
    engine::GameObject& object = face.Image(color).gameObject();
    auto& button = object.AddComponent<engine::Button>();
    if (onClick) button.onClick().AddListener(std::move(onClick));
    if (m_isClickSound) object.AddComponent<ButtonSound>();
    return button;
}

// Takes only the name and parent from the piece; a position, size, anchor or pivot named on it has
// no effect.
engine::Canvas& Piece::Canvas(int sortingOrder, engine::Canvas::RenderMode mode) const {
    // A canvas lies where the screen is: its placement is the canvas's own.
    engine::GameObject& object = engine::GameObject::Create(m_name, m_parent);
    object.SetLayer(AppLayerIndex(AppLayer::UI));
    engine::EnsureRectTransform(object);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(mode);
    canvas.SetReferenceResolution({App::VIRTUAL_WIDTH, App::VIRTUAL_HEIGHT});
    // The whole 720 x 1280 layout stays in sight at any window shape, and follows a resize.
    canvas.SetScreenMatchMode(engine::Canvas::ScreenMatchMode::Expand);
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

}  // namespace vellomir::ui
