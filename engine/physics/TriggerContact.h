#pragma once
// TriggerContact: what a trigger hook is told about the other volume of a contact.
// warning: in OnTriggerExit the other volume may already be gone (destroyed); its name stays.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;

struct TriggerContact {
    Ref<Collider> other;
    Ref<GameObject> otherObject;
    std::string otherName;  // the other object's name when the contact began
};

}  // namespace engine
