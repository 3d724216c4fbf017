#pragma once
// ServerDataManager: the server source of the design tables. This game has no server: every request
// is answered offline, with a debug line and the failure callback at once, so the tables come from
// their local resources.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/base/Singleton.h"
#include "game/data/CsvColumn.h"

namespace vellomir {

class ServerDataManager : public Singleton<ServerDataManager> {
public:
    // Prepares the server source; nothing to do offline. Start-up calls it once before the tables.
    void InitDatabase() {}

    // Asks for every row of a table. Offline: logs "Offline:<record type>" and calls onFailure (if any)
    // before returning; onComplete is never called.
    template <CsvRecord T>
    void GetAllData(const std::function<void(std::vector<T>)>& onComplete, const std::function<void()>& onFailure) {
        static_cast<void>(onComplete);
        engine::Log::Debug("Offline:" + std::string(T::TYPE_NAME));
        if (onFailure) onFailure();
    }
};

}  // namespace vellomir
