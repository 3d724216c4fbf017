#pragma once
// LightHitObject: the contact handler on the light's hit area. Each ghost collider that enters,
// stays in and leaves the area is reported to the stage controller, by the collider's object name:
// "Avoid" starts an avoidance, "Weak" gets the weak calls, any other name is attacked. The ghost
// of a collider comes with the contact: the stage names GhostOfVolume as the physics body finder.
#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace vellomir {

// The ghost a volume belongs to: on its object or the nearest ancestor; none for anything else.
engine::Component* GhostOfVolume(const engine::Collider& volume);

class LightHitObject : public engine::Component {
public:
    void OnTriggerEnter(const engine::TriggerContact& contact) override;
    void OnTriggerStay(const engine::TriggerContact& contact) override;
    void OnTriggerExit(const engine::TriggerContact& contact) override;
};

}  // namespace vellomir
