/*
 * Checks ReadSaveSecrets, which takes the configuration as JSON text and gives either the pass and
 * salt or a fault text naming what is wrong.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/save/SaveSecrets.h"

namespace vellomir {
namespace {

TEST(SaveSecrets, TheShippedConfigurationHasThem) {
    // Reads the configuration from the source assets, so an edit that breaks it fails here before
    // a game is started with it.
    std::ifstream file(std::string(VELLOMIR_SOURCE_ASSETS) + "/Config/Game.json");
    ASSERT_TRUE(file) << "assets/Config/Game.json is missing";
    std::stringstream text;
    text << file.rdbuf();
    std::string fault;
    const std::optional<SaveSecrets> secrets = ReadSaveSecrets(text.str(), fault);
    ASSERT_TRUE(secrets) << fault;
    EXPECT_NE(secrets->pass, secrets->salt);
}

TEST(SaveSecrets, BadConfigurationIsNamed) {
    struct Case { std::string json; std::string fault; };
    // A value of the wrong type counts as missing. The others fail on length or characters: 19
    // characters, a hyphen as the twentieth, and a letter outside ASCII.
    const std::vector<Case> cases = {
        {"not json", "not a JSON object"},
        {"", "not a JSON object"},
        {R"("SaveDataPass")", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"SaveDataSalt": "abcdefghij0123456789"})", "SaveDataPass is missing"},
        {R"({"SaveDataPass": "abcdefghij0123456789", "SaveDataSalt": 12})", "SaveDataSalt is missing"},
        {R"({"SaveDataPass": "abcdefghij012345678", "SaveDataSalt": "abcdefghij0123456789"})", "SaveDataPass must be"},
        {R"({"SaveDataPass": "abcdefghij0123456789", "SaveDataSalt": "abcdefghij012345678-"})", "SaveDataSalt must be"},
        {R"({"SaveDataPass": "abcdefghij01234567あ", "SaveDataSalt": "abcdefghij0123456789"})", "SaveDataPass must be"},
    };
    for (const Case& c : cases) {
        std::string fault;
        EXPECT_FALSE(ReadSaveSecrets(c.json, fault)) << c.json;
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.json << " gave: " << fault;
    }
    std::string fault;
    // Twenty ASCII letters and digits pass, in either case.
    EXPECT_TRUE(ReadSaveSecrets(R"({"SaveDataPass": "abcdefghij0123456789", "SaveDataSalt": "ABCDEFGHIJ0123456789"})", fault));
}

}  // namespace
}  // namespace vellomir
