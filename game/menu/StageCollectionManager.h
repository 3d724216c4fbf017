#pragma once
// StageCollectionManager: the collection of every ghost kind. It fills the collection panel from the
// save data (each kind's defeats, the player's best records) and keeps the scene's close callback;
// it also maps a ghost's enemy id to its counter, so every defeat is counted.
#include <functional>

#include "game/base/Singleton.h"

namespace vellomir {

class StageCollectionManager : public Singleton<StageCollectionManager> {
public:
    using Callback = std::function<void()>;

    // Fills the panel and keeps onClose (the scene hides the panel in it and brings its menu back).
    void Setup(Callback onClose);
    // Fills the panel from the save data as it is now, in the saved language.
    void Fill() const;
    // The panel's close button: the scene's callback. Without one the panel still closes to the end
    // buttons, so a scene that never set it up leaves no player stuck.
    void OnPushClose();
    // The place of the id in the collection table, or -1 when the collection does not list it.
    int GetEnemyDeathNum(int enemyId) const;

private:
    Callback m_onClose;
};

}  // namespace vellomir
