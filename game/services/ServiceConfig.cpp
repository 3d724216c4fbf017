/*
 * Looks up one text by key in a JSON resource, with a single warning and fallback path for
 * whatever goes wrong.
 */
#include "game/services/ServiceConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace vellomir {

std::string ServiceConfigText(std::string_view key, std::string_view fallback) {
    const auto config = engine::Resources::Load<engine::TextAsset>("Config/Game");
    // With exceptions off, malformed JSON gives a discarded value, which is not an object, so it
    // ends in the fallback too.
    const nlohmann::json json = config ? nlohmann::json::parse(config->text(), nullptr, false) : nlohmann::json();
    if (json.is_object()) {
        const auto found = json.find(key);
        if (found != json.end() && found->is_string()) return found->get<std::string>();
    }
    engine::Log::Warning("Config/Game: " + std::string(key) + " is missing or not a text; using \"" +
                         std::string(fallback) + "\"");
    return std::string(fallback);
}

}  // namespace vellomir
