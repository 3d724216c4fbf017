#pragma once
// SaveDataManager: the one in-memory copy of the player's progress, kept as an encrypted record in the
// runtime's settings store. Other code changes the fields through the properties and calls Save at its save points.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/base/Singleton.h"
#include "game/save/FreeTutorialId.h"
#include "game/save/SaveCipher.h"
#include "game/save/SaveRecord.h"

namespace vellomir {

struct SaveSecrets;

class SaveDataManager : public Singleton<SaveDataManager> {
public:
    static constexpr int ENEMY_DEATH_NUM_NUM = SaveRecord::ENEMY_DEATH_NUM_NUM;
    static constexpr int MISSION_CLEAR_NUM = SaveRecord::MISSION_CLEAR_NUM;
    static constexpr int DRESS_ITEM_NUM = SaveRecord::DRESS_ITEM_NUM;
    static constexpr std::string_view SaveDataKey = "Of04IDshvxGCHGn1";
    // A stored record that cannot be read, or not all of it, is copied here (then ".1", ".2", ...)
    // so that nothing saved is lost.
    static constexpr std::string_view DamagedSuffix = ".damaged";
    // Each save keeps the record it replaces here, the fallback when the record cannot be read.
    static constexpr std::string_view PreviousSuffix = ".previous";

    // Reads the record once. A first start begins a new game and saves it; an unreadable record is
    // kept aside and the previous good record loads instead, or else a new game begins. At start (the
    // tables loaded) a saved upgrade level the Store table cannot price raises the StartupFault.
    void Load();
    // Writes the record, with the one it replaces kept as the previous good record, and flushes the
    // store; with isOnlineSave it is also handed to the online save.
    void Save(bool isOnlineSave);
    void TutorialSave() { Save(true); }
    // Every field back to a new game's, then Save(false).
    void ResetGameData();
    // Levels, dresses and gold back to a new game's (not saved).
    void ResetItemData() { m_record.ResetItems(); }
    // Replaces the stored record with one fetched from the online save (its stored Base64 form as UTF-8
    // bytes) and reloads it. A download that does not read is kept aside and the local save stays.
    void SaveOnlineLoadData(std::span<const std::uint8_t> src);
    // The shown flag of a free tutorial; 0 for ids outside the free range.
    int GetFreeTutorialId(FreeTutorialId id) const;

    // Builds the cipher from the configured password and salt (done from the configuration when created).
    void UseSecrets(const SaveSecrets& secrets);

    // Properties: each reads and writes its field and does nothing else; call Save to keep a change.
    int& lightDamageLevel() { return m_record.m_lightDamageLevel; }
    int& lightSizeLevel() { return m_record.m_lightSizeLevel; }
    int& laserSizeLevel() { return m_record.m_laserSizeLevel; }
    int& bombDamageLevel() { return m_record.m_bombDamageLevel; }
    int& batteryLevel() { return m_record.m_batteryLevel; }
    std::int64_t& gold() { return m_record.m_gold; }
    int& userTutorialId() { return m_record.m_userTutorialId; }
    int& askReviewCount() { return m_record.m_askReviewCount; }
    int& playCount() { return m_record.m_playCount; }
    std::int64_t& presentGetTimeTick() { return m_record.m_presentGetTimeTick; }
    int& bgmOnOff() { return m_record.m_bgmOnOff; }
    int& seOnOff() { return m_record.m_seOnOff; }
    std::array<std::int64_t, ENEMY_DEATH_NUM_NUM>& enemyDeathNum() { return m_record.m_enemyDeathNum; }
    std::array<int, MISSION_CLEAR_NUM>& missionClear() { return m_record.m_missionClear; }
    int& dressNo() { return m_record.m_dressNo; }
    std::array<int, DRESS_ITEM_NUM>& dressItemOpen() { return m_record.m_dressItemOpen; }
    int& starNum() { return m_record.m_starNum; }
    std::array<int, SaveRecord::FREE_TUTORIAL_NUM>& freeTutorialIds() { return m_record.m_freeTutorialIds; }
    // warning: the account texts must pass the account check (no comma) before they are stored.
    std::string& onlineSaveDataMailAddress() { return m_record.m_onlineSaveDataMailAddress; }
    std::string& onlineSaveDataPassword() { return m_record.m_onlineSaveDataPassward; }
    int& maxScore() { return m_record.m_maxScore; }
    int& maxEnemyCount() { return m_record.m_maxEnemyCount; }
    int& maxCombo() { return m_record.m_maxCombo; }
    int& maxBonusNum() { return m_record.m_maxBonusNum; }
    int& consent() { return m_record.m_consent; }
    int& language() { return m_record.m_language; }

    bool isLoaded() const { return m_isLoaded; }
    const SaveRecord& record() const { return m_record; }

protected:
    // Set-up: the cipher from the configuration.
    void Initialize() override;

private:
    const SaveCipher& Cipher() const;
    // Load without the start-up check (SaveOnlineLoadData reloads through it).
    void LoadStored();
    // A new game where none can be loaded: a new record in the system's language, saved.
    void StartNewGame();
    // Takes a readable stored text as the record in memory.
    void Accept(const std::string& stored, SaveRecordReading reading);
    void CheckSavedLevels() const;
    // The stored text read over the current fields; when unreadable, no record and `why` says why.
    SaveRecordReading Read(std::string_view stored, std::string& why) const;
    // Keeps a copy of a stored text this version cannot fully read under the first free ".damaged"
    // key (not flushed); returns that key.
    std::string SetAside(std::string_view stored);
    // Stores a readable record text in place of the current one and flushes; false when the flush failed.
    bool Write(const std::string& stored);

    SaveRecord m_record;
    std::string m_configFault;  // why the configuration gave no cipher
    bool m_isLoaded = false;
    std::optional<SaveCipher> m_rijndael;
    // The stored text of the record in memory, once it is in the store (read or written); empty before.
    std::string m_goodStored;
};

}  // namespace vellomir
