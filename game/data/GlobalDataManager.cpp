#include "game/data/GlobalDataManager.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resource.h"
#include "engine/resources/Resources.h"
#include "game/data/CsvConvert.h"
#include "game/data/ServerDataManager.h"
#include "game/data/StartupFault.h"

namespace vellomir {

namespace {

// The rows of a table's local resource; none, and a start-up fault, when the resource is missing.
template <CsvRecord T>
std::vector<T> LoadLocalTable() {
    const std::string path(T::RESOURCE_PATH);
    const std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) {
        StartupFault::Raise("Start-up stops: the table " + path + " is missing from every asset root (" + path +
                            ".csv)");
        return {};
    }
    return CsvConvert::ConvertModel<T>(text->text());
}

// What the tables must hold beyond being present: at least one stage, since stage numbers start at 1.
// One fault stops start-up, and a missing Stage table is reported already.
void CheckTables(const GameTables& tables) {
    if (!tables.stageModels().empty() || StartupFault::IsRaised()) return;
    StartupFault::Raise("Start-up stops: the table " + std::string(StageModel::RESOURCE_PATH) +
                        " has no rows; it needs one row per stage");
}

}  // namespace

void GlobalDataManager::RequestData() {
    StartupFault::Clear();  // a new start-up
    m_isRequestData = false;
    StopRoutine(m_request);
    m_request = StartRoutine(RequestRoutine());
}

template <CsvRecord T>
void GlobalDataManager::RequestTable(std::size_t index) {
    m_isTableLoaded[index] = false;
    ServerDataManager* server = ServerDataManager::I();
    ENGINE_ASSERT(server, "put a ServerDataManager on the application object beside the GlobalDataManager");
    // The server may answer later than this call: reach this manager through a handle.
    const engine::Ref<GlobalDataManager> self(this);
    const std::function<void(std::vector<T>)> store = [self, index](std::vector<T> rows) {
        if (!self) return;
        self->m_tables.SetTable(std::move(rows));
        self->m_isTableLoaded[index] = true;
    };
    server->GetAllData<T>(store, [store] { store(LoadLocalTable<T>()); });
}

engine::Routine GlobalDataManager::RequestRoutine() {
    std::size_t index = 0;
    GameTables::ForEachTableType([&]<CsvRecord T>() { RequestTable<T>(index++); });
    while (!std::all_of(std::begin(m_isTableLoaded), std::end(m_isTableLoaded), [](bool loaded) { return loaded; }))
        co_await engine::NextFrame{};
    CheckTables(m_tables);
    m_isRequestData = true;
}

}  // namespace vellomir
