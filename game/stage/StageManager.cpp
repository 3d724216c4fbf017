// StageManager: only the scene controller's calls until the light, the enemies and the sound land.
#include "game/stage/StageManager.h"

#include "game/app/FadeManager.h"
#include "game/stage/StageParamManager.h"

namespace vellomir {

void StageManager::Initialize() {}
void StageManager::Update() {}
void StageManager::Load() {}
void StageManager::Setup(std::function<void()> onComplete) { FadeManager::I()->FadeIn(std::move(onComplete), 0.0f); }
float StageManager::MOVE_LIGHT_RATIO() const { return StageParamManager::I()->m_data.MOVE_LIGHT_RATIO; }
float StageManager::LimitTime() const { return StageParamManager::I()->m_data.LIMIT_TIME - m_gameTime; }
float StageManager::LimitTimeRatioOrg() const { return LimitTime() / StageParamManager::I()->m_data.LIMIT_TIME; }

}  // namespace vellomir
