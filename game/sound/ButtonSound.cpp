/*
 * Adds a listener to the object's button when the component awakes, so that a click plays m_seId
 * as a one-shot through the sound manager.
 */
#include "game/sound/ButtonSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/SoundManager.h"

namespace vellomir {

void ButtonSound::Awake() {
    engine::Button* button = gameObject().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Warning("ButtonSound on \"" + gameObject().name() + "\" has no button to sound");
        return;
    }
    // The listener may be called after this component is gone, so it holds a Ref and then does
    // nothing.
    engine::Ref<ButtonSound> self(this);
    button->onClick().AddListener([self] {
        if (self) self->PlaySe();
    });
}

void ButtonSound::PlaySe() {
    SoundManager::I()->PlaySe(m_seId, SaveDataManager::I()->seOnOff() == 1, SoundManager::SHARED_CHANNEL, false, 1.0f);
}

}  // namespace vellomir
