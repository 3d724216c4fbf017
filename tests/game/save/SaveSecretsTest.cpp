#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/save/SaveSecrets.h"

namespace vellomir {
namespace {

TEST(SaveSecrets, TheShippedConfigurationHasThem) {
    std::ifstream file(std::string(VELLOMIR_SOURCE_ASSETS) + "/Config/Game.json");
    ASSERT_TRUE(file) << "assets/Config/Game.json is missing";
    std::stringstream text;
    text << file.rdbuf();
    const std::optional<SaveSecrets> secrets = ReadSaveSecrets(text.str());
    ASSERT_TRUE(secrets);
    EXPECT_NE(secrets->pass, secrets->salt);
}

TEST(SaveSecrets, BadConfigurationIsNamed) {
    struct Case { std::string json; std::string logged; };
    const std::vector<Case> cases = {
        {"not json", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"SaveDataSalt": "abcdefghij0123456789"})", "SaveDataPass is missing"},
        {R"({"SaveDataPass": "abcdefghij0123456789", "SaveDataSalt": 12})", "SaveDataSalt is missing"},
        {R"({"SaveDataPass": "abcdefghij012345678", "SaveDataSalt": "abcdefghij0123456789"})", "SaveDataPass must be"},
        {R"({"SaveDataPass": "abcdefghij0123456789", "SaveDataSalt": "abcdefghij012345678-"})", "SaveDataSalt must be"},
        {R"({"SaveDataPass": "abcdefghij01234567あ", "SaveDataSalt": "abcdefghij0123456789"})", "SaveDataPass must be"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(ReadSaveSecrets(c.json)) << c.json;
        EXPECT_TRUE(log.Contains(c.logged)) << c.json;
    }
    EXPECT_TRUE(ReadSaveSecrets(R"({"SaveDataPass": "abcdefghij0123456789", "SaveDataSalt": "ABCDEFGHIJ0123456789"})"));
}

}  // namespace
}  // namespace vellomir
