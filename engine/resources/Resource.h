#pragma once
// Resource: anything loaded by path (text, texture, clip, template, atlas). Shared by the cache and
// its users; Resources::UnloadUnused drops those only the cache still holds.
#include <string>

namespace engine {

class Resource {
public:
    virtual ~Resource() = default;
    const std::string& path() const { return m_path; }
    void SetPath(std::string path) { m_path = std::move(path); }

private:
    std::string m_path;
};

// A text file: CSV tables, configuration, any text the game reads whole.
class TextAsset final : public Resource {
public:
    explicit TextAsset(std::string text) : m_text(std::move(text)) {}
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

}  // namespace engine
