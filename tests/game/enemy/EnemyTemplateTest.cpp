// The enemy templates and spawn layouts as the spawner and the kinds rely on them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/TypeName.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/runtime/Runtime.h"
#include "game/enemy/EnemyBase.h"
#include "game/enemy/EnemyComponents.h"
#include "game/enemy/EnemyDeathFrames.h"
#include "game/enemy/EnemyKeys.h"
#include "game/light/BombTemplates.h"
#include "game/enemy/EnemyMoveFix.h"
#include "game/enemy/SpawnLayout.h"
#include "game/enemy/TemplateMaterial.h"
#include "game/light/EnemyBombHitObject.h"
#include "game/light/EnemyBombLight.h"
#include "engine/render/Lights.h"
#include "game/data/CsvConvert.h"
#include "game/data/StageModel.h"
#include "game/ui_anim/UIAnimComponents.h"
#include "support/ManualFrame.h"

namespace vellomir {
namespace {

// Loads the ghost, child, bomb, number and glow templates and the spawn layouts through the
// resource system, and checks that they hold the components, pictures and points that the game
// looks up. The component types are registered before each test, because the tests instantiate
// templates and then search them by class. Ghost classes are compared with two tables, one by
// numeric id and one by full child key, so a new key needs an entry there too. The layout tests
// tie the point files to the stage table and to the formation mover's direction tables.
class EnemyTemplateTest : public ::testing::Test {
protected:
    EnemyTemplateTest() {
        engine::RegisterEngineComponents();
        RegisterEnemyComponents();
        RegisterUIAnimComponents();
    }
    // The destructor body runs before the members are destroyed, so the resources are cleared
    // while m_frame still exists.
    ~EnemyTemplateTest() override { engine::Resources::Clear(); }

    testing_support::ManualFrame m_frame;
};

// The class each id's template carries (docs/enemies.md).
const std::map<int, std::string> KINDS{
    {1001, "EnemyStay"},           {1002, "EnemyMove"},          {1003, "EnemyMoveEscape"},
    {1004, "EnemyMoveArc"},        {1011, "EnemyMoveCurve"},     {1012, "EnemyMoveFix"},
    {2002, "EnemyEatMove"},        {2003, "EnemyCorpsMove"},     {2004, "EnemyMoveCompanion"},
    {2005, "EnemyEatMove"},        {4001, "EnemyAvoidStay"},     {4002, "EnemyBonusBase"},
    {4003, "EnemyBonusBase"},      {4004, "EnemyBonusBase"},     {101001, "EnemyMove"},
    {3002, "EnemyCloudMoveCurve"}, {104004, "EnemyFamilyCurve"}, {501001, "EnemyShieldMoveCircle"},
    {101012, "EnemyMoveCircle"},   {101025, "EnemyDivisionMove"}, {101038, "EnemyBombStay"},
    {101050, "EnemyDivisionMoveCircle"},
};

// Keyed by the whole key rather than the id, because child keys carry a suffix after the digits,
// and in one case the battery suffix as well.
const std::map<std::string, std::string> CHILD_KINDS{
    {"Enemy101025_Child", "EnemyDivisionChild"},
    {"Enemy101050_Child", "EnemyDivisionChild"},
    {"Enemy104004_b_Child", "EnemyFamilyChild"},
};

TEST_F(EnemyTemplateTest, EveryKeyIsAGhostOfItsKindWithBodyColliderPictureAndDeathFrames) {
    for (std::string_view key : ENEMY_KEYS) {
        SCOPED_TRACE(std::string(key));
        auto prefab = engine::Resources::Load<engine::Template>(std::string(ENEMY_TEMPLATE_FOLDER) + std::string(key));
        ASSERT_TRUE(prefab);
        engine::GameObject& ghost = prefab->Instantiate();
        EnemyBase* enemy = ghost.GetComponent<EnemyBase>();
        ASSERT_NE(enemy, nullptr);
        // "Enemy" takes five characters, so the six digits start at index 5: "Enemy003002_b" gives
        // "003002", which stoi reads in base ten as 3002. The plain and "_b" forms of an id
        // therefore share one entry in KINDS.
        int id = std::stoi(std::string(key.substr(5, 6)));
        // typeid on the dereferenced pointer gives the class actually instantiated, not EnemyBase.
        // An id without an entry makes at() throw, which fails the test.
        EXPECT_EQ(engine::TypeName(typeid(*enemy)), KINDS.at(id));

        ASSERT_GE(ghost.transform().childCount(), 1);
        engine::GameObject& body = ghost.transform().GetChild(0).gameObject();
        EXPECT_NE(body.GetComponent<engine::SphereCollider>(), nullptr);
        EXPECT_NE(body.GetComponent<engine::QuadRenderer>(), nullptr);
        const TemplateMaterial* picture = body.GetComponent<TemplateMaterial>();
        ASSERT_NE(picture, nullptr);
        // Built from the full key, suffix included, so a "_b" ghost needs a picture of its own
        // even though its class is the same.
        const std::string texture = "Textures/Enemy/" + std::string(key);
        EXPECT_TRUE(engine::Resources::Exists<engine::Texture>(texture));

        const EnemyDeathFrames* death = ghost.GetComponent<EnemyDeathFrames>();
        ASSERT_NE(death, nullptr);
        EXPECT_EQ(death->m_texture, texture);
        // Death frames count from 0, so a count of 6 looks for "_death_5". Only the last frame is
        // looked up; a gap earlier in the sequence would not show here.
        EXPECT_TRUE(engine::Resources::Exists<engine::Texture>(texture + "_death_" + std::to_string(death->m_frameCount - 1)));
        ASSERT_NE(ghost.GetComponent<engine::Animation>(), nullptr);
        EXPECT_TRUE(ghost.GetComponent<engine::Animation>()->HasClip(EnemyDeathFrames::CLIP_NAME));
    }
}

TEST_F(EnemyTemplateTest, TheChildTemplatesAreSmallGhostsOfTheirKindWithTheirOwnPictures) {
    // The at() below catches a child key with no class in the table; comparing the sizes also
    // catches a table entry whose key was removed.
    ASSERT_EQ(CHILD_KINDS.size(), ENEMY_CHILD_KEYS.size());
    for (std::string_view key : ENEMY_CHILD_KEYS) {
        SCOPED_TRACE(std::string(key));
        auto prefab = engine::Resources::Load<engine::Template>(std::string(ENEMY_TEMPLATE_FOLDER) + std::string(key));
        ASSERT_TRUE(prefab);
        engine::GameObject& ghost = prefab->Instantiate();
        EnemyBase* enemy = ghost.GetComponent<EnemyBase>();
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(engine::TypeName(typeid(*enemy)), CHILD_KINDS.at(std::string(key)));
        engine::GameObject& body = ghost.transform().GetChild(0).gameObject();
        EXPECT_NE(body.GetComponent<engine::SphereCollider>(), nullptr);
        const EnemyDeathFrames* death = ghost.GetComponent<EnemyDeathFrames>();
        ASSERT_NE(death, nullptr);
        ASSERT_NE(body.GetComponent<TemplateMaterial>(), nullptr);
        EXPECT_NE(body.GetComponent<TemplateMaterial>()->m_texture, nullptr);
        // The last frame is fixed at 5 here instead of being taken from m_frameCount, so a child
        // with a shorter death sequence fails.
        EXPECT_TRUE(engine::Resources::Exists<engine::Texture>(death->m_texture + "_death_5"));
    }
}

TEST_F(EnemyTemplateTest, TheBombCarriesItsLightAndItsHitAreaOnTheFirstChild) {
    for (std::string_view path : BOMB_TEMPLATES) {
        SCOPED_TRACE(std::string(path));
        auto prefab = engine::Resources::Load<engine::Template>(std::string(path));
        ASSERT_TRUE(prefab);
        engine::GameObject& bomb = prefab->Instantiate();
        EXPECT_NE(bomb.GetComponent<engine::SpotLight>(), nullptr);
        EXPECT_NE(bomb.GetComponent<EnemyBombLight>(), nullptr);
        ASSERT_NE(bomb.GetComponent<engine::SpotLight>()->cookie(), nullptr);
    }
    // An ASSERT in the loop leaves the test, so this line is reached only once every bomb template
    // has loaded, and the result can be used unchecked. Only the first template has to carry the
    // hit area.
    engine::GameObject& bomb = engine::Resources::Load<engine::Template>(std::string(BOMB_TEMPLATES[0]))->Instantiate();
    ASSERT_GE(bomb.transform().childCount(), 1);
    EXPECT_NE(bomb.transform().GetChild(0).gameObject().GetComponent<EnemyBombHitObject>(), nullptr);
}

TEST_F(EnemyTemplateTest, TheNumberAndTheGlowExist) {
    auto number = engine::Resources::Load<engine::Template>("Prefabs/Enemy/EnemyDamage");
    ASSERT_TRUE(number);
    engine::GameObject& text = number->Instantiate();
    EXPECT_NE(text.GetComponentInChildren<engine::Text>(true), nullptr);
    EXPECT_NE(text.GetComponentInChildren<CircleOutline>(true), nullptr);
    EXPECT_NE(text.GetComponentInChildren<ColorAnimRainbow>(true), nullptr);
    auto glow = engine::Resources::Load<engine::Template>("Prefabs/Enemy/EnemyLightEffect");
    ASSERT_TRUE(glow);
    EXPECT_NE(glow->Instantiate().GetComponentInChildren<engine::QuadRenderer>(true), nullptr);
}

TEST_F(EnemyTemplateTest, LayoutsCoverTheStageTableAndKeepGhostsInBounds) {
    // The stage table names layouts 1 to 10; ghosts keep to |x| <= 7.6 and |y| <= 7.2.
    const std::map<int, std::size_t> points{{1, 12}, {2, 4}, {3, 8}, {4, 8}, {5, 8}, {6, 6}, {7, 16}, {8, 12}, {9, 20}, {10, 9}};
    // The counts are exact, so adding or removing a point in a layout means changing its number
    // here as well.
    for (const auto& [layout, count] : points) {
        SCOPED_TRACE("layout " + std::to_string(layout));
        std::vector<glm::vec3> spawn = LoadSpawnLayout(layout);
        EXPECT_EQ(spawn.size(), count);
        for (glm::vec3 p : spawn) {
            EXPECT_LE(std::abs(p.x), 7.6f);
            EXPECT_LE(std::abs(p.y), 7.2f);
            EXPECT_EQ(p.z, 0.0f);
        }
    }
    // The formation mover reads a direction per spawn point.
    EXPECT_EQ(LoadSpawnLayout(2).size(), EnemyMoveFix::m_vecTables2[0].size());
    // Row 0 gives the length for each table: four entries for layout 2, eight for layout 3. A
    // ninth point in layout 3 would need a ninth direction.
    EXPECT_EQ(LoadSpawnLayout(3).size(), EnemyMoveFix::m_vecTables3[0].size());
}

TEST_F(EnemyTemplateTest, EveryLayoutTheStageTableNamesExists) {
    auto table = engine::Resources::Load<engine::TextAsset>("Data/Stage");
    ASSERT_TRUE(table);
    // Goes through the real stage rows, so a stage that names a layout without points fails here
    // even if the list of counts above was never extended.
    for (const StageModel& stage : CsvConvert::ConvertModel<StageModel>(table->text())) {
        if (stage.Id == 0) continue;  // the blank line after the last row
        SCOPED_TRACE("stage " + std::to_string(stage.Id));
        // A PositionNo of 0 falls back to layout 1, so such a stage still needs spawn points.
        EXPECT_FALSE(LoadSpawnLayout(stage.PositionNo != 0 ? stage.PositionNo : 1).empty());
    }
}

TEST_F(EnemyTemplateTest, AMissingLayoutGivesNoSpawnPointsAndSaysSo) {
    // The capture has to exist before the load, or the message naming the layout would be missed.
    engine::LogCapture log;
    EXPECT_TRUE(LoadSpawnLayout(99).empty());
    EXPECT_TRUE(log.Contains("StagePosition_99"));
}

}  // namespace
}  // namespace vellomir
