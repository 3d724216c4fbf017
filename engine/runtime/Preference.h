#pragma once
// Preference: one of the player's settings in the settings store, declared where it is used with
// its key, default and a line on what it does. It reads the current Runtime's store (its default
// while no Runtime runs or the stored text is not a value of its kind) and writes through at once.
//
//   inline const engine::Preference<bool> VSYNC{"Window.VSync", true, "wait for the display's refresh"};
//   if (VSYNC.Get()) ...
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

template <class T>
class Preference {
public:
    constexpr Preference(const char* key, T fallback, const char* about) : m_key(key), m_fallback(fallback), m_about(about) {}

    // Searches the store only when it may have changed since the last read (colour cycles ask
    // every frame, for every graphic they paint).
    T Get() const;
    // Stores the value and writes the store to disk (preferences change seldom; each change should last).
    void Set(T value) const;
    std::string_view key() const { return m_key; }
    T fallback() const { return m_fallback; }
    std::string_view about() const { return m_about; }

private:
    T Read() const;  // from the store, or the fallback

    const char* m_key;
    T m_fallback;
    const char* m_about;
    mutable T m_value{};
    mutable std::uint64_t m_readAt = 0;  // the store revision m_value was read at; 0: never read
};

template <> bool Preference<bool>::Read() const;
template <> void Preference<bool>::Set(bool value) const;
template <> float Preference<float>::Read() const;
template <> void Preference<float>::Set(float value) const;
template <> std::string Preference<std::string>::Read() const;
template <> void Preference<std::string>::Set(std::string value) const;
extern template class Preference<bool>;
extern template class Preference<float>;
extern template class Preference<std::string>;

}  // namespace engine
