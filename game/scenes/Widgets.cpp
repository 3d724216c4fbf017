/*
 * Puts buttons together in layers: a plain UI image gets an atlas loader to become a picture, and
 * the picture gets a click handler and sound to become a button. The framed button adds a label as
 * a child of its face. Both button makers finish in the same helper, so they click alike.
 */
#include "game/scenes/Widgets.h"

#include "game/app/AtlasLoader.h"
#include "game/scenes/UiParts.h"
#include "game/sound/ButtonSound.h"

namespace vellomir {
namespace {

const AtlasPicture BUTTON_FRAME{"MenuMain", "gf_we"};

// Adds the button to the image's own object, so the image is both what is seen and what is
// pressed.
engine::Button& MakeClickable(engine::Image& face, std::function<void()> onPush) {
    engine::Button& button = face.gameObject().AddComponent<engine::Button>();
    button.onClick().AddListener(std::move(onPush));
    face.gameObject().AddComponent<ButtonSound>();
    return button;
}

}  // namespace

engine::Image& MakeAtlasImage(const std::string& name, engine::Transform& parent, const AtlasPicture& picture,
                              glm::vec2 size, glm::vec2 position) {
    // White leaves the picture's own colours untinted. The loader is only given names here, as the
    // sprite is taken later, when the image starts.
    engine::Image& image = MakeImage(name, parent, size, position, engine::colors::WHITE);
    auto& loader = image.gameObject().AddComponent<AtlasLoader>();
    loader.m_fileName = picture.fileName;
    loader.m_spriteName = picture.spriteName;
    return image;
}

engine::Button& MakePictureButton(const std::string& name, engine::Transform& parent, const AtlasPicture& picture,
                                  glm::vec2 size, glm::vec2 position, std::function<void()> onPush) {
    return MakeClickable(MakeAtlasImage(name, parent, picture, size, position), std::move(onPush));
}

engine::Button& MakeButton(const std::string& name, engine::Transform& parent, std::string label, glm::vec2 size,
                           glm::vec2 position, std::function<void()> onPush) {
    engine::Image& face = MakeAtlasImage(name, parent, BUTTON_FRAME, size, position);
    // Slicing keeps the frame's corners in proportion whatever size the button has.
    face.SetType(engine::Image::Type::Sliced);
    // The font follows the button's height, cut to a whole number: a height of 90 gives 40.5 and
    // so size 40.
    engine::Text& text = MakeText("Label", face.transform(), std::move(label), static_cast<int>(size.y * 0.45f), size,
                                  {0.0f, 0.0f});
    text.SetColor({0.1f, 0.1f, 0.14f, 1.0f});
    return MakeClickable(face, std::move(onPush));
}

}  // namespace vellomir
