/*
 * Reads and writes typed preferences as text in the current Runtime's settings store. Get returns
 * a cached value while the store's revision stands still and otherwise goes through Read, which
 * parses the text or falls back to the default. Set turns the value into text and passes it to
 * Store, leaving the cache alone, so a new value reaches Get only through a changed revision.
 */
#include "engine/runtime/Preference.h"

#include <cmath>
#include <optional>

#include "engine/core/CharConv.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// Checking HasKey first keeps a missing key apart from a stored empty string: the first gives
// nullopt, the second an empty text.
std::optional<std::string> Stored(std::string_view key) {
    if (!Runtime::HasCurrent() || !Runtime::Settings().HasKey(key)) return std::nullopt;
    return Runtime::Settings().GetString(key);
}

// Without a Runtime the value is dropped, not kept for later.
void Store(std::string_view key, std::string_view text) {
    if (!Runtime::HasCurrent()) return;
    Runtime::Settings().SetString(key, text);
    Runtime::Settings().Flush();
}

}  // namespace

template <class T>
T Preference<T>::Get() const {
    if (!Runtime::HasCurrent()) return m_fallback;
    // Taken before Read, so a change made during the read leaves m_readAt behind and the next Get
    // reads again. With m_readAt 0 and revision 7 the first Get reads; later ones reuse m_value
    // until the revision moves to 8. This relies on the revision not being 0 at the first read.
    const std::uint64_t now = SettingsStore::Revision();
    if (m_readAt != now) {
        m_value = Read();
        m_readAt = now;
    }
    return m_value;
}

template <>
bool Preference<bool>::Read() const {
    std::optional<std::string> text = Stored(m_key);
    // An empty optional equals neither text, so a missing key and a text such as "yes" both end at
    // the fallback.
    if (text == "1") return true;
    if (text == "0") return false;
    return m_fallback;
}

template <>
void Preference<bool>::Set(bool value) const { Store(m_key, value ? "1" : "0"); }

template <>
float Preference<float>::Read() const {
    std::optional<std::string> text = Stored(m_key);
    float value = 0.0f;
    if (!text) return m_fallback;
    auto [end, error] = FromChars(text->data(), text->data() + text->size(), value);
    // The whole text must be a finite number: "0.5" is accepted, while "0.5x" stops early and
    // "inf" fails isfinite, so both give the fallback.
    return error == std::errc() && end == text->data() + text->size() && std::isfinite(value) ? value : m_fallback;
}

template <>
void Preference<float>::Set(float value) const { Store(m_key, std::to_string(value)); }

// A stored empty string counts as a value, so clearing the text does not bring the default back.
template <>
std::string Preference<std::string>::Read() const { return Stored(m_key).value_or(m_fallback); }

template <>
void Preference<std::string>::Set(std::string value) const { Store(m_key, value); }

// Get is defined only in this file, so another T needs its Read and Set specializations, their
// declarations in the header and an instantiation here, or its users will not link.
template class Preference<bool>;
template class Preference<float>;
template class Preference<std::string>;

}  // namespace engine
