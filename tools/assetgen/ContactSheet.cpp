/*
 * Sorts the thumbnails into families and lays them out in fixed cells, each family in its own
 * block of rows under a coloured bar. A first pass gathers the groups and counts their rows, so
 * the canvas can be made at its final size. A second pass walks the same groups and moves y down
 * by the same amounts. The two sums must agree, because the bars and checkers are written straight
 * into the pixels without a bounds check.
 */
#include "tools/assetgen/ContactSheet.h"

#include <algorithm>
#include <map>

#include "tools/assetgen/Palette.h"

namespace assetgen {

namespace {

constexpr int CELL = 104;
constexpr int GAP = 24;

// A checker under each cell shows which parts of a picture are transparent.
void DrawCellBack(Canvas& sheet, int x, int y) {
    for (int j = 0; j < CELL - 8; ++j)
        for (int i = 0; i < CELL - 8; ++i) {
            const bool dark = ((i / 8) + (j / 8)) % 2 == 0;
            sheet.At(x + i, y + j) = dark ? glm::vec4(0.07f, 0.06f, 0.13f, 1.0f) : glm::vec4(0.11f, 0.1f, 0.19f, 1.0f);
        }
}

}  // namespace

Canvas MakeContactSheet(const std::vector<Thumbnail>& thumbnails, int columns) {
    // Keep the order of first appearance of each group.
    std::vector<std::string> groups;
    // The pointers reach into the caller's vector, which must stay unchanged until the sheet is
    // drawn.
    std::map<std::string, std::vector<const Thumbnail*>> byGroup;
    for (const Thumbnail& t : thumbnails) {
        if (!byGroup.count(t.group)) groups.push_back(t.group);
        byGroup[t.group].push_back(&t);
    }
    int rows = 0;
    // Rounds up, so 17 pictures in 16 columns take (17 + 15) / 16 = 2 rows; columns must be at
    // least 1.
    for (const std::string& g : groups) rows += (static_cast<int>(byGroup[g].size()) + columns - 1) / columns;
    const int width = columns * CELL + GAP * 2;
    const int height = rows * CELL + static_cast<int>(groups.size()) * GAP + GAP;
    Canvas sheet(width, height, palette::NIGHT);
    int y = GAP;
    int groupIndex = 0;
    for (const std::string& g : groups) {
        // A coloured bar marks where a family starts.
        const Color bar = Mix(palette::MENU_PURPLE, palette::GOLD, static_cast<float>(groupIndex % 5) / 4.0f);
        for (int j = y - GAP + 8; j < y - 8; ++j)
            for (int i = GAP; i < GAP + 120; ++i) sheet.At(i, j) = glm::vec4(glm::vec3(bar), 1.0f);
        const auto& list = byGroup[g];
        for (std::size_t k = 0; k < list.size(); ++k) {
            const int cx = GAP + static_cast<int>(k % columns) * CELL, cy = y + static_cast<int>(k / columns) * CELL;
            DrawCellBack(sheet, cx + 4, cy + 4);
            const Canvas& pic = list[k]->picture;
            sheet.Draw(pic, cx + 4 + (CELL - 8 - pic.Width()) / 2, cy + 4 + (CELL - 8 - pic.Height()) / 2);
        }
        y += ((static_cast<int>(list.size()) + columns - 1) / columns) * CELL + GAP;
        ++groupIndex;
    }
    return sheet;
}

}  // namespace assetgen
