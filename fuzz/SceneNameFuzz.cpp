// Fuzz target: any text as a scene name and as a scene controller's object name. A name that gives
// a scene is exactly that scene's name.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "game/base/SceneId.h"

using namespace vellomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    if (const std::optional<SceneId> id = ParseSceneId(name)) FUZZ_CHECK(SceneIdName(*id) == name);
    if (const std::optional<SceneId> id = SceneIdFromObjectName(name)) FUZZ_CHECK(ParseSceneId(SceneIdName(*id)) == id);
    return 0;
}
