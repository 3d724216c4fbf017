#include "game/save/SaveDataManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/SettingsStore.h"
#include "game/save/OnlineSaveDataManager.h"
#include "game/save/SaveSecrets.h"

namespace vellomir {
namespace {

constexpr const char* CONFIG_PATH = "Config/Game";

std::string Text(std::string_view view) { return std::string(view); }

std::optional<SaveSecrets> ConfiguredSecrets() {
    const auto config = engine::Resources::Load<engine::TextAsset>(CONFIG_PATH);
    if (!config) return std::nullopt;
    return ReadSaveSecrets(config->text());
}

}  // namespace

void SaveDataManager::Awake() {
    Singleton::Awake();
    if (m_rijndael) return;
    const std::optional<SaveSecrets> secrets = ConfiguredSecrets();
    ENGINE_ASSERT(secrets, "the save cipher needs SaveDataPass and SaveDataSalt in assets/Config/Game.json");
    UseSecrets(*secrets);
}

void SaveDataManager::UseSecrets(const SaveSecrets& secrets) { m_rijndael.emplace(secrets.pass, secrets.salt); }

const SaveCipher& SaveDataManager::Cipher() const {
    ENGINE_ASSERT(m_rijndael, "the save-data manager has no cipher: give it the configured secrets (UseSecrets)");
    return *m_rijndael;
}

void SaveDataManager::Load() {
    if (m_isLoaded) return;
    engine::SettingsStore& store = engine::Runtime::Settings();
    if (!store.HasKey(SaveDataKey)) {
        ResetGameData();
        return;
    }
    const std::string stored = store.GetString(SaveDataKey);
    SaveRecordReading reading = Read(stored, "The save record");
    if (!reading.record) {
        // Treated as a first start, with the unreadable text kept beside the new record.
        engine::Log::Error("A new game begins; the unreadable save text is kept under \"" + SetAside(stored) + "\"");
        ResetGameData();
        return;
    }
    const std::string count = std::to_string(reading.valueCount) + " of " + std::to_string(SaveRecord::VALUE_COUNT);
    if (reading.valueCount < SaveRecord::VALUE_COUNT) {
        engine::Log::Info("The save record is an older one with " + count + " values; the rest start new");
    } else if (reading.valueCount > SaveRecord::VALUE_COUNT) {
        // Perhaps written by a later version: the next save drops what this one cannot read, so keep it.
        engine::Log::Warning("The save record has " + count + " values; the whole text is kept under \"" +
                             SetAside(stored) + "\"");
        store.Flush();
    }
    m_record = std::move(*reading.record);
    m_isLoaded = true;
}

SaveRecordReading SaveDataManager::Read(std::string_view stored, std::string_view origin) const {
    const SaveCipher::Opened opened = Cipher().Decrypt(stored);
    if (!opened.text) {
        engine::Log::Error(Text(origin) + " cannot be read: " + Text(opened.failure));
        return {};
    }
    SaveRecordReading reading = SaveRecord::Decode(*opened.text, m_record);
    if (!reading.record) {
        engine::Log::Error(Text(origin) + " cannot be read: entry " + std::to_string(reading.badPosition) + " of " +
                           std::to_string(reading.valueCount) + " is not a valid value");
    }
    return reading;
}

std::string SaveDataManager::SetAside(std::string_view stored) {
    engine::SettingsStore& store = engine::Runtime::Settings();
    const std::string base = std::string(SaveDataKey) + std::string(DamagedSuffix);
    std::string key = base;
    for (int copy = 1; store.HasKey(key); ++copy) {
        if (store.GetString(key) == stored) return key;  // this very text is kept already
        key = base + "." + std::to_string(copy);
    }
    store.SetString(key, stored);
    return key;
}

void SaveDataManager::Save(bool isOnlineSave) {
    const std::string stored = Cipher().Encrypt(m_record.Encode());
    engine::SettingsStore& store = engine::Runtime::Settings();
    store.SetString(SaveDataKey, stored);
    if (!store.Flush()) {
        engine::Log::Error("The save record stays in memory and is written again at the next save");
    }
    if (isOnlineSave && OnlineSaveDataManager::IsValid()) OnlineSaveDataManager::I()->Save(stored);
}

void SaveDataManager::ResetGameData() {
    m_record = SaveRecord{};
    Save(false);
}

void SaveDataManager::SaveOnlineLoadData(std::span<const std::uint8_t> src) {
    const std::string stored = engine::crypto::ToText(src);
    engine::SettingsStore& store = engine::Runtime::Settings();
    if (!Read(stored, "The downloaded save record").record) {
        // The local save is worth more than a download we cannot read.
        engine::Log::Error("The local save is kept; the download is kept under \"" + SetAside(stored) + "\"");
        store.Flush();
        return;
    }
    store.SetString(SaveDataKey, stored);
    store.Flush();
    m_isLoaded = false;
    Load();
}

int SaveDataManager::GetFreeTutorialId(FreeTutorialId id) const {
    const int index = static_cast<int>(id) - static_cast<int>(FreeTutorialId::Start);
    if (index < 0 || index >= SaveRecord::FREE_TUTORIAL_NUM) return 0;
    return m_record.m_freeTutorialIds[static_cast<std::size_t>(index)];
}

}  // namespace vellomir
