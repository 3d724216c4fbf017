#pragma once
// TemplateAudit: the resources a JSON template names through its components' resource fields
// (textures, clips...) that no asset root provides. Code-built templates name nothing here.
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace engine {

std::vector<ResourceMiss> FindMissingResources(const Template& original);

// Every JSON template file under `folder` of the asset roots that cannot be used (not JSON, or of
// the wrong shape): one line each, naming the file and the field.
std::vector<std::string> FindUnusableTemplateFiles(const std::string& folder);

}  // namespace engine
