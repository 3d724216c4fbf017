/*
 * Holds the fixed table of enemies that the picture writers loop over, and the rules that turn an
 * entry into a key and a picture size. The table is built on first use through two small helpers,
 * one for a look and one for an entry. Whatever the helpers don't take, such as the boss flag, the
 * resting pose and the child look, is set on a named entry before it is pushed. Pushing copies the
 * entry, so those changes have to come first.
 */
#include "tools/assetgen/EnemyCatalog.h"

#include <cstdio>

namespace assetgen {

namespace {

// Colours come in as 0xRRGGBB and become opaque. The extras are bit flags joined with |, and size
// is the factor GhostBody multiplies its shapes by, so a smaller value leaves more margin in the
// picture.
GhostLook Look(Silhouette s, std::uint32_t body, std::uint32_t shade, std::uint32_t accent, Eyes eyes, Mouth mouth,
               std::uint32_t extras = EXTRA_NONE, float size = 0.82f) {
    GhostLook look;
    look.silhouette = s;
    look.body = Hex(body);
    look.shade = Hex(shade);
    look.accent = Hex(accent);
    look.eyes = eyes;
    look.mouth = mouth;
    look.extras = extras;
    look.size = size;
    return look;
}

// The two flags say which keys get pictures: plain first, then battery. Boss, pose and childLook
// keep their defaults here.
EnemyEntry Entry(int id, const char* name, EnemyKind kind, bool plain, bool battery, GhostLook look) {
    EnemyEntry e;
    e.id = id;
    e.name = name;
    e.kind = kind;
    e.plainKey = plain;
    e.batteryKey = battery;
    e.look = look;
    return e;
}

std::vector<EnemyEntry> BuildCatalog() {
    using S = Silhouette;
    std::vector<EnemyEntry> list;
    list.push_back(Entry(1001, "Bob", EnemyKind::Stay, true, true, Look(S::Round, 0xD9FFE9, 0x6FBF9A, 0xFFE27A, Eyes::Sleepy, Mouth::Smile)));
    list.push_back(Entry(1002, "John", EnemyKind::Move, true, true, Look(S::Classic, 0xEDE8FF, 0x9C8FD8, 0xFFE27A, Eyes::Round, Mouth::Small)));
    list.push_back(Entry(1003, "Lucy", EnemyKind::Escape, true, true, Look(S::Classic, 0xFFD9EC, 0xD77FAE, 0xFF4F8E, Eyes::Worried, Mouth::Oh, EXTRA_BOW)));
    list.push_back(Entry(1004, "Tom", EnemyKind::Arc, true, true, Look(S::Round, 0xD4EEFF, 0x6E9FD6, 0x3B7BE0, Eyes::Round, Mouth::Smile, EXTRA_SWIRL)));
    list.push_back(Entry(1011, "Falcon", EnemyKind::Curve, true, true, Look(S::Slim, 0xFFF3B8, 0xD9A93B, 0xFF9A2E, Eyes::Sharp, Mouth::Small, EXTRA_STREAKS)));
    list.push_back(Entry(1012, "Mikey", EnemyKind::Formation, true, true, Look(S::Classic, 0xC8FFF6, 0x4FB7B0, 0x35D0C0, Eyes::Round, Mouth::Oh, EXTRA_ANTENNA, 0.74f)));
    list.push_back(Entry(2002, "Munch", EnemyKind::Eater, true, true, Look(S::Round, 0xFFC68A, 0xD9673A, 0xFF7A2E, Eyes::Angry, Mouth::Jaws, EXTRA_TEETH)));
    EnemyEntry pumpkin = Entry(2003, "Pumpkin", EnemyKind::Corps, true, true, Look(S::Pumpkin, 0xFFA33A, 0xB4501A, 0x6FBF3A, Eyes::Sharp, Mouth::Grin, EXTRA_STEM));
    list.push_back(pumpkin);
    // True, then false: only the plain key is written, so no "_b" pictures exist for this id.
    list.push_back(Entry(2004, "Feed", EnemyKind::Food, true, false, Look(S::Blob, 0xFFF6D2, 0xD8B870, 0xFFC21A, Eyes::Round, Mouth::Smile, EXTRA_DOTS, 0.62f)));
    // The reverse case: only the battery key is written. The collection picture is still drawn
    // without the battery.
    list.push_back(Entry(2005, "Munch Munch", EnemyKind::Eater, false, true, Look(S::Round, 0xFF9C9C, 0xB8324A, 0xFF3B5C, Eyes::Angry, Mouth::Jaws, EXTRA_TEETH | EXTRA_HORNS, 0.9f)));
    list.push_back(Entry(4001, "Bat", EnemyKind::Avoid, true, true, Look(S::Bat, 0xDCC8FF, 0x7A55C8, 0x9D6CFF, Eyes::Sharp, Mouth::Small)));
    list.push_back(Entry(4002, "Red Alien", EnemyKind::Bonus, true, false, Look(S::Alien, 0xFF9A9A, 0xC0364E, 0xFFE27A, Eyes::Round, Mouth::Oh, EXTRA_ANTENNA)));
    list.push_back(Entry(4003, "Green Alien", EnemyKind::Bonus, true, false, Look(S::Alien, 0xB8FFA0, 0x3E9E4A, 0xFFE27A, Eyes::Round, Mouth::Oh, EXTRA_ANTENNA)));
    list.push_back(Entry(4004, "Purple Alien", EnemyKind::Bonus, true, false, Look(S::Alien, 0xE2B8FF, 0x8A46C8, 0xFFE27A, Eyes::Round, Mouth::Oh, EXTRA_ANTENNA)));

    // The bosses down to the king have a battery key only. The boss flag is what raises their
    // pictures from 160 to 256 pixels.
    EnemyEntry cloudy = Entry(3002, "Cloudy", EnemyKind::Cloud, false, true, Look(S::Cloud, 0xE6ECFF, 0x7C88B8, 0xBFD0FF, Eyes::Cyclops, Mouth::None, EXTRA_CROWN, 0.8f));
    cloudy.boss = true;
    list.push_back(cloudy);
    EnemyEntry huge = Entry(101001, "Huge", EnemyKind::Move, false, true, Look(S::Round, 0xF7F4FF, 0xA39AD0, 0xFFE27A, Eyes::Angry, Mouth::Oh, EXTRA_CROWN, 0.8f));
    huge.boss = true;
    list.push_back(huge);
    EnemyEntry ahriman = Entry(104004, "Ahriman", EnemyKind::Family, false, true, Look(S::Eye, 0xB9A3FF, 0x4B2F8E, 0xFF4A6A, Eyes::Cyclops, Mouth::None, EXTRA_CROWN | EXTRA_HORNS, 0.72f));
    ahriman.boss = true;
    // Set in the resting pose itself, so the shield picture, the death frames and the collection
    // picture, which all start from this pose, keep it too.
    ahriman.pose.weakOpen = true;
    ahriman.childLook = Look(S::Round, 0xE3D6FF, 0x7B5CC8, 0xFF4A6A, Eyes::Round, Mouth::Small, EXTRA_NONE, 0.7f);
    list.push_back(ahriman);
    EnemyEntry king = Entry(501001, "King", EnemyKind::Shield, false, true, Look(S::Classic, 0xFFF9E6, 0xC9A86A, 0xFFC21A, Eyes::Sharp, Mouth::None, EXTRA_CROWN | EXTRA_CAPE | EXTRA_MUSTACHE, 0.78f));
    king.boss = true;
    list.push_back(king);

    // The guards of the boss stages (no battery): an orbiting sentry, splitters and a bomb.
    list.push_back(Entry(101012, "Guard", EnemyKind::Circle, true, false, Look(S::Classic, 0xBFD0FF, 0x4A5AA8, 0x7A9AFF, Eyes::Sharp, Mouth::Small, EXTRA_HORNS, 0.78f)));
    EnemyEntry splitter = Entry(101025, "Splitter", EnemyKind::Division, true, false, Look(S::Round, 0xD2FF9A, 0x6BB03A, 0xB8FF4A, Eyes::Round, Mouth::Smile, EXTRA_DOTS));
    // Division and Family entries need a child look, because a child picture and its death frames
    // are written for both kinds. Left out, the child would be drawn with the default look.
    splitter.childLook = Look(S::Round, 0xE6FFC4, 0x7FC24A, 0xB8FF4A, Eyes::Round, Mouth::Small, EXTRA_NONE, 0.72f);
    list.push_back(splitter);
    list.push_back(Entry(101038, "Bomb", EnemyKind::Bomb, true, false, Look(S::Bomb, 0x9C3A52, 0x3E1424, 0xFFD24A, Eyes::Angry, Mouth::Jaws, EXTRA_FUSE | EXTRA_TEETH, 0.88f)));
    EnemyEntry bigSplitter = Entry(101050, "Big Splitter", EnemyKind::Division, true, false, Look(S::Round, 0xFFB8F0, 0xC0509E, 0xFF6FD8, Eyes::Angry, Mouth::Smile, EXTRA_DOTS | EXTRA_HORNS, 0.88f));
    bigSplitter.childLook = Look(S::Round, 0xFFD4F6, 0xC86AB0, 0xFF6FD8, Eyes::Round, Mouth::Small, EXTRA_NONE, 0.72f);
    list.push_back(bigSplitter);
    return list;
}

}  // namespace

const std::vector<EnemyEntry>& EnemyCatalog() {
    // Built once, on the first call, and kept until the program ends. The picture jobs hold
    // references to the entries and run later on several threads, so the list must stay constant
    // and must not be returned by value.
    static const std::vector<EnemyEntry> catalog = BuildCatalog();
    return catalog;
}

std::string EnemyKey(int id, bool battery) {
    char buffer[32];
    // Pads the id with zeros to six digits: 1002 gives "Enemy001002", while 101012 already fills
    // them. Even the longest int with the suffix fits in 32 characters.
    std::snprintf(buffer, sizeof buffer, "Enemy%06d%s", id, battery ? "_b" : "");
    return buffer;
}

int EnemyPictureSize(const EnemyEntry& entry) { return entry.boss ? 256 : 160; }

}  // namespace assetgen
