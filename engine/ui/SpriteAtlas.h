#pragma once
// SpriteAtlas: the resource "Sprites/<Name>": <Name>.png and <Name>.json beside it,
//   {"sprites": {"flame": {"x": 0, "y": 0, "w": 64, "h": 64, "border": [l, t, r, b]}, ...}}
// (pixels, origin top-left; border optional, for nine-slice images).
//
//   auto atlas = Resources::Load<SpriteAtlas>("Sprites/StageMain");
//   image.SetSprite(atlas->GetSprite("flame"));   // none (and one log line) when the name is unknown
//
// Entries that do not fit the picture or lack a field are skipped with a log line.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/resources/Resource.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteAtlas final : public Resource {
public:
    // Reads the JSON text for a texture; origin names the file in log lines. None when it is not JSON.
    static std::shared_ptr<SpriteAtlas> Parse(const std::string& json, std::shared_ptr<Texture> texture,
                                              const std::string& origin);

    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    bool HasSprite(const std::string& name) const { return m_sprites.count(name) != 0; }
    std::vector<std::string> Names() const;
    int spriteCount() const { return static_cast<int>(m_sprites.size()); }
    const std::shared_ptr<Texture>& texture() const { return m_texture; }

private:
    std::shared_ptr<Texture> m_texture;
    std::map<std::string, std::shared_ptr<Sprite>> m_sprites;
};

// Registers the loader of sprite atlases (".json" with the ".png" beside it).
void RegisterSpriteAtlasLoader();

}  // namespace engine
