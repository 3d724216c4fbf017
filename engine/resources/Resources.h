#pragma once
// Resources: load by path ("Data/Stage", "Prefabs/Enemy/Ghost") over the asset roots.
//
// A path names a file without its extension; each resource type registers the extensions it reads
// and a loader. The roots are searched in order (the source assets/, the generated assets of the
// build, the installed share folder) and the first file found wins. Loaded resources are cached per
// type and path. A missing path gives nullptr and one log line; it is not searched for again
// until the roots change or the misses are cleared.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "engine/resources/Resource.h"

namespace engine {

// A resource asked for by path and not found (a sprite miss names "Sprites/Atlas#name").
struct ResourceMiss {
    std::string type;
    std::string path;
    friend bool operator<(const ResourceMiss& a, const ResourceMiss& b) {
        return std::tie(a.path, a.type) < std::tie(b.path, b.type);
    }
};

class Resources {
public:
    using Loader = std::function<std::shared_ptr<Resource>(const std::filesystem::path& file, const std::string& path)>;

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadAs(typeid(T), path));
    }
    // True when Load<T>(path) would find something (a file or a registered resource).
    template <class T>
    static bool Exists(const std::string& path) { return ExistsAs(typeid(T), path); }

    // Registers how a type is read: the file extensions it accepts (".png") and its loader.
    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader loader) {
        RegisterLoaderAs(typeid(T), std::move(extensions), std::move(loader));
    }
    // Provides a resource made in code under a path (it wins over files).
    template <class T>
    static void Provide(const std::string& path, std::shared_ptr<T> resource) {
        ProvideAs(typeid(T), path, std::move(resource));
    }

    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& Roots();
    // Installed: the share folder beside the program. In a build: the source and generated assets.
    static std::vector<std::filesystem::path> DefaultRoots();
    // The file a path resolves to for a type, if any.
    template <class T>
    static std::optional<std::filesystem::path> Locate(const std::string& path) { return LocateAs(typeid(T), path); }

    // Every miss since the last ClearMisses, once each, by path (for the resource audit).
    static std::vector<ResourceMiss> Misses();
    static void RecordMiss(std::type_index type, const std::string& path);
    static void ClearMisses();

    // Drops cached resources that nothing else holds; returns how many were dropped.
    static int UnloadUnused();
    // Forgets every cached and provided resource (tests; a scene never needs it).
    static void Clear();

    static std::shared_ptr<Resource> LoadAs(std::type_index type, const std::string& path);
    static bool ExistsAs(std::type_index type, const std::string& path);
    static std::optional<std::filesystem::path> LocateAs(std::type_index type, const std::string& path);
    static void RegisterLoaderAs(std::type_index type, std::vector<std::string> extensions, Loader loader);
    static void ProvideAs(std::type_index type, const std::string& path, std::shared_ptr<Resource> resource);
};

}  // namespace engine
