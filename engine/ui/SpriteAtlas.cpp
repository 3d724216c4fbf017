/*
 * Builds sprites from a JSON description and the PNG of the same name. The registered loader reads
 * the picture's size, then the text, and passes both to Parse, which checks each entry against
 * that size. A bad entry is dropped with a warning and the rest still load, while a bad document
 * yields no atlas. Lookups later go by name in a sorted map.
 */
#include "engine/ui/SpriteAtlas.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Picture sizes are far below this, so sums of two such values never overflow.
constexpr std::int64_t MAX_PIXELS = 1 << 20;

// Fractional numbers are refused, even 64.0. The range is checked in 64 bits before callers narrow
// the value to int.
bool IsPixelCount(const nlohmann::json& value) {
    return value.is_number_integer() && value.get<std::int64_t>() >= -MAX_PIXELS && value.get<std::int64_t>() <= MAX_PIXELS;
}

std::optional<glm::ivec4> ReadRect(const nlohmann::json& entry) {
    // The key must be checked first, since indexing a const JSON object with a missing key is
    // undefined.
    for (const char* key : {"x", "y", "w", "h"})
        if (!entry.contains(key) || !IsPixelCount(entry[key])) return std::nullopt;
    return glm::ivec4(entry["x"].get<int>(), entry["y"].get<int>(), entry["w"].get<int>(), entry["h"].get<int>());
}

// No border means zeros, which pass the caller's check. A malformed one returns -1 in each field,
// which fails it, so the sprite is skipped instead of losing its border silently.
glm::ivec4 ReadBorder(const nlohmann::json& entry) {
    if (!entry.contains("border")) return glm::ivec4(0);
    const auto& border = entry["border"];
    if (!border.is_array() || border.size() != 4) return glm::ivec4(-1);
    glm::ivec4 values;
    for (int i = 0; i < 4; ++i) {
        if (!IsPixelCount(border[i])) return glm::ivec4(-1);
        values[i] = border[i].get<int>();
    }
    return values;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& json, std::shared_ptr<Texture> texture,
                                                const std::string& origin) {
    // The last argument turns exceptions off; broken JSON comes back as a discarded value, tested
    // next.
    nlohmann::json tree = nlohmann::json::parse(json, nullptr, false);
    if (tree.is_discarded() || !tree.is_object() || !tree.contains("sprites") || !tree["sprites"].is_object()) {
        Log::Error("SpriteAtlas: " + origin + " is not an atlas (expected {\"sprites\": {name: {x, y, w, h}}})");
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->m_texture = texture;
    // Without a texture the size is zero, so no entry fits and the atlas comes out empty.
    glm::ivec2 size = texture ? texture->size() : glm::ivec2(0);
    for (const auto& [name, entry] : tree["sprites"].items()) {
        auto rect = entry.is_object() ? ReadRect(entry) : std::nullopt;
        // z and w hold width and height. In a picture 256 wide, x 200 with width 64 ends at 264
        // and is refused; ending exactly at 256 is allowed.
        bool fits = rect && rect->x >= 0 && rect->y >= 0 && rect->z > 0 && rect->w > 0 && rect->x + rect->z <= size.x &&
                    rect->y + rect->w <= size.y;
        glm::ivec4 border = entry.is_object() ? ReadBorder(entry) : glm::ivec4(-1);
        // Opposite borders may meet but not overlap: left 40 and right 30 need 70 pixels, too many
        // for a sprite 64 wide.
        bool borderFits = border.x >= 0 && border.y >= 0 && border.z >= 0 && border.w >= 0 && rect &&
                          border.x + border.z <= rect->z && border.y + border.w <= rect->w;
        if (!fits || !borderFits) {
            Log::Warning("SpriteAtlas: " + origin + ": sprite \"" + name + "\" skipped (rectangle or border does not fit the picture)");
            continue;
        }
        // The sprite shares ownership of the texture, so it stays usable after the atlas is gone.
        atlas->m_sprites[name] = std::make_shared<Sprite>(name, texture, *rect, border);
    }
    return atlas;
}

// An unknown name logs a warning and records a miss on every call, so use HasSprite to probe for
// optional sprites.
std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    auto found = m_sprites.find(name);
    if (found != m_sprites.end()) return found->second;
    Log::Warning("SpriteAtlas: " + path() + " has no sprite \"" + name + "\"");
    Resources::RecordMiss(typeid(Sprite), path() + "#" + name);
    return nullptr;
}

// The names come out in sorted order, that of the map, not in file order.
std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : m_sprites) names.push_back(entry.first);
    return names;
}

void RegisterSpriteAtlasLoader() {
    Resources::RegisterLoader<SpriteAtlas>({".json"}, [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Resource> {
        std::filesystem::path picture = file;
        picture.replace_extension(".png");
        auto size = ReadPngSize(picture);
        if (!size) {
            Log::Error("SpriteAtlas: " + path + " has no picture beside it (" + picture.string() + ")");
            return nullptr;
        }
        // A file that cannot be read leaves the text empty, which Parse rejects as not being JSON.
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto texture = Texture::FromFile(picture, *size);
        texture->SetPath(path);
        return SpriteAtlas::Parse(text.str(), texture, file.string());
    });
}

}  // namespace engine
