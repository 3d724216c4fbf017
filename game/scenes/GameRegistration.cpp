/*
 * Connects the game's names to engine code so that later loads by name find their builders.
 * RegisterGame sets the execution order of three managers, then registers the component types, the
 * templates and finally the scenes. Each scene is paired with its builder and the managers it must
 * contain, and LoadFirstScene enters through the same names.
 */
#include "game/scenes/GameRegistration.h"

#include <string>

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "game/app/AtlasLoader.h"
#include "game/app/InputManager.h"
#include "game/app/SceneBase.h"
#include "game/light/StageInputManager.h"
#include "game/menu/DressPanelBuilder.h"
#include "game/enemy/EnemyComponents.h"
#include "game/enemy/StageEnemyManager.h"
#include "game/scenes/ApplicationTemplate.h"
#include "game/scenes/SceneAssembly.h"
#include "game/scenes/SceneBuilders.h"
#include "game/sound/ButtonSound.h"
#include "game/stage/LightHitObject.h"
#include "game/ui_anim/UIAnimComponents.h"

namespace vellomir {
namespace {

void RegisterComponentTypes() {
    // The quoted names are plain text the compiler does not tie to the members: renaming a member
    // leaves its string, and whatever looks it up, unchanged.
    engine::ComponentRegistry::Register<AtlasLoader>("AtlasLoader")
        .Field("m_fileName", &AtlasLoader::m_fileName)
        .Field("m_spriteName", &AtlasLoader::m_spriteName);
    engine::ComponentRegistry::Register<ButtonSound>("ButtonSound").Field("m_seId", &ButtonSound::m_seId);
    RegisterUIAnimComponents();
    RegisterEnemyComponents();
    engine::ComponentRegistry::Register<LightHitObject>("LightHitObject");
}

void RegisterScenes() {
    RegisterSceneBuilder(std::string(SceneIdName(SceneId::Boot)), BuildBootScene, {ApplicationNeeds()});
    RegisterSceneBuilder(std::string(SceneIdName(SceneId::Title)), BuildTitleScene, {ApplicationNeeds()});
    // StageSceneNeeds already returns a whole list that starts with the application's needs, so it
    // is passed without braces.
    RegisterSceneBuilder(std::string(SceneIdName(SceneId::Stage)), BuildStageScene, StageSceneNeeds());
    RegisterSceneBuilder(std::string(SceneIdName(SceneId::Loading)), BuildLoadingScene, {ApplicationNeeds()});
}

}  // namespace

void RegisterGame() {
    engine::World::SetExecutionOrder<InputManager>(InputManager::EXECUTION_ORDER);
    engine::World::SetExecutionOrder<StageInputManager>(StageInputManager::EXECUTION_ORDER);
    engine::World::SetExecutionOrder<StageEnemyManager>(StageEnemyManager::EXECUTION_ORDER);
    RegisterComponentTypes();
    engine::Template::RegisterBuilder(SceneBase::APPLICATION_TEMPLATE, BuildApplication);
    RegisterDressItemTemplate();
    RegisterScenes();
}

// Needs RegisterGame to have run: the name comes from SceneIdName, as in RegisterScenes, so both
// sides agree.
void LoadFirstScene(SceneId first) { engine::Scenes::LoadNow(std::string(SceneIdName(first))); }

}  // namespace vellomir
