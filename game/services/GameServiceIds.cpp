/*
 * Reads the id table from its JSON configuration and answers lookups by name. Load fetches the
 * asset and logs what Read objects to.
 */
#include "game/services/GameServiceIds.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Resource.h"

namespace vellomir {

GameServiceIds GameServiceIds::Load() {
    const auto config = engine::Resources::Load<engine::TextAsset>(CONFIG_PATH);
    if (!config) {
        engine::Log::Error(std::string(CONFIG_PATH) + ".json is missing: no leaderboard or achievement is reported");
        return {};
    }
    std::string problems;
    GameServiceIds ids = Read(config->text(), problems);
    // The readable ids stay in use even when some entries had problems.
    if (!problems.empty()) engine::Log::Error(std::string(CONFIG_PATH) + ".json: " + problems);
    return ids;
}

GameServiceIds GameServiceIds::Read(std::string_view configJson, std::string& problems) {
    GameServiceIds ids;
    // With exceptions off, malformed text yields a discarded value, so the check below catches it
    // as well as an array or a plain number.
    const nlohmann::json config = nlohmann::json::parse(configJson, nullptr, false);
    if (!config.is_object()) {
        problems = "the text is not a JSON object: no leaderboard or achievement is reported";
        return ids;
    }
    for (const auto& [name, value] : config.items()) {
        if (name.starts_with('_')) continue;  // comments
        if (!value.is_string()) {
            problems += (problems.empty() ? "" : "; ") + name + " is not a text (it is not reported)";
            continue;
        }
        ids.m_ids.emplace(name, value.get<std::string>());
    }
    return ids;
}

const std::string& GameServiceIds::Of(std::string_view name) const {
    // Static, so the returned reference stays valid after the call; a found id's reference lives
    // as long as this object's entry.
    static const std::string NONE;
    const auto found = m_ids.find(name);
    return found == m_ids.end() ? NONE : found->second;
}

}  // namespace vellomir
