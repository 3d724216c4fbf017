#include "game/scenes/BootScene.h"
#include "game/scenes/SceneAssembly.h"
#include "game/scenes/SceneBuilders.h"

namespace vellomir {

// Only the controller: the consent question is the platform's own dialog.
void BuildBootScene() { MakeController<BootScene>("Boot"); }

}  // namespace vellomir
