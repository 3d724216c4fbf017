/*
 * Draws a gold bolt with a pale highlight along its upper left and appends it to the caller's
 * sprite list.
 */
#include "tools/assetgen/ShopSprites.h"

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/UiKit.h"

namespace assetgen {

namespace {

using namespace palette;

// A lightning bolt: the light's power.
Canvas DamageBolt(int size) {
    const Shape bolt = Polygon({{0.12f, -0.86f}, {-0.46f, 0.12f}, {-0.06f, 0.12f}, {-0.24f, 0.86f}, {0.46f, -0.2f}, {0.06f, -0.2f}, {0.3f, -0.86f}});
    // The offset thickens the bolt by 0.03 and rounds its outer corners, since the polygon's
    // distance is exact.
    Canvas c = Sticker(size, Offset(bolt, 0.03f), GOLD);
    StickerPart(c, Polygon({{0.1f, -0.7f}, {-0.28f, 0.02f}, {-0.12f, 0.02f}, {0.16f, -0.7f}}), LIGHT);
    return c;
}

}  // namespace

void AddShopSprites(std::vector<Sprite>& list) { list.push_back({"shop_damage", DamageBolt(112), std::nullopt}); }

}  // namespace assetgen
