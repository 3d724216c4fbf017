/*
 * Composes each icon from a few shapes in a unit space centred on the origin, with y down. The
 * shapes that share one silhouette are first united and passed to Sticker, which gives the canvas;
 * details then go on with StickerPart, later ones over earlier ones. Neighbouring shapes mostly
 * overlap a little so that no seam shows, which matters when a size or position changes.
 * BatteryIcon is the exception: it may be other than square, so it sets up its own canvas and
 * frame.
 */
#include "tools/assetgen/Icons.h"

#include <cmath>

#include "tools/assetgen/Glyphs.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/UiKit.h"

namespace assetgen::icons {

namespace {

using namespace palette;
constexpr float TAU = 6.2831853f;

}  // namespace

Canvas Pause(int size, Color fill) {
    // The bars cover 0.14 to 0.5 on either side of the middle, leaving a gap of 0.28.
    return Sticker(size, Union(RoundedBox({-0.32f, 0.0f}, {0.18f, 0.62f}, 0.08f), RoundedBox({0.32f, 0.0f}, {0.18f, 0.62f}, 0.08f)), fill);
}

Canvas Play(int size, Color fill) {
    return Sticker(size, Offset(Polygon({{-0.4f, -0.62f}, {0.62f, 0.0f}, {-0.4f, 0.62f}}), 0.06f), fill);
}

Canvas Hand(int size) {
    // A pointing glove: the finger up, the palm below.
    const Shape palm = RoundedBox({0.05f, 0.45f}, {0.42f, 0.38f}, 0.2f);
    const Shape finger = Capsule({-0.12f, -0.72f}, {-0.12f, 0.2f}, 0.15f);
    const Shape thumb = Capsule({-0.5f, 0.2f}, {-0.3f, 0.45f}, 0.13f);
    const Shape knuckles = Union(Capsule({0.12f, 0.05f}, {0.12f, 0.25f}, 0.13f), Capsule({0.36f, 0.1f}, {0.36f, 0.3f}, 0.12f));
    // Palm, finger, thumb and knuckles become one shape before Sticker sees them, so they share a
    // silhouette; the small blend radii soften the creases where they meet.
    Canvas c = Sticker(size, SmoothUnion(SmoothUnion(palm, finger, 0.05f), Union(thumb, knuckles), 0.04f), WHITE);
    StickerPart(c, RoundedBox({0.05f, 0.82f}, {0.4f, 0.06f}, 0.03f), Hex(0xD8D0F0));
    return c;
}

Canvas WideLight(int size, Color fill) {
    Shape rays = Circle({0.0f, 0.0f}, 0.4f);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * TAU / 8.0f;
        const glm::vec2 d(std::cos(a), std::sin(a));
        // Each ray starts at 0.58, clear of the disc's edge at 0.4, so the rays read as separate
        // strokes. For i = 2 the direction is (0, 1), straight down.
        rays = Union(rays, Capsule(d * 0.58f, d * 0.82f, 0.08f));
    }
    return Sticker(size, rays, fill);
}

Canvas Laser(int size, Color fill) {
    // The beam runs from y = -0.95 to 0.05 and ends inside the star, which joins the two.
    Canvas c = Sticker(size, Union(Star({0.0f, 0.15f}, 4, 0.55f, 0.14f), RoundedBox({0.0f, -0.45f}, {0.09f, 0.5f}, 0.08f)), fill);
    StickerPart(c, Circle({0.0f, 0.15f}, 0.1f), WHITE);
    return c;
}

Canvas Trophy(int size) {
    // The box cuts the circle off above y = -0.55 and leaves a bowl, and the rim bar lies across
    // that cut.
    const Shape cup = Union(Intersect(Circle({0.0f, -0.3f}, 0.55f), RoundedBox({0.0f, -0.05f}, {0.6f, 0.5f}, 0.0f)), RoundedBox({0.0f, -0.55f}, {0.55f, 0.08f}, 0.04f));
    const Shape handles = Union(Ring({-0.55f, -0.3f}, 0.2f, 0.06f), Ring({0.55f, -0.3f}, 0.2f, 0.06f));
    // The stem spans 0.18 to 0.58, so it runs into the bowl, which ends at 0.25, and into the
    // foot, which starts at 0.56.
    const Shape stand = Union(RoundedBox({0.0f, 0.38f}, {0.1f, 0.2f}, 0.02f), RoundedBox({0.0f, 0.66f}, {0.38f, 0.1f}, 0.04f));
    Canvas c = Sticker(size, Union(Union(cup, handles), stand), GOLD);
    StickerPart(c, Star({0.0f, -0.2f}, 5, 0.2f, 0.09f), WHITE);
    return c;
}

Canvas Retry(int size) {
    // The triangle has its corner at the ring's centre and cuts a gap in the upper right. Its far
    // side at x = 0.9 must stay beyond the ring's outer edge, or a sliver of ring would remain.
    const Shape arc = Subtract(Ring({0.0f, 0.05f}, 0.5f, 0.14f), Polygon({{0.0f, 0.05f}, {0.9f, -0.9f}, {0.9f, 0.0f}}));
    // Covers the upper end of the gap and points right, so the arrow runs clockwise.
    const Shape head = Polygon({{0.2f, -0.78f}, {0.72f, -0.42f}, {0.22f, -0.12f}});
    return Sticker(size, Union(arc, head), MENU_GREEN);
}

Canvas Shop(int size) {
    const Shape bag = RoundedBox({0.0f, 0.2f}, {0.6f, 0.5f}, 0.15f);
    // The box keeps the ring above y = -0.2, while the bag starts at -0.3, so the handle's ends
    // sink into the bag.
    const Shape handle = Intersect(Ring({0.0f, -0.3f}, 0.3f, 0.07f), RoundedBox({0.0f, -0.5f}, {0.5f, 0.3f}, 0.0f));
    Canvas c = Sticker(size, Union(bag, handle), MENU_PINK);
    StickerPart(c, Circle({0.0f, 0.25f}, 0.28f), GOLD, 0.05f);
    // Text is placed by its top-left corner, so centring takes arithmetic: at height 0.3 one glyph
    // is 4 × 0.3 / 6 = 0.2 wide, and an origin of (-0.1, 0.1) puts its middle on the coin's at (0,
    // 0.25).
    StickerPart(c, TextShape("G", {-0.1f, 0.1f}, 0.3f, 0.07f), GOLD_DARK);
    return c;
}

Canvas Gear(int size) {
    Shape gear = Circle({0.0f, 0.0f}, 0.55f);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * TAU / 8.0f;
        // Each tooth is built at the top and turned about the origin in steps of an eighth of a
        // turn. Its inner edge at 0.52 lies within the disc of radius 0.55, so the teeth stay
        // attached.
        gear = Union(gear, Rotate(RoundedBox({0.0f, -0.68f}, {0.14f, 0.16f}, 0.04f), a, {0.0f, 0.0f}));
    }
    return Sticker(size, Subtract(gear, Circle({0.0f, 0.0f}, 0.22f)), MENU_PURPLE);
}

Canvas Share(int size) {
    const glm::vec2 a{0.45f, -0.5f}, b{-0.45f, 0.0f}, d{0.45f, 0.5f};
    const Shape links = Union(Capsule(a, b, 0.07f), Capsule(b, d, 0.07f));
    // The discs are wider than the links and centred on their ends, so they hide the joints.
    const Shape nodes = Union(Union(Circle(a, 0.22f), Circle(b, 0.22f)), Circle(d, 0.22f));
    return Sticker(size, Union(links, nodes), Hex(0x4AA8FF));
}

Canvas ReviewStar(int size) {
    return Sticker(size, Offset(Star({0.0f, 0.05f}, 5, 0.78f, 0.36f), 0.05f), GOLD);
}

Canvas Collection(int size) {
    Canvas c = Sticker(size, RoundedBox({0.0f, 0.0f}, {0.62f, 0.75f}, 0.1f), MENU_GREEN);
    // The strip along the left edge, a darker shade of the cover, reads as the book's spine.
    StickerPart(c, RoundedBox({-0.5f, 0.0f}, {0.08f, 0.75f}, 0.02f), Shade(MENU_GREEN, 0.7f));
    const Shape ghost = SmoothUnion(Circle({0.06f, -0.1f}, 0.3f), RoundedBox({0.06f, 0.18f}, {0.3f, 0.22f}, 0.1f), 0.05f);
    StickerPart(c, ghost, WHITE, 0.04f);
    StickerPart(c, Circle({-0.04f, -0.12f}, 0.05f), INK);
    StickerPart(c, Circle({0.12f, -0.12f}, 0.05f), INK);
    return c;
}

Canvas Dress(int size, Color fill) {
    const Shape bodice = Polygon({{-0.25f, -0.62f}, {0.25f, -0.62f}, {0.18f, -0.1f}, {-0.18f, -0.1f}});
    const Shape skirt = Polygon({{-0.18f, -0.12f}, {0.18f, -0.12f}, {0.7f, 0.72f}, {-0.7f, 0.72f}});
    const Shape straps = Union(Capsule({-0.22f, -0.62f}, {-0.12f, -0.85f}, 0.05f), Capsule({0.22f, -0.62f}, {0.12f, -0.85f}, 0.05f));
    Canvas c = Sticker(size, Union(SmoothUnion(bodice, skirt, 0.05f), straps), fill);
    // The belt lies over the waist, where bodice and skirt overlap between -0.12 and -0.1.
    StickerPart(c, RoundedBox({0.0f, -0.1f}, {0.22f, 0.05f}, 0.02f), WHITE);
    return c;
}

Canvas Close(int size, Color plate) {
    Canvas c = Sticker(size, Circle({0.0f, 0.0f}, 0.85f), plate, 0.07f);
    StickerPart(c, Union(Capsule({-0.32f, -0.32f}, {0.32f, 0.32f}, 0.11f), Capsule({-0.32f, 0.32f}, {0.32f, -0.32f}, 0.11f)), WHITE, 0.05f);
    return c;
}

// The two flags are independent and can both be set; the stroke for crossed is drawn last, so it
// lies over the lens and the arrows.
Canvas Camera(int size, bool crossed, bool switching) {
    Canvas c = Sticker(size, Union(RoundedBox({0.0f, 0.1f}, {0.72f, 0.5f}, 0.12f), RoundedBox({-0.2f, -0.45f}, {0.25f, 0.12f}, 0.05f)), Hex(0x6A7AA8));
    StickerPart(c, Circle({0.0f, 0.12f}, 0.3f), Hex(0xBFD8FF), 0.06f);
    if (switching)
        StickerPart(c, Union(Polygon({{0.5f, -0.75f}, {0.85f, -0.55f}, {0.5f, -0.35f}}), Polygon({{-0.5f, 0.95f}, {-0.85f, 0.75f}, {-0.5f, 0.55f}})), GOLD, 0.04f);
    if (crossed) StickerPart(c, Capsule({-0.75f, 0.75f}, {0.75f, -0.75f}, 0.08f), Hex(0xFF4A5A), 0.04f);
    return c;
}

Canvas Bulb(int size) {
    // The base starts at 0.28, above the glass circle's lowest point at 0.32, so the two join.
    Canvas c = Sticker(size, Union(Circle({0.0f, -0.18f}, 0.5f), RoundedBox({0.0f, 0.5f}, {0.22f, 0.22f}, 0.06f)), Hex(0xFFE27A));
    StickerPart(c, Ellipse({-0.18f, -0.35f}, {0.12f, 0.18f}), WHITE);
    return c;
}

Canvas Note(int size) {
    // The stem's left half overlaps the note head, and the flag starts on the stem's middle line
    // at x = -0.1.
    const Shape note = Union(Union(Ellipse({-0.3f, 0.5f}, {0.25f, 0.18f}), RoundedBox({-0.1f, -0.1f}, {0.06f, 0.6f}, 0.03f)),
                             Polygon({{-0.1f, -0.7f}, {0.5f, -0.45f}, {0.5f, -0.2f}, {-0.1f, -0.42f}}));
    return Sticker(size, note, MENU_PINK);
}

Canvas Speaker(int size) {
    const Shape body = Polygon({{-0.7f, -0.2f}, {-0.35f, -0.2f}, {0.1f, -0.6f}, {0.1f, 0.6f}, {-0.35f, 0.2f}, {-0.7f, 0.2f}});
    // Both rings are centred on the cone's mouth at x = 0.1. The box starts at x = 0.2, so only
    // arcs to the right survive and none cross the cone.
    const Shape waves = Intersect(Union(Ring({0.1f, 0.0f}, 0.35f, 0.06f), Ring({0.1f, 0.0f}, 0.6f, 0.06f)), RoundedBox({0.6f, 0.0f}, {0.4f, 0.7f}, 0.0f));
    return Sticker(size, Union(body, waves), Hex(0x4AA8FF));
}

Canvas Medal(int size) {
    Canvas c = Sticker(size, Union(Polygon({{-0.4f, -0.8f}, {-0.1f, -0.8f}, {0.1f, -0.2f}, {-0.2f, -0.2f}}), Polygon({{0.4f, -0.8f}, {0.1f, -0.8f}, {-0.1f, -0.2f}, {0.2f, -0.2f}})), MENU_PINK);
    StickerPart(c, Circle({0.0f, 0.25f}, 0.45f), GOLD, 0.07f);
    StickerPart(c, Star({0.0f, 0.27f}, 5, 0.25f, 0.11f), WHITE);
    return c;
}

Canvas Globe(int size) {
    Canvas c = Sticker(size, Circle({0.0f, 0.0f}, 0.75f), Hex(0x4AA8FF));
    const Shape lines = Union(Union(Ellipse({0.0f, 0.0f}, {0.3f, 0.75f}), Capsule({-0.75f, 0.0f}, {0.75f, 0.0f}, 0.0f)), Capsule({0.0f, -0.75f}, {0.0f, 0.75f}, 0.0f));
    StickerPart(c, Outline(lines, 0.04f), WHITE);
    return c;
}

Canvas Lock(int size) {
    // The box keeps the ring down to y = -0.2, just where the lock's body begins, so the shackle
    // meets it.
    Canvas c = Sticker(size, Union(RoundedBox({0.0f, 0.25f}, {0.55f, 0.45f}, 0.1f), Intersect(Ring({0.0f, -0.25f}, 0.33f, 0.09f), RoundedBox({0.0f, -0.5f}, {0.5f, 0.3f}, 0.0f))), GOLD);
    StickerPart(c, Circle({0.0f, 0.22f}, 0.1f), INK);
    return c;
}

Canvas Question(int size) {
    Canvas c = Sticker(size, Circle({0.0f, 0.0f}, 0.85f), MENU_PURPLE, 0.07f);
    // At height 1 the glyph is about 0.67 wide, so x = -0.33 and y = -0.5 centre it on the disc.
    StickerPart(c, TextShape("?", {-0.33f, -0.5f}, 1.0f, 0.2f), WHITE);
    return c;
}

Canvas StarIcon(int size) { return Sticker(size, Offset(Star({0.0f, 0.05f}, 5, 0.8f, 0.38f), 0.06f), GOLD); }

Canvas Coin(int size) {
    Canvas c = Sticker(size, Circle({0.0f, 0.0f}, 0.8f), GOLD);
    StickerPart(c, Ring({0.0f, 0.0f}, 0.6f, 0.04f), GOLD_DARK);
    StickerPart(c, TextShape("G", {-0.25f, -0.38f}, 0.76f, 0.17f), GOLD_DARK);
    return c;
}

Canvas Present(int size) {
    // The lid reaches down to -0.21 and the box up to -0.25, so they overlap; the lid's extra 0.1
    // on each side makes the step between them.
    Canvas c = Sticker(size, Union(RoundedBox({0.0f, 0.25f}, {0.62f, 0.5f}, 0.06f), RoundedBox({0.0f, -0.35f}, {0.72f, 0.14f}, 0.05f)), MENU_PINK);
    StickerPart(c, RoundedBox({0.0f, 0.1f}, {0.12f, 0.66f}, 0.0f), GOLD);
    StickerPart(c, Union(Ellipse({-0.25f, -0.6f}, {0.25f, 0.14f}), Ellipse({0.25f, -0.6f}, {0.25f, 0.14f})), GOLD, 0.05f);
    return c;
}

Canvas Back(int size) {
    // The shaft starts at -0.2, inside the head, whose back edge is at -0.1.
    return Sticker(size, Union(Polygon({{-0.75f, 0.0f}, {-0.1f, -0.6f}, {-0.1f, 0.6f}}), RoundedBox({0.25f, 0.0f}, {0.45f, 0.18f}, 0.06f)), MENU_WHITE);
}

// Points straight down: its tip is the bottom middle of the picture.
Canvas TutorialArrow(int size) {
    return Sticker(size, Union(Polygon({{0.0f, -0.92f}, {-0.62f, -0.1f}, {0.62f, -0.1f}}), RoundedBox({0.0f, 0.42f}, {0.24f, 0.52f}, 0.08f)), GOLD);
}

Canvas BatteryIcon(int w, int h) {
    Canvas c(w, h);
    const float s = static_cast<float>(h) * 0.5f;
    // The scale makes half the picture's height 1.1 units. The nub's top at -1.02 plus 0.08 of ink
    // comes to exactly 1.1, so a taller body or thicker outline would be cut off.
    const Frame f{glm::vec2(w * 0.5f, h * 0.5f), s / 1.1f};
    // The half width follows the picture's proportions, and h must not be zero. For 60 by 100
    // pixels hw is 0.54, or 0.62 with ink, inside the 0.66 units available.
    const float hw = static_cast<float>(w) / static_cast<float>(h) * 0.9f;
    const Shape body = Union(RoundedBox({0.0f, 0.08f}, {hw, 0.9f}, 0.18f), RoundedBox({0.0f, -0.92f}, {hw * 0.4f, 0.1f}, 0.04f));
    c.Fill(Offset(body, 0.08f), INK, f);
    c.Fill(body, WHITE, f);
    c.Fill(Polygon({{0.1f, -0.6f}, {-0.35f, 0.15f}, {-0.02f, 0.15f}, {-0.12f, 0.75f}, {0.35f, -0.1f}, {0.03f, -0.1f}}), Hex(0xB8B8C8), f);
    return c;
}

}  // namespace assetgen::icons
