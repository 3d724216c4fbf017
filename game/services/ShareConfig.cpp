/*
 * Turns a JSON text into the store links and two ready-made tag lines, and keeps the loaded result
 * for the whole program. LoadedShareConfig reads the resource and hands it to ParseShareConfig,
 * which builds its texts from Part and TagLine. A failure travels up as an empty optional, with
 * its reason in the shared fault string, and is logged once at the top.
 */
#include "game/services/ShareConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace vellomir {
namespace {

constexpr const char* CONFIG_PATH = "Config/Share";

using Json = nlohmann::json;

// The texts of a string or an array of strings, joined by `separator`; none when any part is not text.
std::optional<std::string> Joined(const Json& value, const char* separator) {
    if (value.is_string()) return value.get<std::string>();
    // An empty array counts as missing, while an empty string is accepted as text.
    if (!value.is_array() || value.empty()) return std::nullopt;
    std::string joined;
    for (const Json& part : value) {
        if (!part.is_string()) return std::nullopt;
        // Testing the result so far, not the index, keeps a separator from leading the text: "a"
        // and "b" with a space give "a b".
        if (!joined.empty()) joined += separator;
        joined += part.get<std::string>();
    }
    return joined;
}

// Writes fault only on failure, so a caller's earlier reason survives a successful call.
std::optional<std::string> Part(const Json& parent, const char* name, const char* separator, std::string& fault) {
    const auto found = parent.find(name);
    std::optional<std::string> text = found == parent.end() ? std::nullopt : Joined(*found, separator);
    if (!text) fault = std::string(name) + " is missing or not text";
    return text;
}

// The tag line in one language: the forms that differ by language are taken under `language`.
std::optional<std::string> TagLine(const Json& tags, const char* language, std::string& fault) {
    std::string line;
    // The order of the names is the order in the finished line, and one missing part fails the
    // whole line.
    for (const char* name : {"Handle", "ShortTitle", "Title", "Maker", "Themes", "Common"}) {
        const auto found = tags.find(name);
        const bool isByLanguage = found != tags.end() && found->is_object();
        // An object holds one form per language, so the language becomes the key; a string or
        // array is shared by both lines.
        std::optional<std::string> part = isByLanguage ? Part(*found, language, " ", fault) : Part(tags, name, " ", fault);
        if (!part) return std::nullopt;
        if (!line.empty()) line += ' ';
        line += *part;
    }
    return line;
}

}  // namespace

std::optional<ShareConfig> ParseShareConfig(std::string_view json, std::string& fault) {
    const Json config = Json::parse(json, nullptr, false);
    if (!config.is_object()) {
        fault = "the text is not a JSON object";
        return std::nullopt;
    }
    std::optional<std::string> appUrl = Part(config, "AppUrl", "\n", fault);
    const auto tags = config.find("TwitterTag");
    if (!appUrl) return std::nullopt;
    if (tags == config.end() || !tags->is_object()) {
        fault = "TwitterTag is missing or not an object";
        return std::nullopt;
    }
    std::optional<std::string> japanese = TagLine(*tags, "Japanese", fault);
    // English is tried only after Japanese succeeded, so fault still names the first failure.
    std::optional<std::string> english = japanese ? TagLine(*tags, "English", fault) : std::nullopt;
    if (!english) return std::nullopt;
    return ShareConfig{std::move(*appUrl), std::move(*japanese), std::move(*english)};
}

const ShareConfig& LoadedShareConfig() {
    // The static is initialized on the first call only, so a failed load is kept as well and is
    // not retried.
    static const ShareConfig config = [] {
        const auto text = engine::Resources::Load<engine::TextAsset>(CONFIG_PATH);
        // This reason stands only when nothing was loaded; a failed parse replaces it.
        std::string fault = "the file is missing from every asset root";
        std::optional<ShareConfig> parsed = text ? ParseShareConfig(text->text(), fault) : std::nullopt;
        if (parsed) return std::move(*parsed);
        engine::Log::Error(std::string(CONFIG_PATH) + ".json: " + fault + "; shares go without store links and tags");
        return ShareConfig{};
    }();
    return config;
}

}  // namespace vellomir
