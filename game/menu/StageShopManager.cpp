/*
 * Sells upgrades for gold, working directly on the save record through the references that Level
 * and the record hand out. The three button handlers all end in Buy, which checks the cap and the
 * gold, changes and saves the record, and after that runs the callbacks, redraws the button and
 * reports the purchase. Setup supplies the callbacks, and ShowShop has to fill the panel when it
 * appears, because Buy redraws just the one button it was called for.
 */
#include "game/menu/StageShopManager.h"

#include "engine/core/Log.h"
#include "game/base/SceneId.h"
#include "game/data/GlobalDataManager.h"
#include "game/menu/MenuUIManager.h"
#include "game/save/SaveDataManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/StageGSCManager.h"
#include "game/sound/SoundManager.h"
#include "game/tuning/StageParamManager.h"
#include "game/tutorial/TutorialManager.h"

namespace vellomir {
namespace {

void PlaySe(SeId id) {
    SoundManager::I()->PlaySe(id, SaveDataManager::I()->seOnOff() == 1, SoundManager::SHARED_CHANNEL, false, 1.0f);
}

// Calling an empty std::function throws, so callbacks that were not given are skipped here.
void Run(const StageShopManager::Callback& callback) {
    if (callback) callback();
}

}  // namespace

void StageShopManager::Setup(Callback onClose, Callback onShowGold, Callback onItemWide, Callback onItemLaser) {
    m_onClose = std::move(onClose);
    m_onShowGold = std::move(onShowGold);
    m_onItemWide = std::move(onItemWide);
    m_onItemLaser = std::move(onItemLaser);
}

// Returns a reference into the save record: raising the result raises the saved level itself.
// Damage is handled by the default branch.
int& StageShopManager::Level(ButtonType type) {
    SaveDataManager& save = *SaveDataManager::I();
    switch (type) {
        case ButtonType::Light: return save.lightSizeLevel();
        case ButtonType::Laser: return save.laserSizeLevel();
        default: return save.lightDamageLevel();
    }
}

// The level is the one being reached, not the one owned, so callers pass the owned level plus one:
// an upgrade at level 0 is priced with 1.
int StageShopManager::Price(ButtonType type, int level) {
    const GlobalDataManager& data = *GlobalDataManager::I();
    switch (type) {
        case ButtonType::Light: return data.GetStoreMoneyLight(level);
        case ButtonType::Laser: return data.GetStoreMoneyLaser(level);
        default: return data.GetStoreMoneyDamage(level);
    }
}

void StageShopManager::UpdateShop(ButtonType type, bool isAnim) {
    const int level = Level(type);
    MenuUIManager& menu = *MenuUIManager::I();
    // At the cap this asks for the price of ITEM_MAX_LEVEL + 1, so the price lookup has to answer
    // one level beyond the last that can be bought.
    const int price = Price(type, level + 1);
    switch (type) {
        case ButtonType::Light: menu.UpdateWideShop(price, isAnim); break;
        case ButtonType::Laser: menu.UpdateLaserShop(price, isAnim); break;
        default: menu.UpdateDamageShop(price, isAnim); break;
    }
}

void StageShopManager::ShowShop() {
    for (ButtonType type : {ButtonType::Damage, ButtonType::Light, ButtonType::Laser}) {
        UpdateShop(type, false);
        MenuUIManager::I()->HideShopShort(type);
    }
}

bool StageShopManager::IsDamageUp() const {
    const int level = Level(ButtonType::Damage);
    if (level >= StageParamManager::ITEM_MAX_LEVEL) return false;
    // Gold equal to the price is enough, the same limit as in Buy; the two tests have to stay in
    // step or the badge would promise a purchase that Buy refuses.
    return SaveDataManager::I()->gold() >= Price(ButtonType::Damage, level + 1);
}

void StageShopManager::Buy(ButtonType type) {
    SaveDataManager& save = *SaveDataManager::I();
    int& level = Level(type);
    // Taken before the level rises. From level 2 the player pays the price of level 3, and the
    // later UpdateShop reads level 3 and shows the price of level 4.
    const int price = Price(type, level + 1);
    const bool isMax = level >= StageParamManager::ITEM_MAX_LEVEL;
    if (isMax || save.gold() < price) {
        PlaySe(SeId::DressMiss);
        // Passing isMax tells the panel which refusal this is; at the cap it is true even when the
        // gold would also fall short.
        MenuUIManager::I()->ShowShopShort(type, isMax);
        return;
    }
    // Spent and raised in memory, then written in one save before anything else runs: the stored
    // record has both changes or neither.
    save.gold() -= price;
    ++level;
    save.Save(false);
    Run(m_onShowGold);
    UpdateShop(type, true);
    // The reference already holds the raised level, so the level reached is what gets reported.
    TellPurchase(type, level);
    PlaySe(SeId::Ok);
}

void StageShopManager::TellPurchase(ButtonType type, int level) const {
    const bool hasGsc = StageGSCManager::IsValid(), hasAnalytics = AnalyticsManager::IsValid();
    if (type == ButtonType::Damage) {
        if (hasGsc) StageGSCManager::I()->AchievementDamage();
        if (hasAnalytics) AnalyticsManager::I()->EntryCustomEventDamageItem(level);
        // Damage stops here: it has no item callback and no tutorial.
        return;
    }
    const bool isWide = type == ButtonType::Light;
    Run(isWide ? m_onItemWide : m_onItemLaser);
    if (hasGsc)
        StageGSCManager::I()->AchievementItemOpen(isWide ? StageGSCManager::ItemOpenType::Light
                                                         : StageGSCManager::ItemOpenType::Laser);
    if (hasAnalytics) {
        if (isWide) AnalyticsManager::I()->EntryCustomEventWideItem(level);
        else AnalyticsManager::I()->EntryCustomEventLaserItem(level);
    }
    const FreeTutorialId tutorial = isWide ? FreeTutorialId::ShopWide : FreeTutorialId::ShopLaser;
    // The tutorial is requested while its entry in the record is 0. This function does not change
    // that entry itself.
    if (level > 0 && SaveDataManager::I()->GetFreeTutorialId(tutorial) == 0 && TutorialManager::IsValid())
        TutorialManager::I()->TriggerCustomFree(SceneId::Stage, isWide ? "ShopWide" : "ShopLaser", nullptr);
}

void StageShopManager::OnPushShopClose() {
    if (!m_onClose) return;
    SaveDataManager::I()->Save(true);
    m_onClose();
}

}  // namespace vellomir
