// Shipped data of the wrong shape stops the start with one line naming the file and the field, and
// the program ends with a fault instead of an abort.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/app/App.h"
#include "game/data/StartupFault.h"
#include "support/GameHarness.h"

namespace vellomir {
namespace {

// An asset root in front of the shipped ones, holding the bad files.
class BadRoot {
public:
    // The new folder goes first in the list, so its files are found before the shipped ones of the
    // same path, and the rest still load from the default roots. The random number keeps runs
    // apart. Only the path is made here; Write creates the folders.
    BadRoot() : m_root(std::filesystem::temp_directory_path() / ("vellomir-bad-" + std::to_string(std::random_device{}()))) {
        std::vector<std::filesystem::path> roots{m_root};
        for (const auto& root : engine::Resources::DefaultRoots()) roots.push_back(root);
        engine::Resources::SetRoots(roots);
    }
    // The roots, the resources and the fault belong to the whole process, so they are put back
    // here or the next case would start with this one's bad data.
    ~BadRoot() {
        engine::Resources::Clear();
        engine::Resources::SetRoots(engine::Resources::DefaultRoots());
        StartupFault::Clear();
        std::filesystem::remove_all(m_root);
    }
    void Write(const std::string& path, const std::string& text) const {
        // An output stream does not create missing folders, so they have to exist before it opens
        // the file.
        std::filesystem::create_directories((m_root / path).parent_path());
        std::ofstream(m_root / path) << text;
    }

private:
    std::filesystem::path m_root;
};

TEST(BadShippedData, StopsTheStartNamingTheFileAndTheField) {
    struct Case { const char* file; const char* text; const char* said; };
    // Each case pairs one bad file with a piece of the message it must cause; the first three
    // replace the same file.
    const Case cases[] = {
        {"Config/Game.json", "{ not json", "Config/Game.json: the text is not a JSON object"},
        {"Config/Game.json", "[1, 2]", "Config/Game.json: the text is not a JSON object"},
        {"Config/Game.json", R"({"SaveDataPass": "short", "SaveDataSalt": "a9E3Ng7JF0a33vtMOfGn"})",
         "Config/Game.json: SaveDataPass must be 20"},
        {"Prefabs/Enemy/Enemy001001.json", R"({"name": "Enemy001001", "layer": "five"})", "Enemy001001.json: layer must be"},
        {"Prefabs/Stage/StagePosition_1.json", R"({"children": [{"position": "abc"}]})",
         "StagePosition_1.json: children[0].position must be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Declared before the game so that it is destroyed after it: the harness is gone by the
        // time the roots are restored and the files deleted. The bad file must also be written
        // before Launch.
        BadRoot bad;
        bad.Write(c.file, c.text);
        engine::LogCapture log;
        testing_support::GameHarness game;
        game.Launch(SceneId::Boot);
        game.Frames(3);
        ASSERT_TRUE(StartupFault::IsRaised());
        EXPECT_NE(StartupFault::Message()->find(c.said), std::string::npos) << *StartupFault::Message();
        // A raised fault alone is not enough; the app must also not have become ready.
        EXPECT_FALSE(App::I()->ready());
    }
}

}  // namespace
}  // namespace vellomir
