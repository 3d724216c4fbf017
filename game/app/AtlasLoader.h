#pragma once
// AtlasLoader: gives the image on its object the picture m_spriteName of the atlas m_fileName when
// the object starts (both set in the scene or template).
#include <string>

#include "engine/core/Component.h"

namespace vellomir {

class AtlasLoader : public engine::Component {
public:
    std::string m_fileName;
    std::string m_spriteName;

protected:
    void Start() override;
};

}  // namespace vellomir
