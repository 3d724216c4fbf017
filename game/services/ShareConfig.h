#pragma once
// ShareConfig: what a shared picture carries besides the player's message, from the game's
// configuration (assets/Config/Share.json): the store links and the tag line in its two forms.
#include <optional>
#include <string>
#include <string_view>

namespace vellomir {

struct ShareConfig {
    std::string appUrl;             // the iOS store page, a line break, the Android store page
    std::string twitterTagJapanese;  // the tag line for the Japanese language
    std::string twitterTag;          // the tag line for every other language
};

// The configuration's JSON text as texts; none, with `fault` naming what is wrong, when a part is
// missing or not text.
std::optional<ShareConfig> ParseShareConfig(std::string_view json, std::string& fault);

// The shipped configuration, read once; empty texts (and one log line) when it cannot be read.
const ShareConfig& LoadedShareConfig();

}  // namespace vellomir
