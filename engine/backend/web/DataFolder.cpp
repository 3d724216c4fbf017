/*
 * Carries the data folder between memory and IndexedDB through Emscripten's asynchronous
 * FS.syncfs. The inline JavaScript starts a load or a write and returns; the end comes back
 * through the exported C functions at the bottom. A load's result goes to the callback kept by
 * Mount, a write's end to the queue, which may then start another write.
 */
#include "engine/backend/web/DataFolder.h"

#include <emscripten.h>

#include "engine/backend/web/SyncQueue.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// One slot only: a second Mount before the first load ends replaces the first callback.
std::function<void(bool)> s_loaded;

// Writes end in vellomir_data_folder_synced, loads in vellomir_data_folder_loaded.
EM_JS(void, MountIndexedDb, (const char* path), {
    const folder = UTF8ToString(path);
    try {
        FS.mkdirTree(folder);
        FS.mount(IDBFS, {}, folder);
    } catch (error) {
        console.error('Data folder: cannot mount ' + folder + ': ' + error);
        // A failed mount answers before Mount returns, so the caller's state must be ready before
        // it calls Mount.
        _vellomir_data_folder_loaded(0);
        return;
    }
    FS.syncfs(true, function(error) {
        if (error) console.error('Data folder: cannot load ' + folder + ': ' + error);
        _vellomir_data_folder_loaded(error ? 0 : 1);
    });
});

EM_JS(void, WriteIndexedDb, (), {
    FS.syncfs(false, function(error) {
        if (error) console.error('Data folder: cannot store: ' + error);
        // Failures are reported too: otherwise the queue would count the write as running and hold
        // back later requests for good.
        _vellomir_data_folder_synced(error ? 0 : 1);
    });
});

SyncQueue& Queue() {
    static SyncQueue queue([] { WriteIndexedDb(); });
    return queue;
}

}  // namespace

void DataFolder::Mount(const std::string& path, std::function<void(bool)> loaded) {
    s_loaded = std::move(loaded);
    MountIndexedDb(path.c_str());
}

void DataFolder::Sync() { Queue().Request(); }

bool DataFolder::Busy() { return Queue().running() || Queue().waiting(); }

}  // namespace engine

extern "C" {

EMSCRIPTEN_KEEPALIVE void vellomir_data_folder_loaded(int ok) {
    if (!ok) engine::Log::Warning("Data folder: the browser keeps no storage for this page; progress lasts until it is closed");
    // Moved to a local before the call, so loaded may itself call Mount.
    if (auto loaded = std::move(engine::s_loaded)) loaded(ok != 0);
}

EMSCRIPTEN_KEEPALIVE void vellomir_data_folder_synced(int ok) {
    if (ok) engine::Log::Info("Data folder: stored");
    engine::Queue().Finished();
}

}  // extern "C"
