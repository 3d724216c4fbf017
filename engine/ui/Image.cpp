/*
 * Turns a sprite and its settings into quads. PopulateMesh takes one of three paths: nine pieces
 * for a sliced sprite with a border, a shortened quad for a filled image, and one full quad for
 * the rest, including a sliced image with no border. With no sprite the quad has a null texture
 * and the full 0 to 1 range.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

// AddFilled multiplies sizes by this, so a value above 1 would draw past the rectangle.
void Image::SetFillAmount(float amount) { m_fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (m_sprite) rectTransform().SetSize(m_sprite->size());
}

void Image::PopulateMesh(UIMesh& mesh) {
    Rect area = rectTransform().rect();
    Color32 color = VertexColor();
    if (m_type == Type::Sliced && m_sprite && m_sprite->HasBorder()) return AddSliced(mesh, area, color);
    if (m_type == Type::Filled) return AddFilled(mesh, area, color);
    auto texture = m_sprite ? m_sprite->texture() : nullptr;
    AddRectQuad(mesh, area, texture, m_sprite ? m_sprite->uvMin() : glm::vec2(0.0f), m_sprite ? m_sprite->uvMax() : glm::vec2(1.0f), color);
}

void Image::AddFilled(UIMesh& mesh, Rect area, Color32 color) {
    if (m_fillAmount <= 0.0f) return;
    glm::vec2 uvMin = m_sprite ? m_sprite->uvMin() : glm::vec2(0.0f);
    glm::vec2 uvMax = m_sprite ? m_sprite->uvMax() : glm::vec2(1.0f);
    float f = m_fillAmount;
    // The rectangle and the texture range are cut by the same share, so the sprite is revealed
    // rather than squeezed. Width 200 with u from 0.5 to 0.9 at 0.25 shows 50 units and 0.1 of u:
    // origin 0 ends at u 0.6, the other starts 150 further right at u 0.8.
    if (m_fillMethod == FillMethod::Horizontal) {
        float shown = area.width * f, uvShown = (uvMax.x - uvMin.x) * f;
        if (m_fillOrigin == 0) {
            area.width = shown;
            uvMax.x = uvMin.x + uvShown;
        } else {
            area.x += area.width - shown;
            area.width = shown;
            uvMin.x = uvMax.x - uvShown;
        }
    } else {
        // Texture rows run from the top, the rectangle from the bottom.
        float shown = area.height * f, uvShown = (uvMax.y - uvMin.y) * f;
        // Keeping the bottom means keeping the larger v: at 0.3 with v from 0 to 1, uvMin.y
        // becomes 0.7.
        if (m_fillOrigin == 0) {
            area.height = shown;
            uvMin.y = uvMax.y - uvShown;
        } else {
            area.y += area.height - shown;
            area.height = shown;
            uvMax.y = uvMin.y + uvShown;
        }
    }
    AddRectQuad(mesh, area, m_sprite ? m_sprite->texture() : nullptr, uvMin, uvMax, color);
}

// Needs a sprite, which PopulateMesh has checked.
void Image::AddSliced(UIMesh& mesh, Rect area, Color32 color) {
    // Columns and rows of the nine pieces, in the rectangle (y up) and in the texture (v down).
    glm::ivec4 border = m_sprite->border();  // left, top, right, bottom
    // A size of 1 stands in for a missing texture, so the divisions below stay defined.
    glm::vec2 textureSize = glm::vec2(m_sprite->texture() ? m_sprite->texture()->size() : glm::ivec2(1));
    glm::vec2 uvMin = m_sprite->uvMin(), uvMax = m_sprite->uvMax();
    // Each border is capped at half the rectangle so opposite ones cannot cross. Borders of 20 and
    // 20 in a width of 30 both become 15. The texture cuts keep their full size, so the corners
    // shrink instead of being cropped.
    float left = std::min<float>(border.x, area.width * 0.5f), right = std::min<float>(border.z, area.width * 0.5f);
    float top = std::min<float>(border.y, area.height * 0.5f), bottom = std::min<float>(border.w, area.height * 0.5f);
    float xs[4] = {area.x, area.x + left, area.x + area.width - right, area.x + area.width};
    // ys falls while vs rises, both from the top edge, so one row index fits both.
    float ys[4] = {area.y + area.height, area.y + area.height - top, area.y + bottom, area.y};
    float us[4] = {uvMin.x, uvMin.x + border.x / textureSize.x, uvMax.x - border.z / textureSize.x, uvMax.x};
    float vs[4] = {uvMin.y, uvMin.y + border.y / textureSize.y, uvMax.y - border.w / textureSize.y, uvMax.y};
    std::uint8_t slot = mesh.TextureSlot(m_sprite->texture());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Drops empty pieces, such as the middle column when the borders meet or a side with
            // no border.
            if (xs[column + 1] - xs[column] <= 0.0f || ys[row] - ys[row + 1] <= 0.0f) continue;
            mesh.AddQuad({glm::vec3(xs[column], ys[row], 0.0f), glm::vec3(xs[column + 1], ys[row], 0.0f),
                          glm::vec3(xs[column + 1], ys[row + 1], 0.0f), glm::vec3(xs[column], ys[row + 1], 0.0f)},
                         {glm::vec2(us[column], vs[row]), glm::vec2(us[column + 1], vs[row]),
                          glm::vec2(us[column + 1], vs[row + 1]), glm::vec2(us[column], vs[row + 1])},
                         color, slot);
        }
    }
}

}  // namespace engine
