/*
 * Checks the atlas packer and the two real sprite lists. The packing test feeds generated pictures
 * to PackAtlas, parses the JSON index it returns and holds the rectangles found there against the
 * texture. The name test builds the stage and menu lists and looks up the names the game asks for,
 * without packing them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/AtlasSprites.h"

namespace assetgen {
namespace {

struct Rect {
    int x, y, w, h;
};

// The JSON object iterates its keys in sorted order, so the rectangles come as s0, s1, s10, s11
// and so on, not in the order of the sprites vector. The numbers in the overlap message are
// positions in that sorted order.
std::vector<Rect> Rects(const nlohmann::json& index) {
    std::vector<Rect> rects;
    for (const auto& [name, s] : index["sprites"].items()) rects.push_back({s["x"], s["y"], s["w"], s["h"]});
    return rects;
}

TEST(Atlas, PacksWithoutOverlapInsideTheTextureAndCopiesEachPicture) {
    std::vector<Sprite> sprites;
    for (int i = 0; i < 40; ++i) {
        // 37 shares no factor with 90, nor 53 with 70, so the 40 sizes differ. Widths stay within
        // 10 to 99 and heights within 8 to 77; i = 3 gives 31 by 27.
        const int w = 10 + (i * 37) % 90, h = 8 + (i * 53) % 70;
        sprites.push_back({"s" + std::to_string(i), Canvas(w, h, Color(static_cast<float>(i) / 40.0f, 0.5f, 0.25f, 1.0f)), std::nullopt});
    }
    sprites[3].border = std::array<int, 4>{1, 2, 3, 4};
    const PackedAtlas atlas = PackAtlas(sprites, 256);
    const nlohmann::json index = nlohmann::json::parse(atlas.index);
    // An assertion, because a lookup of an absent name in a const json object is undefined.
    ASSERT_EQ(index["sprites"].size(), sprites.size());
    EXPECT_EQ(index["sprites"]["s3"]["border"], nlohmann::json::array({1, 2, 3, 4}));
    EXPECT_FALSE(index["sprites"]["s4"].contains("border"));

    const std::vector<Rect> rects = Rects(index);
    for (std::size_t a = 0; a < rects.size(); ++a) {
        const Rect& r = rects[a];
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.w, atlas.texture.Width());
        EXPECT_LE(r.y + r.h, atlas.texture.Height());
        for (std::size_t b = a + 1; b < rects.size(); ++b) {
            const Rect& o = rects[b];
            // Far edges are exclusive: a rectangle at x 2 with width 10 is apart from one that
            // starts at x 12.
            const bool apart = r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
            EXPECT_TRUE(apart) << "sprites " << a << " and " << b << " overlap";
        }
    }
    for (const Sprite& s : sprites) {
        const auto& e = index["sprites"][s.name];
        // Each picture is one flat colour, so its centre in the atlas must equal its corner pixel
        // exactly. Red grows by 1/40 per sprite, so a swapped position shows as a wrong colour.
        const glm::vec4 inAtlas = atlas.texture.At(static_cast<int>(e["x"]) + s.picture.Width() / 2, static_cast<int>(e["y"]) + s.picture.Height() / 2);
        EXPECT_EQ(inAtlas, s.picture.At(0, 0)) << s.name;
    }
}

std::set<std::string> Names(const std::vector<Sprite>& sprites) {
    std::set<std::string> names;
    // The index is keyed by name, so a repeated name would overwrite the earlier entry.
    for (const Sprite& s : sprites) EXPECT_TRUE(names.insert(s.name).second) << "duplicate sprite " << s.name;
    return names;
}

// Every sprite the HUD and the menus take by name.
TEST(Atlas, HoldsEverySpriteTheGameNames) {
    const std::set<std::string> stage = Names(StageMainSprites());
    for (const char* name : {"flame", "sidetri_on", "smoke_frame", "R_hands", "screen", "gf_pu", "stop", "bonus_on", "white",
                             "item_base", "item_on_wide", "light_icon", "item_on_laser", "laser_icon"})
        EXPECT_TRUE(stage.count(name)) << "StageMain lacks " << name;
    const std::set<std::string> menu = Names(MenuMainSprites());
    for (const char* name : {"gf_we", "ranking", "retry", "shop", "setting", "share", "review", "collection", "dress", "gf_pink",
                             "close_pink", "white", "gf_o", "close_o", "dress_o", "gf_g", "close_g", "gf_pu", "close_pu", "close_we"})
        EXPECT_TRUE(menu.count(name)) << "MenuMain lacks " << name;
    for (char d = '0'; d <= '9'; ++d) EXPECT_TRUE(stage.count(std::string("num_") + d));
}

}  // namespace
}  // namespace assetgen
