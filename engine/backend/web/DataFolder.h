#pragma once
// DataFolder: the player's data folder in the browser. It lives in memory (Emscripten's file
// system) over IndexedDB (IDBFS): Mount loads what the last visit stored before the game opens its
// settings; Sync writes the folder back, after each flush of the settings and when the page is
// hidden, one write at a time (SyncQueue).
#include <functional>
#include <string>

namespace engine {

class DataFolder {
public:
    // Mounts IndexedDB at path and loads it; loaded(true) once its files are in place, loaded(false)
    // (and a log line) when the browser keeps no storage: the game then runs with a fresh folder.
    static void Mount(const std::string& path, std::function<void(bool)> loaded);
    // Writes the folder to IndexedDB now, or after the write that is running.
    static void Sync();
    // A write is running or waiting (the page asks before it lets the player leave).
    static bool Busy();
};

}  // namespace engine
