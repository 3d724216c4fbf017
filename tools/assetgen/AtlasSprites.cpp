/*
 * Paints the sprites of the stage and menu atlases and queues the jobs that write them. Small
 * painters each return a Canvas, and StageMainSprites and MenuMainSprites give those pictures
 * their names and nine-slice borders. AddAtlases then packs each list and outputs a texture, a
 * JSON index and one thumbnail per sprite. A border has to enclose the rounded corners its painter
 * draws, so sizes and radii here are tied to the border numbers in the lists.
 */
#include "tools/assetgen/AtlasSprites.h"

#include <cmath>
#include <string>

#include "tools/assetgen/Glyphs.h"
#include "tools/assetgen/Icons.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/ShopSprites.h"
#include "tools/assetgen/UiKit.h"

namespace assetgen {

namespace {

using namespace palette;
using Border = std::array<int, 4>;

Sprite Plain(std::string name, Canvas picture) { return {std::move(name), std::move(picture), std::nullopt}; }
// The same inset on all four sides. Sprites that need unequal insets build their Border in the
// list itself.
Sprite Sliced(std::string name, Canvas picture, int border) { return {std::move(name), std::move(picture), Border{border, border, border, border}}; }

// A plain white square: backdrops and tinted fills.
Canvas White() { return Canvas(16, 16, WHITE); }

// The frame around the stage view: a double white line with rounded corners, open in the middle.
// White, because the HUD tints it by the time left and cycles it through the rainbow in bonus time.
Canvas StageFrame() {
    // The outer line's box runs from 10 to 150 with radius 36, so its corners end at 46; the inner
    // one starts at 22 with radius 26 and ends at 48. The border of 48 given in StageMainSprites
    // therefore keeps both curves out of the stretched part.
    const int s = 160;
    Canvas c(s, s);
    const glm::vec2 centre(s * 0.5f);
    c.Fill(Outline(RoundedBox(centre, glm::vec2(s * 0.5f - 10.0f), 36.0f), 7.0f), Hex(0xFFFFFF, 0.25f), Frame::Pixels(), Blend::Over, 8.0f);
    c.Fill(Outline(RoundedBox(centre, glm::vec2(s * 0.5f - 10.0f), 36.0f), 3.5f), WHITE, Frame::Pixels());
    c.Fill(Outline(RoundedBox(centre, glm::vec2(s * 0.5f - 22.0f), 26.0f), 1.5f), Hex(0xFFFFFF, 0.6f), Frame::Pixels());
    return c;
}

Canvas SideTriangle() {
    Canvas c(48, 48);
    // The larger faint triangle goes down first and shows as a halo around the solid one, which
    // points right.
    c.Fill(Polygon({{10.0f, 6.0f}, {40.0f, 24.0f}, {10.0f, 42.0f}}), Hex(0xFFFFFF, 0.35f), Frame::Pixels(), Blend::Over, 6.0f);
    c.Fill(Offset(Polygon({{12.0f, 10.0f}, {36.0f, 24.0f}, {12.0f, 38.0f}}), 2.0f), WHITE, Frame::Pixels());
    return c;
}

// The low-time smoke around the frame: dense at the edges, clear inside.
Canvas SmokeFrame() {
    const int s = 192;
    Canvas c(s, s);
    c.FillAll(Paint([&](glm::vec2 p) {
                  // Distance to the nearest of the four sides, 0 at the rim and 96 in the centre.
                  const float edge = std::min(std::min(p.x, s - p.x), std::min(p.y, s - p.y));
                  // The product of the sines stays within -1 and 1, so this factor runs from 0.4
                  // to 1.0 and thins the smoke without ever removing it.
                  const float wisps = 0.7f + 0.3f * std::sin(p.x * 0.11f + std::sin(p.y * 0.07f) * 2.0f) * std::sin(p.y * 0.13f);
                  // Opacity reaches zero 70 pixels in. The sprite's border is 80, so the whole
                  // fade stays in the edge slices and the stretched centre is clear.
                  return WithAlpha(Hex(0xFFE0D8), (1.0f - Smoothstep(0.0f, 70.0f, edge)) * wisps);
              }),
              Frame::Pixels());
    return c;
}

// The lower board (the touch area): a dark glass plate with a faint grid, white rim.
Canvas Screen() {
    const int s = 128;
    Canvas c = Panel(s, s, 28.0f, Hex(0x2A2448, 0.85f), WHITE, 3.0f, false);
    // The grid is clipped to a box 6 pixels inside the plate, which keeps it off the rim.
    c.Fill(Intersect(RoundedBox(glm::vec2(s * 0.5f), glm::vec2(s * 0.5f - 6.0f), 22.0f), Shape{[](glm::vec2 p) {
                                                                                          // Each coordinate folds into a 16-pixel cell and
                                                                                          // gives the distance from the cell's middle: 0 at x
                                                                                          // = 8, and 8 at x = 16, on the cell's edge.
                                                                                          const float gx = std::abs(std::fmod(p.x, 16.0f) - 8.0f), gy = std::abs(std::fmod(p.y, 16.0f) - 8.0f);
                                                                                          // Negative means inside the shape. On a cell edge
                                                                                          // the result is 7.4 - 8 = -0.6, in the middle 7.4,
                                                                                          // so the lines are 1.2 pixels wide and 16 apart.
                                                                                          return 7.4f - std::max(gx, gy);
                                                                                      },
                                                                                      {glm::vec2(0.0f), glm::vec2(static_cast<float>(s))}}),
           Hex(0xFFFFFF, 0.07f), Frame::Pixels());
    return c;
}

Canvas GaugeFill() {
    Canvas c(256, 32);
    // The radius equals the half height, so the ends are half circles. They begin at x = 2 and end
    // at 15, just inside the 16-pixel side borders of bonus_on.
    const Shape bar = RoundedBox({128.0f, 16.0f}, {126.0f, 13.0f}, 13.0f);
    c.Fill(bar, Paint([](glm::vec2 p) { return Mix(WHITE, Hex(0xD8D8E8), p.y / 32.0f); }), Frame::Pixels());
    // Clipping the highlight to the bar keeps it from spilling over the round ends.
    c.Fill(Intersect(bar, RoundedBox({128.0f, 9.0f}, {118.0f, 4.0f}, 4.0f)), Hex(0xFFFFFF, 0.7f), Frame::Pixels());
    return c;
}

Canvas GaugeBase() {
    Canvas c(256, 40);
    c.Fill(RoundedBox({128.0f, 20.0f}, {126.0f, 18.0f}, 18.0f), WHITE, Frame::Pixels());
    // The dark box is 5 pixels smaller on each side than the white one below it, and what remains
    // visible is the rim. The outer ends curve until x = 2 + 18 = 20, which is the side border of
    // bonus_base.
    c.Fill(RoundedBox({128.0f, 20.0f}, {121.0f, 13.0f}, 13.0f), Hex(0x3A3458), Frame::Pixels());
    return c;
}

Canvas ItemBase() { return Panel(112, 112, 26.0f, Hex(0x3A3458), Hex(0xB8B0D8), 4.0f); }

Canvas ItemGauge(Color top, Color bottom) {
    Canvas c(96, 96);
    // The colours blend from top to bottom over the canvas height. The box starts at 2 with radius
    // 20, so its corners end at 22, within the border of 28 both item gauges use.
    c.Fill(RoundedBox({48.0f, 48.0f}, {46.0f, 46.0f}, 20.0f), Paint([=](glm::vec2 p) { return Mix(top, bottom, p.y / 96.0f); }), Frame::Pixels());
    c.Fill(RoundedBox({48.0f, 22.0f}, {38.0f, 10.0f}, 10.0f), Hex(0xFFFFFF, 0.35f), Frame::Pixels());
    return c;
}

Canvas Target() {
    Canvas c(128, 128);
    const Frame f = Frame::Centered(128);
    c.Fill(Ring({0.0f, 0.0f}, 0.78f, 0.05f), WHITE, f);
    for (int i = 0; i < 4; ++i) {
        // Quarter turns, giving one tick each to the right, bottom, left and top. A tick runs from
        // 0.55 to 0.95 and so crosses the ring at 0.78.
        const float a = static_cast<float>(i) * 1.5707963f;
        const glm::vec2 d(std::cos(a), std::sin(a));
        c.Fill(Capsule(d * 0.55f, d * 0.95f, 0.05f), WHITE, f);
    }
    c.Fill(Circle({0.0f, 0.0f}, 0.08f), WHITE, f);
    return c;
}

Canvas TouchGuide() {
    Canvas c(192, 192);
    const Frame f = Frame::Centered(192);
    c.Fill(Ring({-0.1f, -0.45f}, 0.28f, 0.035f), Hex(0xFFFFFF, 0.8f), f);
    c.Fill(Ring({-0.1f, -0.45f}, 0.45f, 0.025f), Hex(0xFFFFFF, 0.45f), f);
    // Drawn after the rings so the hand covers them where they meet. At 40, 56 its 128 pixels end
    // at 168 and 184, inside the canvas.
    c.Draw(icons::Hand(128), 40, 56);
    return c;
}

Canvas StartButton(bool pressed) {
    const int w = 360, h = 128;
    // Both states share size, radius and rim, so exchanging the pictures doesn't move the button's
    // outline.
    Canvas c = pressed ? PressedPanel(w, h, 56.0f, MENU_ORANGE, WHITE, 6.0f) : Panel(w, h, 56.0f, MENU_ORANGE, WHITE, 6.0f);
    const Canvas word = Lettering("START", 72, WHITE, INK);
    // Centred, then nudged: 2 pixels up at rest and 4 down when pressed, so the word drops 6
    // pixels with the press.
    c.Draw(word, (w - word.Width()) / 2, (h - word.Height()) / 2 + (pressed ? 4 : -2));
    return c;
}

Canvas ScoreDigit(char digit, int h, Color fill) {
    // The width depends on the height alone, so all ten digits take equal room and a changing
    // number doesn't shift. A height of 64 gives 46.08, cut to 46.
    Canvas c(static_cast<int>(h * 0.72f), h);
    const float pad = h * 0.14f, cap = h - 2.0f * pad;
    // The left edge is computed from the width of "0" for every digit, which gives them a common
    // starting point.
    const Shape glyph = TextShape(std::string(1, digit), {(c.Width() - TextWidth("0", cap)) * 0.5f, pad}, cap, cap * 0.2f);
    // The grown glyph in ink goes first and the coloured one covers its middle, leaving an
    // outline. At height 64 it grows by about 4.6 pixels, within the padding of about 9.
    c.Fill(Offset(glyph, cap * 0.1f), INK, Frame::Pixels());
    c.Fill(glyph, fill, Frame::Pixels());
    return c;
}

Canvas BatteryFrame() {
    Canvas c(176, 72);
    // The body's box spans x 6 to 158 and the contact on its right spans 159 to 173. The inside
    // stays transparent, so a charge bar can show through.
    c.Fill(Outline(RoundedBox({82.0f, 36.0f}, {76.0f, 30.0f}, 14.0f), 3.5f), WHITE, Frame::Pixels());
    c.Fill(RoundedBox({166.0f, 36.0f}, {7.0f, 14.0f}, 4.0f), WHITE, Frame::Pixels());
    return c;
}

Canvas BatteryBar() {
    Canvas c(64, 48);
    c.Fill(RoundedBox({32.0f, 24.0f}, {30.0f, 22.0f}, 9.0f), WHITE, Frame::Pixels());
    c.Fill(RoundedBox({32.0f, 12.0f}, {26.0f, 5.0f}, 5.0f), Hex(0xFFFFFF, 0.5f), Frame::Pixels(), Blend::Over);
    return c;
}

// Plates of the menu families: a coloured panel with a white rim (nine-slice).
void AddFamily(std::vector<Sprite>& list, const std::string& suffix, Color colour) {
    // The plate and its pressed twin use one size and one border, so they stretch alike when
    // exchanged. The 36-pixel borders leave a middle of 24 pixels to stretch.
    list.push_back(Sliced("gf_" + suffix, Panel(96, 96, 30.0f, colour, WHITE, 5.0f), 36));
    list.push_back(Sliced("gf_" + suffix + "_pressed", PressedPanel(96, 96, 30.0f, colour, WHITE, 5.0f), 36));
    // The close button is shaded from the plate's colour; the "we" family gets the factor 0.55
    // instead of 0.85 because its base is MENU_WHITE.
    list.push_back(Plain("close_" + suffix, icons::Close(88, Shade(colour, suffix == "we" ? 0.55f : 0.85f))));
}

}  // namespace

std::vector<Sprite> StageMainSprites() {
    // Order in the list has no effect, since the packer sorts it. Names must be unique within one
    // list but may recur in the other atlas, as "white", "play" and "stop" do.
    std::vector<Sprite> list;
    // Named by the HUD.
    list.push_back(Sliced("flame", StageFrame(), 48));
    list.push_back(Plain("sidetri_on", SideTriangle()));
    list.push_back(Sliced("smoke_frame", SmokeFrame(), 80));
    list.push_back(Plain("R_hands", icons::Hand(96)));
    list.push_back(Sliced("screen", Screen(), 40));
    list.push_back(Sliced("gf_pu", Panel(96, 96, 30.0f, MENU_PURPLE, WHITE, 5.0f), 36));
    list.push_back(Plain("stop", icons::Pause(64, WHITE)));
    // Only the sides are fixed. With no top or bottom inset the whole height scales as one piece.
    list.push_back({"bonus_on", GaugeFill(), Border{16, 0, 16, 0}});
    list.push_back(Sliced("white", White(), 4));
    list.push_back(Sliced("item_base", ItemBase(), 34));
    list.push_back(Sliced("item_on_wide", ItemGauge(Hex(0xFFE27A), WIDE), 28));
    list.push_back(Sliced("item_on_laser", ItemGauge(Hex(0xFF9AC0), LASER), 28));
    list.push_back(Plain("light_icon", icons::WideLight(64, Hex(0xFFE27A))));
    list.push_back(Plain("laser_icon", icons::Laser(64, Hex(0xFF7AA8))));
    // What the HUD's scene needs besides.
    for (char d = '0'; d <= '9'; ++d) list.push_back(Plain(std::string("num_") + d, ScoreDigit(d, 64, WHITE)));
    // At height 44 these cells are 31 pixels wide, against 46 for the num_ digits, so the two sets
    // need different spacing.
    for (char d = '0'; d <= '9'; ++d) list.push_back(Plain(std::string("dmg_") + d, ScoreDigit(d, 44, DAMAGE)));
    list.push_back({"bonus_base", GaugeBase(), Border{20, 0, 20, 0}});
    // The right inset is larger because it must hold the contact as well as the corner: 176 - 40 =
    // 136, and the body's right corners start to curve at 144. On the left the curve ends at 20,
    // within 24.
    list.push_back({"battery_frame", BatteryFrame(), Border{24, 24, 40, 24}});
    // The bar starts at 2 with radius 9, so its corners end at 11, inside the 12.
    list.push_back(Sliced("battery_bar", BatteryBar(), 12));
    list.push_back(Plain("add_time_battery", icons::BatteryIcon(48, 80)));
    list.push_back(Plain("target", Target()));
    list.push_back(Plain("touch_guide", TouchGuide()));
    list.push_back(Plain("start", StartButton(false)));
    list.push_back(Plain("start_pressed", StartButton(true)));
    list.push_back(Sliced("gf_pu_pressed", PressedPanel(96, 96, 30.0f, MENU_PURPLE, WHITE, 5.0f), 36));
    list.push_back(Plain("play", icons::Play(64, WHITE)));
    list.push_back(Plain("gold_coin", icons::Coin(64)));
    list.push_back(Plain("star", icons::StarIcon(64)));
    list.push_back(Plain("present", icons::Present(96)));
    list.push_back(Sliced("panel_dark", Panel(96, 96, 30.0f, Hex(0x221C3C, 0.92f), Hex(0xB8B0D8), 4.0f, false), 36));
    list.push_back(Plain("bonus_label", Lettering("BONUS", 64, GOLD, INK)));
    list.push_back(Plain("combo_label", Lettering("COMBO", 48, WHITE, INK)));
    return list;
}

std::vector<Sprite> MenuMainSprites() {
    std::vector<Sprite> list;
    // Named by the menus: the families' plates and close buttons, and the end buttons' pictures.
    AddFamily(list, "we", MENU_WHITE);
    // Each suffix yields three names, here gf_pu, gf_pu_pressed and close_pu. The suffix is part
    // of the name the menus look up.
    AddFamily(list, "pu", MENU_PURPLE);
    AddFamily(list, "pink", MENU_PINK);
    AddFamily(list, "o", MENU_ORANGE);
    AddFamily(list, "g", MENU_GREEN);
    list.push_back(Sliced("white", White(), 4));
    list.push_back(Plain("ranking", icons::Trophy(96)));
    list.push_back(Plain("retry", icons::Retry(96)));
    list.push_back(Plain("shop", icons::Shop(96)));
    list.push_back(Plain("setting", icons::Gear(96)));
    list.push_back(Plain("share", icons::Share(96)));
    list.push_back(Plain("review", icons::ReviewStar(96)));
    list.push_back(Plain("collection", icons::Collection(96)));
    list.push_back(Plain("dress", icons::Dress(96, MENU_PINK)));
    // The same picture as "dress" in the orange family's colour; the suffix matches that family's
    // plates.
    list.push_back(Plain("dress_o", icons::Dress(96, MENU_ORANGE)));
    // What the menus' scenes need besides.
    list.push_back(Plain("hatena", icons::Question(96)));
    // Painted by a lambda called on the spot. The box starts at 6 with radius 18, so its corners
    // end at 24 and the 4-pixel line still fits in the border of 32. The inside is left
    // transparent.
    list.push_back(Sliced("select_frame", [] {
                              Canvas c(96, 96);
                              c.Fill(Outline(RoundedBox({48.0f, 48.0f}, {42.0f, 42.0f}, 18.0f), 4.0f), GOLD, Frame::Pixels());
                              return c;
                          }(),
                          32));
    list.push_back(Plain("star_icon", icons::StarIcon(64)));
    list.push_back(Plain("gold_icon", icons::Coin(64)));
    list.push_back(Plain("lock", icons::Lock(64)));
    list.push_back(Plain("play", icons::Play(80, MENU_GREEN)));
    list.push_back(Plain("stop", icons::Pause(80, Hex(0xFF6F6F))));
    // The three camera pictures differ only in the two flags: both off, the first on, then the
    // second on.
    list.push_back(Plain("camera", icons::Camera(80, false, false)));
    list.push_back(Plain("camera_stop", icons::Camera(80, true, false)));
    list.push_back(Plain("camera_change", icons::Camera(80, false, true)));
    list.push_back(Plain("light", icons::Bulb(80)));
    list.push_back(Plain("bgm", icons::Note(80)));
    list.push_back(Plain("se", icons::Speaker(80)));
    list.push_back(Plain("achievement", icons::Medal(80)));
    list.push_back(Plain("language", icons::Globe(80)));
    list.push_back(Plain("privacy", icons::Lock(80)));
    list.push_back(Plain("back", icons::Back(80)));
    list.push_back(Plain("present", icons::Present(96)));
    list.push_back(Plain("shop_up", Lettering("UP!", 48, GOLD, INK)));
    list.push_back(Plain("tutorial_arrow", icons::TutorialArrow(96)));
    // Appends to this same list, so the shop's names must not repeat one used above.
    AddShopSprites(list);
    return list;
}

void AddAtlases(Jobs& jobs) {
    // Takes the list by value because it is used up: the thumbnails have to be written before the
    // vector is moved into PackAtlas.
    const auto write = [](Output& out, const char* name, std::vector<Sprite> sprites) {
        for (const Sprite& s : sprites) out.Thumb(std::string(name) + "/" + s.name, s.picture, name);
        const PackedAtlas atlas = PackAtlas(std::move(sprites), ATLAS_WIDTH);
        // The index goes out under the same base name as the texture, so the pair can be found by
        // one key such as Sprites/StageMain.
        out.Image(std::string("Sprites/") + name, atlas.texture, std::string(name) + " atlas");
        out.Text(std::string("Sprites/") + name + ".json", atlas.index);
    };
    // Each job holds its own copy of write and refers to no local of this function. The sprites
    // are painted inside the job, so merely queueing it costs little.
    jobs.Add([write](Output& out) { write(out, "StageMain", StageMainSprites()); });
    jobs.Add([write](Output& out) { write(out, "MenuMain", MenuMainSprites()); });
}

}  // namespace assetgen
