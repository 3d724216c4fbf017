#pragma once
// TemplateAudit: the resources a JSON template names through its components' resource fields
// (textures, clips...) that no asset root provides. Code-built templates name nothing here.
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace engine {

std::vector<ResourceMiss> FindMissingResources(const Template& original);

}  // namespace engine
