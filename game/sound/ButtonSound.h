#pragma once
// ButtonSound: gives the button on its object a click sound (m_seId, set in the scene), played as a
// one-shot with the player's effect switch.
#include "engine/core/Component.h"
#include "game/sound/SoundId.h"

namespace vellomir {

class ButtonSound : public engine::Component {
public:
    SeId m_seId = SeId::Ok;

    void PlaySe();

protected:
    void Awake() override;
};

}  // namespace vellomir
