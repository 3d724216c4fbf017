// Fuzz target: any text as a sprite atlas's JSON, for a picture whose size the first four bytes
// give. Every sprite the atlas keeps must lie inside the picture, with its border inside itself.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/SpriteAtlas.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vellomir::fuzz::QuietLog();
    if (size < 4) return 0;
    const glm::ivec2 pictureSize((data[0] << 8 | data[1]) % 4097, (data[2] << 8 | data[3]) % 4097);
    auto texture = std::make_shared<engine::Texture>(pictureSize);
    const std::string json(reinterpret_cast<const char*>(data) + 4, size - 4);
    const std::shared_ptr<engine::SpriteAtlas> atlas = engine::SpriteAtlas::Parse(json, texture, "fuzz.json");
    if (!atlas) return 0;
    for (const std::string& name : atlas->Names()) {
        const std::shared_ptr<engine::Sprite> sprite = atlas->GetSprite(name);
        FUZZ_CHECK(sprite);
        const glm::vec2 low = sprite->uvMin(), high = sprite->uvMax();
        FUZZ_CHECK(low.x >= 0.0f && low.y >= 0.0f && high.x <= 1.0f && high.y <= 1.0f && low.x < high.x && low.y < high.y);
        const glm::ivec4 border = sprite->border();
        FUZZ_CHECK(border.x >= 0 && border.y >= 0 && border.z >= 0 && border.w >= 0);
    }
    return 0;
}
