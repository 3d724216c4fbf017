#pragma once
// Widgets: controls made of UI parts, each clicking with the button sound.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace vellomir {

// An atlas picture as it appears on screen: atlas file name and sprite name.
struct AtlasPicture {
    std::string fileName;
    std::string spriteName;
};

// An image showing an atlas picture (taken when the image starts).
engine::Image& MakeAtlasImage(const std::string& name, engine::Transform& parent, const AtlasPicture& picture,
                              glm::vec2 size, glm::vec2 position);
// A button showing an atlas picture; onPush runs on each click.
engine::Button& MakePictureButton(const std::string& name, engine::Transform& parent, const AtlasPicture& picture,
                                  glm::vec2 size, glm::vec2 position, std::function<void()> onPush);
// A button of the menu frame with a text label.
engine::Button& MakeButton(const std::string& name, engine::Transform& parent, std::string label, glm::vec2 size,
                           glm::vec2 position, std::function<void()> onPush);

}  // namespace vellomir
