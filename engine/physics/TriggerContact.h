#pragma once
// TriggerContact: what a trigger hook is told about the other volume of a contact.
// warning: in OnTriggerExit the other volume may already be gone (destroyed); its name stays.
// warning: the contact and its name live only for the hook's call; copy what you keep.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;

struct TriggerContact {
    Ref<Collider> other;
    Ref<GameObject> otherObject;
    const std::string& otherName;  // the other object's name when the contact began
    Ref<Component> otherBody;      // the other volume's body (Collider::body) at its last step
};

}  // namespace engine
