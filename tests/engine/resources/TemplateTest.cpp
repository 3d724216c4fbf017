// Templates from JSON and live copies carry exactly the registered fields; references inside the
// tree follow the copy, references outside stay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateAudit.h"
#include "support/ManualFrame.h"

namespace {

// The gap at 1 is useful: a reader that took the number in the JSON for a position in the list
// could not arrive at Boss from 2.
enum class Kind { Plain = 0, Boss = 2 };

// Carries one field of each sort the tests need: number, enum, list, references to a component and
// to an object, and a loaded resource. The last two members are left out of the registration in
// SetUp, so neither a template nor a copy fills them.
struct Mover : engine::Component {
    float m_speed = 1.0f;
    Kind m_kind = Kind::Plain;
    std::vector<int> m_table;
    engine::Ref<engine::Transform> m_body;
    engine::Ref<engine::GameObject> m_target;
    std::shared_ptr<engine::TextAsset> m_notes;
    int m_runtimeOnly = 0;  // not a template field: copies start from the default
    // Tells when Awake ran: -1 means not yet, 1 means before the template's speed was set, and 2.5
    // means after it.
    float speedSeenInAwake = -1.0f;
    void Awake() override { speedSeenInAwake = m_speed; }
};

// Gives each test a resource folder of its own with three files: a good template, one that is not
// JSON, and one with a dangling resource path. Resource roots and cache are shared by the whole
// process, so TearDown has to put them back or later tests would look in a deleted folder.
class Templates : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ComponentRegistry::Register<Mover>("Mover")
            .Field("m_speed", &Mover::m_speed)
            .Field("m_kind", &Mover::m_kind)
            .Field("m_table", &Mover::m_table)
            .Field("m_body", &Mover::m_body)
            .Field("m_target", &Mover::m_target)
            .Field("m_notes", &Mover::m_notes);
        // The process id keeps test processes that run side by side out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("vellomir-templates-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Prefabs");
        // The m_body reference names the child Body, which comes later in the same file, so it can
        // be resolved only once the children are known.
        std::ofstream(root / "Prefabs" / "Ghost.json") << R"({
            "name": "Ghost", "position": [1, 2, 0],
            "components": [{"type": "Mover", "m_speed": 2.5, "m_kind": 2, "m_table": [3, 4], "m_body": {"object": "Body"}}],
            "children": [{"name": "Body", "active": false, "scale": [2, 2, 2]}]
        })";
        std::ofstream(root / "Prefabs" / "Broken.json") << "{ not json";
        // Inner names a file that exists, Ghost.json read as plain text, while Lost names nothing.
        // The audit test relies on exactly one of the two being missing.
        std::ofstream(root / "Prefabs" / "Notes.json") << R"({"name": "Notes", "children": [
            {"name": "Inner", "components": [{"type": "Mover", "m_notes": "Prefabs/Ghost"}]},
            {"name": "Lost", "components": [{"type": "Mover", "m_notes": "Data/Nowhere"}]}]})";
        engine::Resources::SetRoots({root});
    }
    void TearDown() override {
        engine::Resources::Clear();
        engine::Resources::SetRoots(engine::Resources::DefaultRoots());
        std::filesystem::remove_all(root);
    }
    // As a member it is built before SetUp and destroyed after TearDown, so objects can be created
    // throughout a test.
    testing_support::ManualFrame frame;
    std::filesystem::path root;
};

TEST_F(Templates, InstanceCarriesFieldsChildrenAndInnerReferences) {
    auto ghost = engine::Resources::Load<engine::Template>("Prefabs/Ghost");
    ASSERT_TRUE(ghost);
    engine::GameObject& instance = ghost->Instantiate();
    EXPECT_EQ(instance.name(), "Ghost(Clone)");
    Mover* mover = instance.GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->m_speed, 2.5f);
    EXPECT_FLOAT_EQ(mover->speedSeenInAwake, 2.5f);  // fields are set before Awake
    EXPECT_EQ(mover->m_kind, Kind::Boss);
    EXPECT_EQ(mover->m_table, (std::vector<int>{3, 4}));
    ASSERT_TRUE(mover->m_body);
    // The reference must lead to this instance's own child, not to some object shared between
    // instances.
    EXPECT_EQ(&mover->m_body->gameObject(), &instance.transform().GetChild(0).gameObject());
    EXPECT_FALSE(mover->m_body->gameObject().activeSelf());
    EXPECT_EQ(instance.transform().position(), glm::vec3(1, 2, 0));
    // A second load gives the same pointer, not an equal template read anew.
    EXPECT_EQ(engine::Resources::Load<engine::Template>("Prefabs/Ghost"), ghost);  // cached
}

TEST_F(Templates, LiveCopyTakesTemplateFieldsOnlyAndRemapsInnerReferences) {
    auto& original = engine::Resources::Load<engine::Template>("Prefabs/Ghost")->Instantiate();
    auto& outside = engine::GameObject::Create("Player");
    Mover& mover = *original.GetComponent<Mover>();
    // 9 differs from both the default 1 and the template's 2.5, so finding it in the copy proves
    // that the live object was read and not the file.
    mover.m_speed = 9.0f;
    mover.m_runtimeOnly = 7;
    mover.m_target = &outside;

    engine::GameObject& copy = engine::Instantiate(original);
    Mover& copied = *copy.GetComponent<Mover>();
    EXPECT_EQ(copy.name(), "Ghost(Clone)(Clone)");
    EXPECT_FLOAT_EQ(copied.m_speed, 9.0f);
    // The field is not registered, so the copy has the default 0 and not the original's 7.
    EXPECT_EQ(copied.m_runtimeOnly, 0);
    // Player lies outside the copied tree, so the copy keeps pointing at the same object.
    EXPECT_EQ(copied.m_target.Get(), &outside);
    EXPECT_EQ(&copied.m_body->gameObject(), &copy.transform().GetChild(0).gameObject());
    EXPECT_NE(copied.m_body.Get(), mover.m_body.Get());
}

TEST_F(Templates, MissingOrBrokenResourcesGiveNoneAndOneLogLine) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::Load<engine::Template>("Prefabs/Nothing"), nullptr);
    EXPECT_EQ(engine::Resources::Load<engine::Template>("Prefabs/Broken"), nullptr);
    // A path that climbs out of the root gives null like a missing one.
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("../etc/passwd"), nullptr);
    EXPECT_TRUE(log.Contains("Prefabs/Nothing"));
    EXPECT_TRUE(log.Contains("not a JSON object"));
}

// A template of the wrong shape is refused whole, naming its file and the field it gets wrong.
TEST_F(Templates, WrongShapesAreRefusedNamingTheFileAndTheField) {
    // Holds the file name under Prefabs/Bad, its content, and how the message goes on after the
    // file name.
    struct Case { const char* file; const char* json; const char* field; };
    // Each entry has one wrong value. The expected text gives the full way to it, such as
    // children[0].components[0].m_body for a component on a child. 99999999999 is a whole number
    // but too large for a 32-bit enum, and "#-1" and "#abc" are not usable child indexes.
    const Case cases[] = {
        {"Layer", R"({"layer": "five"})", "layer must be"},
        {"Position", R"({"position": "abc"})", "position must be"},
        {"Scale", R"({"scale": [1, 2, 3, 4]})", "scale must be"},
        {"Components", R"({"components": 7})", "components must be a list"},
        {"Enabled", R"({"components": [{"type": "Mover", "enabled": 1}]})", "components[0].enabled must be"},
        {"Speed", R"({"components": [{"type": "Mover", "m_speed": "fast"}]})", "components[0].m_speed must be a number"},
        {"Kind", R"({"components": [{"type": "Mover", "m_kind": 99999999999}]})", "components[0].m_kind must be"},
        {"Table", R"({"components": [{"type": "Mover", "m_table": [1, "x"]}]})", "components[0].m_table must be"},
        {"Notes", R"({"components": [{"type": "Mover", "m_notes": 3}]})", "components[0].m_notes must be"},
        {"NegativeIndex", R"({"children": [{"components": [{"type": "Mover", "m_body": {"object": "#-1"}}]}]})",
         "children[0].components[0].m_body must be"},
        {"WordIndex", R"({"components": [{"type": "Mover", "m_body": {"object": "Body/#abc"}}]})", "components[0].m_body must be"},
        {"Handle", R"({"components": [{"type": "Mover", "m_target": {"handle": [1]}}]})", "components[0].m_target must be"},
        {"Child", R"({"children": [3]})", "children[0] must be an object"},
        {"Name", R"({"children": [{"name": 5}]})", "children[0].name must be a text"},
    };
    std::filesystem::create_directories(root / "Prefabs" / "Bad");
    for (const Case& c : cases) std::ofstream(root / "Prefabs" / "Bad" / (std::string(c.file) + ".json")) << c.json;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new capture for each case, so that a line logged for an earlier file cannot satisfy
        // this one.
        engine::LogCapture log;
        EXPECT_EQ(engine::Resources::Load<engine::Template>(std::string("Prefabs/Bad/") + c.file), nullptr);
        // For the first case this looks for "Bad/Layer.json: layer must be".
        EXPECT_TRUE(log.Contains(std::string("Bad/") + c.file + ".json: " + c.field)) << (log.Lines().empty() ? std::string() : log.Lines()[0].text);
    }
    // The start-up check finds every one of them, and the broken JSON, and nothing else.
    const std::vector<std::string> unusable = engine::FindUnusableTemplateFiles("Prefabs");
    // The 14 cases plus Broken.json make 15. Notes.json is not among them: a resource path that
    // leads nowhere does not make a template unusable.
    EXPECT_EQ(unusable.size(), std::size(cases) + 1);
    for (const std::string& line : unusable)
        EXPECT_TRUE(line.find("/Bad/") != std::string::npos || line.find("Broken.json") != std::string::npos) << line;
}

TEST_F(Templates, AMissingPathIsLookedForOnceUntilTheRootsChange) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Data/Later"), nullptr);
    std::filesystem::create_directories(root / "Data");
    std::ofstream(root / "Data" / "Later.txt") << "here now";
    // The miss is remembered, so the file written in between goes unnoticed.
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Data/Later"), nullptr);  // not searched again
    // Setting the roots forgets remembered misses, even when the root is the same as before.
    engine::Resources::SetRoots({root});
    auto later = engine::Resources::Load<engine::TextAsset>("Data/Later");
    ASSERT_TRUE(later);
    EXPECT_EQ(later->text(), "here now");
}

TEST_F(Templates, TheAuditFindsResourceFieldsThatNameNothingAndLoadsRecordMisses) {
    auto notes = engine::Resources::Load<engine::Template>("Prefabs/Notes");
    ASSERT_TRUE(notes);
    std::vector<engine::ResourceMiss> missing = engine::FindMissingResources(*notes);
    // Just Lost's path is reported, as Inner's leads to a real file.
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].path, "Data/Nowhere");
    EXPECT_EQ(missing[0].type, "TextAsset");

    // Starts the list from empty, so the count below comes from the two loads alone.
    engine::Resources::ClearMisses();
    engine::LogCapture quiet;
    engine::Resources::Load<engine::TextAsset>("Data/Nowhere");
    engine::Resources::Load<engine::TextAsset>("Data/Nowhere");
    ASSERT_EQ(engine::Resources::Misses().size(), 1u);  // once each
    EXPECT_EQ(engine::Resources::Misses()[0].path, "Data/Nowhere");
}

TEST_F(Templates, CodeBuiltTemplatesAndUnloadingWhatNothingHolds) {
    // The builder fills in the root object it is given. The instance takes its name from the last
    // part of the path, Built, with (Clone) added.
    engine::Template::RegisterBuilder("Prefabs/Built", [](engine::GameObject& root) {
        engine::GameObject::Create("Part", &root.transform());
    });
    auto& built = engine::Resources::Load<engine::Template>("Prefabs/Built")->Instantiate();
    EXPECT_EQ(built.name(), "Built(Clone)");
    EXPECT_EQ(built.transform().childCount(), 1);

    // One path loaded as two types gives two separate cache entries. The text stays in use through
    // this pointer, while the template's pointer on the next line is dropped at once.
    auto held = engine::Resources::Load<engine::TextAsset>("Prefabs/Ghost");
    engine::Resources::Load<engine::Template>("Prefabs/Ghost");
    EXPECT_EQ(engine::Resources::UnloadUnused(), 1);  // the template; the text is still held
    // The first call already removed what was unused, so a second finds nothing.
    EXPECT_EQ(engine::Resources::UnloadUnused(), 0);
}

}  // namespace
