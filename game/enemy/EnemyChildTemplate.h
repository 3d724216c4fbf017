#pragma once
// The "_Child" template of a ghost that makes children: "Prefabs/Enemy/" followed by the ghost's
// object name without "(Clone)" and then "_Child" (none, with a log line, when it is missing).
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/resources/Template.h"

namespace vellomir {

std::shared_ptr<engine::Template> LoadChildTemplate(const engine::GameObject& parent);

}  // namespace vellomir
