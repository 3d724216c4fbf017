#pragma once
// The component types the enemy and light templates carry, registered with their template fields.
// Call once per runtime before any template is instantiated (the game's registration does).
namespace vellomir {

void RegisterEnemyComponents();

}  // namespace vellomir
