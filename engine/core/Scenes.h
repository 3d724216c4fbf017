#pragma once
// Scenes: builders registered by name, loaded asynchronously. A load requested in one frame
// completes at the start of a later frame: every object not kept across scenes is destroyed, then
// the scene's builder makes the new objects.
#include <functional>
#include <memory>
#include <string>

namespace engine {

// The progress of one requested load.
struct SceneLoad {
    std::string name;
    bool isDone = false;
    float progress = 0.0f;  // 0 until the load completes, then 1
};

class Scenes {
public:
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // Requests a load; asserts when no builder is registered under the name. A newer request
    // replaces one still pending.
    static std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
    // Runtime: completes a pending load requested on an earlier frame. True when a scene was loaded.
    static bool CompletePending();
    // Loads at once (the first scene at start-up, tests).
    static void LoadNow(const std::string& name);
    static const std::string& ActiveName();
    // Forgets builders, the active name and any pending load (tests).
    static void Reset();
};

}  // namespace engine
