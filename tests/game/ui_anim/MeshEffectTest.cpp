/*
 * Checks two effects that rewrite a UI mesh: an outline that adds shifted copies of the vertices,
 * and a gradient that recolours them. Most tests hand a small mesh straight to ModifyMesh, while
 * one lets an image build its mesh with the outline attached. The outline's copy count changes
 * when the first frame runs, so whether a test runs a frame decides how many vertices come out.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui_anim/CircleOutline.h"
#include "game/ui_anim/GradientColor.h"
#include "support/ManualFrame.h"

namespace vellomir {
namespace {

// Each vertex has its own x, from 0 to 5, so a copy can be matched to its source and its shift
// measured.
engine::UIMesh SixVertices(std::uint8_t alpha) {
    engine::UIMesh mesh;
    for (int i = 0; i < 6; ++i) mesh.vertices.push_back({{float(i), 10.0f, 0.0f}, {200, 100, 50, alpha}});
    return mesh;
}

class MeshEffects : public ::testing::Test {
protected:
    testing_support::ManualFrame frame;
    engine::GameObject& object = engine::GameObject::Create("Label");
};

TEST_F(MeshEffects, CircleOutlineWithTwoCopiesRingsRightThenLeftWithTheOriginalLast) {
    auto& outline = object.AddComponent<CircleOutline>();
    EXPECT_EQ(outline.m_effectNumber, 4);
    frame.Run();
    // The first frame has brought the count from 4 down to 2, hence 6 × (2 + 1) = 18 vertices
    // below.
    ASSERT_EQ(outline.m_effectNumber, 2);
    outline.m_EffectDistance = 3.0f;
    engine::UIMesh mesh = SixVertices(102);
    outline.ModifyMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 18u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const auto& right = mesh.vertices[i];
        const auto& left = mesh.vertices[6 + i];
        const auto& glyph = mesh.vertices[12 + i];
        EXPECT_FLOAT_EQ(right.position.x, i + 3.0f);
        // The left copy sits half a turn round the circle, where the sine and cosine leave a tiny
        // rounding error, so it is compared with a tolerance.
        EXPECT_NEAR(left.position.x, i - 3.0f, 1e-5f);
        EXPECT_NEAR(left.position.y, 10.0f, 1e-5f);
        EXPECT_EQ(glyph.position, glm::vec3(i, 10.0f, 0.0f));
        EXPECT_EQ(glyph.color, engine::Color32(200, 100, 50, 102));
        // Half-transparent black, faded by the graphic's own alpha: 128 × 102 / 255.
        EXPECT_EQ(right.color, engine::Color32(0, 0, 0, 51));
        EXPECT_EQ(left.color, engine::Color32(0, 0, 0, 51));
    }
}

TEST_F(MeshEffects, CircleOutlineWithoutGraphicAlphaKeepsTheEffectAlpha) {
    auto& outline = object.AddComponent<CircleOutline>();
    outline.m_UseGraphicAlpha = false;
    // No frame runs here, so the count set by hand stands: one copy plus the original make 12
    // vertices.
    outline.m_effectNumber = 1;
    engine::UIMesh mesh = SixVertices(10);
    outline.ModifyMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 12u);
    // The effect's own 128 stays, although the vertices have an alpha of only 10.
    EXPECT_EQ(mesh.vertices[0].color.a, 128);
}

TEST_F(MeshEffects, OutlineRunsWhenTheGraphicBuildsItsMesh) {
    auto& image = object.AddComponent<engine::Image>();
    object.AddComponent<CircleOutline>();
    frame.Run();
    EXPECT_EQ(image.BuildMesh().vertices.size(), 12u);  // one quad, two outline copies and itself
}

TEST_F(MeshEffects, GradientShadesUpperCornersTopAndLowerCornersBottom) {
    auto& gradient = object.AddComponent<GradientColor>();
    gradient.SetColor({1, 0, 0, 1}, {0, 0, 1, 1});
    engine::UIMesh mesh;
    for (int i = 0; i < 8; ++i) mesh.vertices.push_back({});
    gradient.ModifyMesh(mesh);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mesh.vertices[i].color, i % 4 < 2 ? engine::Color32(255, 0, 0, 255) : engine::Color32(0, 0, 255, 255));
    }
    gradient.Offset = 0.5f;  // the lower corners halfway, the upper ones clamped to the top
    // The same mesh goes through again. Vertex 2 was pure blue and now has red 127, so colours are
    // replaced and not multiplied; 127.5 is cut to 127.
    gradient.ModifyMesh(mesh);
    EXPECT_EQ(mesh.vertices[0].color, engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(mesh.vertices[2].color, engine::Color32(127, 0, 127, 255));
}

}  // namespace
}  // namespace vellomir
