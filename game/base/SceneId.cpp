/*
 * Converts between scene ids and names through one table, so both directions agree and a new id
 * needs a row here.
 */
#include "game/base/SceneId.h"

#include <array>
#include <utility>

namespace vellomir {
namespace {

constexpr std::array<std::pair<SceneId, std::string_view>, 5> NAMES{{
    {SceneId::None, "None"},
    {SceneId::Boot, "Boot"},
    {SceneId::Title, "Title"},
    {SceneId::Stage, "Stage"},
    {SceneId::Loading, "Loading"},
}};

}  // namespace

std::string_view SceneIdName(SceneId id) {
    for (const auto& [value, name] : NAMES)
        if (value == id) return name;
    return "None";
}

std::optional<SceneId> ParseSceneId(std::string_view name) {
    for (const auto& [value, valueName] : NAMES)
        if (valueName == name) return value;
    return std::nullopt;
}

std::optional<SceneId> SceneIdFromObjectName(std::string_view objectName) {
    constexpr std::string_view suffix = "Scene";
    std::string rest(objectName);
    // Each search restarts at the front, so a "Scene" formed by a removal goes too: "SceScenene"
    // shrinks to "Scene", then to nothing, which matches no id.
    for (auto at = rest.find(suffix); at != std::string::npos; at = rest.find(suffix)) rest.erase(at, suffix.size());
    return ParseSceneId(rest);
}

}  // namespace vellomir
