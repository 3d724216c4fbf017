#include "game/scenes/LoadingScene.h"
#include "game/scenes/SceneAssembly.h"
#include "game/scenes/SceneBuilders.h"

namespace vellomir {

// Only the controller: the dark screen and the turning icon belong to the application object.
void BuildLoadingScene() { MakeController<LoadingScene>("Loading"); }

}  // namespace vellomir
