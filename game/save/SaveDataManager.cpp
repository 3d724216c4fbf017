#include "game/save/SaveDataManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/SettingsStore.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/StartupFault.h"
#include "game/save/FirstLanguage.h"
#include "game/save/OnlineSaveDataManager.h"
#include "game/save/SaveSecrets.h"
#include "game/save/SavedLevelCheck.h"

namespace vellomir {
namespace {

constexpr const char* CONFIG_PATH = "Config/Game";

std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text).push_back('"');
    return quoted;
}

std::string Key(std::string_view suffix) { return std::string(SaveDataManager::SaveDataKey) + std::string(suffix); }

std::optional<SaveSecrets> ConfiguredSecrets(std::string& fault) {
    const auto config = engine::Resources::Load<engine::TextAsset>(CONFIG_PATH);
    if (!config) {
        fault = "the file is missing from every asset root";
        return std::nullopt;
    }
    return ReadSaveSecrets(config->text(), fault);
}

engine::SettingsStore& Store() { return engine::Runtime::Settings(); }

}  // namespace

void SaveDataManager::Initialize() {
    if (m_rijndael) return;
    std::string fault;
    const std::optional<SaveSecrets> secrets = ConfiguredSecrets(fault);
    // Shipped data the game cannot save with: the start stops (at Load) with the field to mend,
    // and nothing is read or written.
    if (!secrets) {
        m_configFault = "Start-up stops: " + std::string(CONFIG_PATH) + ".json: " + fault;
        return;
    }
    UseSecrets(*secrets);
}

void SaveDataManager::UseSecrets(const SaveSecrets& secrets) { m_rijndael.emplace(secrets.pass, secrets.salt); }

const SaveCipher& SaveDataManager::Cipher() const {
    ENGINE_ASSERT(m_rijndael, "the save-data manager has no cipher: give it the configured secrets (UseSecrets)");
    return *m_rijndael;
}

void SaveDataManager::Load() {
    if (!m_rijndael) {
        StartupFault::Raise(m_configFault);  // the start routine loads once the start-up is under way
        return;
    }
    if (m_isLoaded) return;
    LoadStored();
    CheckSavedLevels();
}

void SaveDataManager::LoadStored() {
    engine::SettingsStore& store = Store();
    if (!store.HasKey(SaveDataKey)) {
        StartNewGame();
        return;
    }
    const std::string stored = store.GetString(SaveDataKey);
    std::string why;
    SaveRecordReading reading = Read(stored, why);
    if (reading.record) {
        Accept(stored, std::move(reading));
        return;
    }
    // Never lose what cannot be read: the text is kept, then the previous good record or a new game.
    std::string line = "The save record cannot be read (" + why + "); it is kept under " + Quoted(SetAside(stored));
    const std::string previousKey = Key(PreviousSuffix);
    if (store.HasKey(previousKey)) {
        const std::string previous = store.GetString(previousKey);
        SaveRecordReading fallback = Read(previous, why);
        if (fallback.record) {
            engine::Log::Error(line + " and the previous good record is loaded");
            store.SetString(SaveDataKey, previous);
            Accept(previous, std::move(fallback));
            store.Flush();
            return;
        }
        line += "; the previous record cannot be read either (" + why + ") and is kept under " +
                Quoted(SetAside(previous));
    }
    engine::Log::Error(line + "; a new game begins");
    StartNewGame();
}

void SaveDataManager::Accept(const std::string& stored, SaveRecordReading reading) {
    const std::string count = std::to_string(reading.valueCount) + " of " + std::to_string(SaveRecord::VALUE_COUNT);
    if (reading.valueCount < SaveRecord::VALUE_COUNT) {
        engine::Log::Info("The save record is an older one with " + count + " values; the rest start new");
    } else if (reading.valueCount > SaveRecord::VALUE_COUNT) {
        // Perhaps written by a later version: the next save drops what this one cannot read, so keep it.
        engine::Log::Warning("The save record has " + count + " values; the whole text is kept under " +
                             Quoted(SetAside(stored)));
        Store().Flush();
    }
    m_record = std::move(*reading.record);
    m_goodStored = stored;
    m_isLoaded = true;
    // Play only adds to the counters, and from 0 an addition can never wrap to a negative number.
    if (const std::string clamped = m_record.ClampCounters(); !clamped.empty())
        engine::Log::Warning("The save record holds counters below 0 (" + clamped + "); they start from 0");
}

void SaveDataManager::CheckSavedLevels() const {
    // At start the tables are in before the save loads; elsewhere (tests, tools) there is nothing to check.
    if (StartupFault::IsRaised() || !GlobalDataManager::IsValid() || !GlobalDataManager::I()->isRequestData()) return;
    if (const std::optional<std::string> fault = FindUnpricedSavedLevel(m_record, GlobalDataManager::I()->tables())) {
        StartupFault::Raise(*fault);
    }
}

SaveRecordReading SaveDataManager::Read(std::string_view stored, std::string& why) const {
    const SaveCipher::Opened opened = Cipher().Decrypt(stored);
    if (!opened.text) {
        why = opened.failure;
        return {};
    }
    SaveRecordReading reading = SaveRecord::Decode(*opened.text, m_record);
    if (!reading.record) {
        why = "entry " + std::to_string(reading.badPosition) + " of " + std::to_string(reading.valueCount) +
              " is not a valid value";
    }
    return reading;
}

std::string SaveDataManager::SetAside(std::string_view stored) {
    engine::SettingsStore& store = Store();
    const std::string base = Key(DamagedSuffix);
    std::string key = base;
    for (int copy = 1; store.HasKey(key); ++copy) {
        if (store.GetString(key) == stored) return key;  // this very text is kept already
        key = base + "." + std::to_string(copy);
    }
    store.SetString(key, stored);
    return key;
}

bool SaveDataManager::Write(const std::string& stored) {
    engine::SettingsStore& store = Store();
    // The record being replaced becomes the previous good one, in the same flush as the new record,
    // so the two can never disagree on disk. Writing the same text again keeps the older copy.
    if (!m_goodStored.empty() && m_goodStored != stored) store.SetString(Key(PreviousSuffix), m_goodStored);
    store.SetString(SaveDataKey, stored);
    m_goodStored = stored;
    return store.Flush();
}

void SaveDataManager::Save(bool isOnlineSave) {
    if (!m_rijndael) return;  // the start-up fault of the configuration says why
    const std::string stored = Cipher().Encrypt(m_record.Encode());
    // A failed write stays pending in the store, which says why once per cause (not at every save).
    Write(stored);
    if (isOnlineSave && OnlineSaveDataManager::IsValid()) OnlineSaveDataManager::I()->Save(stored);
}

void SaveDataManager::StartNewGame() {
    m_record = SaveRecord{};
    m_record.m_language = FirstLanguage(engine::Platform::PreferredLocales());
    Save(false);
}

void SaveDataManager::ResetGameData() {
    m_record = SaveRecord{};
    Save(false);
}

void SaveDataManager::SaveOnlineLoadData(std::span<const std::uint8_t> src) {
    const std::string stored = engine::crypto::ToText(src);
    std::string why;
    if (!Read(stored, why).record) {
        // The local save is worth more than a download we cannot read.
        engine::Log::Error("The downloaded save record cannot be read (" + why + "); the local save is kept and " +
                           "the download is kept under " + Quoted(SetAside(stored)));
        Store().Flush();
        return;
    }
    Write(stored);
    m_isLoaded = false;
    LoadStored();
}

int SaveDataManager::GetFreeTutorialId(FreeTutorialId id) const {
    const int index = static_cast<int>(id) - static_cast<int>(FreeTutorialId::Start);
    if (index < 0 || index >= SaveRecord::FREE_TUTORIAL_NUM) return 0;
    return m_record.m_freeTutorialIds[static_cast<std::size_t>(index)];
}

}  // namespace vellomir
