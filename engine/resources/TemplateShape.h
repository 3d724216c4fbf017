#pragma once
// TemplateShape: whether a JSON template has the shape Template.h describes, down to the values of
// its components' registered fields, so a bad file is refused with the field it gets wrong
// instead of failing half-way through building an instance.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The first fault, naming the field by its place ("children[1].components[0].m_radius must be a
// number"); none when the whole tree fits. Fields of unknown component types are not checked.
std::optional<std::string> FindTemplateShapeFault(const nlohmann::json& tree);

}  // namespace engine
