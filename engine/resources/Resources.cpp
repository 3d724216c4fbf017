/*
 * Turns a type and an extensionless path into a shared resource, using one process-wide State
 * behind the static methods. LoadAs asks the provided resources first, then the cache, then the
 * set of known absences, and only then has LocateAs search the roots and hands the file to the
 * type's loader. What it finds goes into the cache and what it does not find goes into the
 * absences, so changing the roots must empty both. A type needs a registered loader before a file
 * of it can be loaded.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/resources/Template.h"

namespace engine {
namespace {

struct TypeLoader {
    std::vector<std::string> extensions;
    Resources::Loader loader;
};

// Keys pair the type with the path, so one path can hold a TextAsset and a Template side by side.
// Provided resources are kept apart from the cache because they have no file to be reloaded from:
// SetRoots and UnloadUnused leave them alone.
struct State {
    std::vector<std::filesystem::path> roots = Resources::DefaultRoots();
    std::map<std::type_index, TypeLoader> loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Resource>> cache;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Resource>> provided;
    std::set<ResourceMiss> misses;
    // Looked for and not found: not searched again (a search is a file check per root and extension,
    // and a ghost asks for its death frames at every death) until the roots or the misses are reset.
    std::set<std::pair<std::type_index, std::string>> absent;
};

std::shared_ptr<Resource> LoadText(const std::filesystem::path& file, const std::string&) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_shared<TextAsset>(text.str());
}

// Built on first use, so loaders and builders can be registered during static initialization,
// whatever order the files are initialized in.
State& TheState() {
    static State state = [] {
        State s;
        s.loaders[typeid(TextAsset)] = {{".csv", ".txt", ".json", ".bytes"}, LoadText};
        s.loaders[typeid(Template)] = {{".json"}, LoadTemplateFile};
        return s;
    }();
    return state;
}

bool IsSafeRelativePath(const std::string& path) {
    // Resource paths come from data files too: keep them inside the roots.
    if (path.empty() || path.front() == '/') return false;
    // Only a whole ".." part is refused: "a..b" passes, while "a/../b" fails even though it would
    // stay inside the root.
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

}  // namespace

std::vector<std::filesystem::path> Resources::DefaultRoots() {
    std::error_code error;
    // An installed game (a package, cmake --install) reads the assets installed beside it, and only
    // those, wherever its prefix is; a build reads the source tree's and the generated ones.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // The "Data" folder is what marks an installed asset tree; without it the build's roots
        // are used, leaving out those that do not exist, so the result can be empty.
        std::filesystem::path installed = (program.parent_path() / VELLOMIR_ASSETS_FROM_BINARY).lexically_normal();
        if (std::filesystem::is_directory(installed / "Data", error)) return {installed};
    }
    std::vector<std::filesystem::path> roots;
    for (const char* root : {VELLOMIR_SOURCE_ASSETS, VELLOMIR_GENERATED_ASSETS})
        if (std::filesystem::is_directory(root, error)) roots.emplace_back(root);
    return roots;
}

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
    TheState().roots = std::move(roots);
    // Cached resources came from the old roots. Users holding one keep it alive; the next Load
    // reads the new roots.
    TheState().cache.clear();
    TheState().absent.clear();
}

const std::vector<std::filesystem::path>& Resources::Roots() { return TheState().roots; }

void Resources::RegisterLoaderAs(std::type_index type, std::vector<std::string> extensions, Loader loader) {
    TheState().loaders[type] = {std::move(extensions), std::move(loader)};
}

void Resources::ProvideAs(std::type_index type, const std::string& path, std::shared_ptr<Resource> resource) {
    // The resource must not be null. A second one under the same type and path replaces the first.
    resource->SetPath(path);
    TheState().provided[{type, path}] = std::move(resource);
}

std::optional<std::filesystem::path> Resources::LocateAs(std::type_index type, const std::string& path) {
    State& state = TheState();
    auto loader = state.loaders.find(type);
    if (loader == state.loaders.end() || !IsSafeRelativePath(path)) return std::nullopt;
    // Root order outranks extension order: with "x.txt" in the first root and "x.csv" in the
    // second, a TextAsset "x" is the first root's "x.txt", although ".csv" is listed earlier.
    for (const auto& root : state.roots)
        for (const auto& extension : loader->second.extensions) {
            std::filesystem::path file = root / (path + extension);
            std::error_code error;
            if (std::filesystem::is_regular_file(file, error)) return file;
        }
    return std::nullopt;
}

bool Resources::ExistsAs(std::type_index type, const std::string& path) {
    return TheState().provided.contains({type, path}) || LocateAs(type, path).has_value();
}

std::shared_ptr<Resource> Resources::LoadAs(std::type_index type, const std::string& path) {
    State& state = TheState();
    if (auto provided = state.provided.find({type, path}); provided != state.provided.end()) return provided->second;
    if (auto cached = state.cache.find({type, path}); cached != state.cache.end()) return cached->second;
    if (state.absent.contains({type, path})) return nullptr;
    auto loader = state.loaders.find(type);
    ENGINE_ASSERT(loader != state.loaders.end(),
                  "no loader registered for " + TypeName(type) + ": register one (the backend does for textures and clips)");
    std::optional<std::filesystem::path> file = LocateAs(type, path);
    if (!file) {
        Log::Warning("Resources: nothing found at \"" + path + "\" (" + TypeName(type) + ")");
        RecordMiss(type, path);
        state.absent.insert({type, path});
        return nullptr;
    }
    std::shared_ptr<Resource> resource = loader->second.loader(*file, path);
    // A file that exists but cannot be read is neither cached nor marked absent, so the next call
    // tries it again and logs again.
    if (!resource) {
        Log::Warning("Resources: could not read " + file->string());
        return nullptr;
    }
    // Set before the resource is shared, since saving a resource field writes this path.
    resource->SetPath(path);
    state.cache[{type, path}] = resource;
    return resource;
}

std::vector<ResourceMiss> Resources::Misses() {
    return {TheState().misses.begin(), TheState().misses.end()};
}

void Resources::RecordMiss(std::type_index type, const std::string& path) { TheState().misses.insert({TypeName(type), path}); }

void Resources::ClearMisses() {
    TheState().misses.clear();
    TheState().absent.clear();  // so the misses from now on are recorded again
}

int Resources::UnloadUnused() {
    int dropped = 0;
    std::erase_if(TheState().cache, [&](const auto& entry) {
        // A count of 1 is the cache's own pointer. A resource held by another cached one counts as
        // used, so it may take a further call to drop it after its holder goes.
        bool unused = entry.second.use_count() == 1;
        dropped += unused;
        return unused;
    });
    return dropped;
}

void Resources::Clear() {
    // Templates from RegisterBuilder are provided resources and go too; roots, loaders and
    // recorded misses stay.
    TheState().cache.clear();
    TheState().provided.clear();
    TheState().absent.clear();
}

}  // namespace engine
