#pragma once
// SceneId: the four scenes. A scene is loaded by its platform name, which is the value's name.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vellomir {

enum class SceneId : std::int32_t {
    None = 0,
    Boot = 1,
    Title = 2,
    Stage = 3,
    Loading = 1000,
};

// "Boot", "Title", "Stage", "Loading" ("None" for None).
std::string_view SceneIdName(SceneId id);
// The id of an exact value name; none for anything else.
std::optional<SceneId> ParseSceneId(std::string_view name);
// The id a scene controller's object name gives: the name with every "Scene" removed
// ("BootScene" gives Boot); none when the rest names no scene.
std::optional<SceneId> SceneIdFromObjectName(std::string_view objectName);

}  // namespace vellomir
