#pragma once
// GameServiceIds: the games service's identifier of each leaderboard and achievement, named exactly
// like the game's type value it serves ("Leaderboard", "Stage12Clear", ...). They are configuration
// (assets/Config/GameServiceIds.json): the service issued them, the code only names them.
#include <map>
#include <string>
#include <string_view>

namespace vellomir {

class GameServiceIds {
public:
    static constexpr const char* CONFIG_PATH = "Config/GameServiceIds";

    // The configured ids; none (every report skipped) with one error line when the file is missing
    // or is no JSON object.
    static GameServiceIds Load();
    // The ids of a configuration text; a value that is not a text is left out with a warning in `problems`.
    static GameServiceIds Read(std::string_view configJson, std::string& problems);

    // The id named so; empty when it is not configured.
    const std::string& Of(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> m_ids;
};

}  // namespace vellomir
