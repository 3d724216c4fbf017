/*
 * Keeps two pools of registered clips, music and effects, and plays them through audio sources on
 * one persistent object. A sound must be registered before it is requested: an unknown key makes
 * the play calls return false without touching a source. Play, stop, pitch and volume calls reach
 * their source through GetAudioSource, which builds the whole set on first need, so even a stop
 * can create it. Switching sound off just sets a volume of 0, so a track keeps running and can
 * become audible again.
 */
#include "game/sound/SoundManager.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace vellomir {

void SoundManager::Register(std::map<std::string, Data, std::less<>>& pool, const std::string& key,
                            const std::string& resName) {
    // A missing clip is logged once, here; playing it later starts an empty source (silence).
    pool[key] = Data{key, resName, engine::Resources::Load<engine::AudioClip>(resName)};
}

void SoundManager::LoadBgm(const std::string& key, const std::string& resName) { Register(m_poolBgm, key, resName); }
void SoundManager::LoadSe(const std::string& key, const std::string& resName) { Register(m_poolSe, key, resName); }

bool SoundManager::PlayBgm(std::string_view key, bool isOn, float volume) {
    // The map's transparent comparator finds a string_view key without building a string.
    auto found = m_poolBgm.find(key);
    if (found == m_poolBgm.end()) return false;
    engine::AudioSource& source = GetAudioSource(Type::Bgm, 0);
    source.Stop();
    source.SetLoop(true);
    source.SetClip(found->second.Clip);
    source.Play();
    source.SetVolume(isOn ? volume : 0.0f);
    return true;
}

bool SoundManager::StopBgm() {
    GetAudioSource(Type::Bgm, 0).Stop();
    return true;
}

void SoundManager::SetBgmPitch(float pitch) { GetAudioSource(Type::Bgm, 0).SetPitch(pitch); }
float SoundManager::GetBgmPitch() { return GetAudioSource(Type::Bgm, 0).pitch(); }
void SoundManager::OnOffBgm(bool isOn, float volume) { GetAudioSource(Type::Bgm, 0).SetVolume(isOn ? volume : 0.0f); }

bool SoundManager::PlaySe(std::string_view key, bool isOn, int channel, bool isLoop, float volume) {
    auto found = m_poolSe.find(key);
    if (found == m_poolSe.end()) return false;
    float audible = isOn ? volume : 0.0f;
    engine::AudioSource& source = GetAudioSource(Type::Se, channel);
    if (IsChannel(channel)) {
        source.SetClip(found->second.Clip);
        source.SetVolume(audible);
        source.SetLoop(isLoop);
        source.Play();
    } else {
        source.SetVolume(audible);
        // isLoop has no effect on the shared source. A registered sound without a clip plays
        // nothing, yet the result is true, as the key was found.
        if (found->second.Clip) source.PlayOneShot(found->second.Clip);
    }
    return true;
}

void SoundManager::StopSe(int channel) { GetAudioSource(Type::Se, channel).Stop(); }
bool SoundManager::IsSePlay(int channel) { return GetAudioSource(Type::Se, channel).isPlaying(); }

// Overwrites the volumes given to PlaySe: a channel started at 0.5 comes back at 1.0 after off and
// on.
void SoundManager::OnOffSe(bool isOn) {
    float volume = isOn ? 1.0f : 0.0f;
    GetAudioSource(Type::Se, SHARED_CHANNEL).SetVolume(volume);
    for (int channel = 0; channel < SE_CHANNEL; ++channel) GetAudioSource(Type::Se, channel).SetVolume(volume);
}

engine::AudioSource& SoundManager::GetAudioSource(Type type, int channel) {
    // The reference also turns empty when the holder has been destroyed; a fresh set of sources is
    // then made.
    if (!m_object) CreateSources();
    if (type == Type::Bgm) return *m_sourceBgm;
    return IsChannel(channel) ? *m_sourceSeArray[static_cast<std::size_t>(channel)] : *m_sourceSeDefault;
}

void SoundManager::CreateSources() {
    engine::GameObject& holder = engine::GameObject::Create("Sound");
    engine::DontDestroyOnLoad(holder);
    m_object = engine::Ref<engine::GameObject>(holder);
    m_sourceBgm = engine::Ref<engine::AudioSource>(holder.AddComponent<engine::AudioSource>());
    m_sourceSeDefault = engine::Ref<engine::AudioSource>(holder.AddComponent<engine::AudioSource>());
    for (auto& channel : m_sourceSeArray) channel = engine::Ref<engine::AudioSource>(holder.AddComponent<engine::AudioSource>());
}

void SoundManager::OnDestroy() {
    // The holder would otherwise outlive its manager and keep playing (a fresh application makes its own).
    if (engine::GameObject* holder = m_object.Get()) engine::Destroy(*holder);
}

}  // namespace vellomir
