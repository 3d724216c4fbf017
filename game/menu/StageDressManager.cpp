/*
 * Applies the rules of the dress panel to the save data: Setup lists the dresses, OnPushItem buys
 * or wears one, and OnPushShopClose writes the result. The save data is the only record of stars,
 * owned dresses and the worn dress; the helper just displays it and may be absent.
 */
#include "game/menu/StageDressManager.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/menu/UIDressHelper.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/SoundManager.h"

namespace vellomir {
namespace {

void PlayDressSe(SeId id) {
    if (!SoundManager::IsValid() || !SaveDataManager::IsValid()) return;
    SoundManager::I()->PlaySe(id, SaveDataManager::I()->seOnOff() == 1, SoundManager::SHARED_CHANNEL, false, 1.0f);
}

}  // namespace

std::shared_ptr<engine::Texture> StageDressManager::LoadPattern(int dressNo) {
    if (dressNo <= 0) return nullptr;
    char path[32];
    // Dress 7 gives "Textures/Light/07". Even the largest int needs only 26 characters with the
    // terminator, so the path fits.
    std::snprintf(path, sizeof path, "Textures/Light/%02d", dressNo);
    return engine::Resources::Load<engine::Texture>(path);
}

void StageDressManager::Setup(Callback onClose, Callback onPushSelect) {
    m_onPushSelect = std::move(onPushSelect);
    if (UIDressHelper* helper = m_helper.Get()) {
        SaveDataManager& save = *SaveDataManager::I();
        // The rows' callbacks can outlive this manager; the Ref makes such a late press do
        // nothing.
        engine::Ref<StageDressManager> self(this);
        const auto onPushItem = [self](int id) {
            if (self) self->OnPushItem(id);
        };
        // Rebuilt from nothing each time: the title sets the panel up at every opening of its menu.
        helper->Clear();
        const std::span<const int> opens(save.dressItemOpen());
        const std::span<const int> prices(openStarNums);
        // The second argument is the group's first id: 54 + 3 = 57 here for ids 57 to 62, then 54
        // to 56, then 0 to 53.
        helper->Setup(Event2DressItemNum, DefaultDressItemNum + Event1DressItemNum, save.dressNo(), opens, prices,
                      UIDressHelper::LIMITED_LISTED_WHEN_OWNED, onPushItem);
        helper->Setup(Event1DressItemNum, DefaultDressItemNum, save.dressNo(), opens, prices,
                      UIDressHelper::LIMITED_LISTED_WHEN_OWNED, onPushItem);
        helper->Setup(DefaultDressItemNum, 0, save.dressNo(), opens, prices, UIDressHelper::LIMITED_NONE, onPushItem);
        helper->SetDress(save.starNum());
    }
    m_onClose = std::move(onClose);
}

void StageDressManager::OnPushItem(int id) {
    if (id < 0 || id >= DressItemNum()) {
        engine::Log::Warning("Dress: no dress " + std::to_string(id) + "; the press is ignored");
        return;
    }
    SaveDataManager& save = *SaveDataManager::I();
    // A reference into the save data, so setting it below marks the dress as owned there.
    int& owned = save.dressItemOpen()[static_cast<std::size_t>(id)];
    const int price = openStarNums[static_cast<std::size_t>(id)];
    if (owned != 0) {
        PlayDressSe(SeId::Ok);
    } else if (save.starNum() < price) {
        // With 4 stars and a price of 5 the press ends here: nothing is spent and the worn dress
        // stays.
        PlayDressSe(SeId::DressMiss);
        return;
    } else {
        save.starNum() -= price;
        owned = 1;
        if (UIDressHelper* helper = m_helper.Get()) helper->SetDress(save.starNum());
        PlayDressSe(SeId::Dress);
    }
    // Owned and newly bought dresses both arrive here, so buying a dress also puts it on.
    save.dressNo() = id;
    if (UIDressHelper* helper = m_helper.Get()) helper->SetSelect(id);
    if (m_onPushSelect) m_onPushSelect();
}

void StageDressManager::OnPushShopClose() {
    if (!m_onClose) return;
    // Saved before the callback runs, so the picks are handed over whatever the scene does next.
    SaveDataManager::I()->Save(true);
    m_onClose();
}

}  // namespace vellomir
