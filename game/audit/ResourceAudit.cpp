/*
 * Gathers missing resources in two passes that fill one set. The first asks Resources about paths
 * built from constants, id ranges and the stage table; the second plays a bot run and merges the
 * misses Resources recorded. The set keeps one entry for a miss that both passes report and gives
 * the printed list a stable order. Both passes use the same temporary data directory, which is
 * removed before the result is printed.
 */
#include "game/audit/ResourceAudit.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAudit.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/bot/PlaySession.h"
#include "game/data/CsvConvert.h"
#include "game/data/EnemyModel.h"
#include "game/data/StageEnemyModel.h"
#include "game/data/StageModel.h"
#include "game/data/StoreModel.h"
#include "game/data/TutorialEventModel.h"
#include "game/data/TutorialModel.h"
#include "game/enemy/EnemyKeys.h"
#include "game/light/BombTemplates.h"
#include "game/menu/UIDressHelper.h"
#include "game/menu/StageDressManager.h"
#include "game/scenes/GameRegistration.h"
#include "game/sound/SoundId.h"
#include "game/stage/StageBgManager.h"

namespace vellomir {
namespace {

using Misses = std::set<engine::ResourceMiss>;

// Stores the type name with the path, the same form as the misses Resources records, so both
// sources merge in one set.
template <class T>
void Expect(const std::string& path, Misses& missing) {
    if (!engine::Resources::Exists<T>(path)) missing.insert({engine::TypeName<T>(), path});
}

// The format must hold exactly one int conversion: "BGM/%03d" with 7 gives "BGM/007". A result
// over 63 characters would be cut.
std::string Numbered(const char* format, int number) {
    char path[64];
    std::snprintf(path, sizeof path, format, number);
    return path;
}

void ExpectTables(Misses& missing) {
    for (std::string_view path : {EnemyModel::RESOURCE_PATH, StageEnemyModel::RESOURCE_PATH, StageModel::RESOURCE_PATH,
                                  StoreModel::RESOURCE_PATH, TutorialModel::RESOURCE_PATH, TutorialEventModel::RESOURCE_PATH})
        Expect<engine::TextAsset>(std::string(path), missing);
}

void ExpectSounds(Misses& missing) {
    // Ids run from 1 up to but not including Num: with Num at 4, the clips 001, 002 and 003 are
    // expected.
    for (int id = 1; id < static_cast<int>(BgmId::Num); ++id) Expect<engine::AudioClip>(Numbered("BGM/%03d", id), missing);
    for (int id = 1; id < static_cast<int>(SeId::Num); ++id) Expect<engine::AudioClip>(Numbered("SE/%03d", id), missing);
}

// What the stage table names: backgrounds and spawn layouts.
void ExpectStageTableResources(Misses& missing) {
    auto table = engine::Resources::Load<engine::TextAsset>(std::string(StageModel::RESOURCE_PATH));
    // Without the table there are no rows to follow; ExpectTables already reports the table
    // itself.
    if (!table) return;
    // Layout 1 is expected even when no row names it, and a PositionNo of 0 or less adds none:
    // rows with 0, 2 and 2 ask for layouts 1 and 2.
    std::set<int> backgrounds, layouts{1};
    for (const StageModel& stage : CsvConvert::ConvertModel<StageModel>(table->text())) {
        backgrounds.insert(stage.BgId);
        if (stage.PositionNo > 0) layouts.insert(stage.PositionNo);
    }
    for (int bgId : backgrounds) Expect<engine::Texture>(StageBgManager::BgPath(bgId), missing);
    for (int layout : layouts) Expect<engine::Template>("Prefabs/Stage/StagePosition_" + std::to_string(layout), missing);
}

// Enemy templates by key, the children's and the bombs', and whatever their components name (the damage number and the glow are
// loaded by every run, so the play run sees them).
void ExpectEnemyTemplates(Misses& missing) {
    std::vector<std::string> paths;
    for (std::string_view key : ENEMY_KEYS) paths.push_back(std::string(ENEMY_TEMPLATE_FOLDER) + std::string(key));
    for (std::string_view key : ENEMY_CHILD_KEYS) paths.push_back(std::string(ENEMY_TEMPLATE_FOLDER) + std::string(key));
    for (std::string_view path : BOMB_TEMPLATES) paths.emplace_back(path);
    for (const std::string& path : paths) {
        // Loaded rather than only tested for existence, because FindMissingResources needs the
        // template itself to follow what it names. One that does not load is recorded and its
        // references are skipped.
        auto prefab = engine::Resources::Load<engine::Template>(path);
        if (!prefab) {
            missing.insert({engine::TypeName<engine::Template>(), path});
            continue;
        }
        for (const engine::ResourceMiss& miss : engine::FindMissingResources(*prefab)) missing.insert(miss);
    }
}

void ExpectLightLooks(Misses& missing) {
    for (const char* hit : {"HitLight", "HitLightWide", "HitLightLaser", "HitLightBonus", "HitLightLaserWide"})
        Expect<engine::Texture>(std::string("Textures/Hit/") + hit, missing);
    // Dress 0 has no texture checked here: a DressItemNum() of 3 asks for 01 and 02.
    for (int dress = 1; dress < StageDressManager::DressItemNum(); ++dress)
        Expect<engine::Texture>(Numbered("Textures/Light/%02d", dress), missing);
    for (const char* atlas : {"Sprites/StageMain", "Sprites/MenuMain"}) Expect<engine::SpriteAtlas>(atlas, missing);
}

// One bot run headless; every resource play asks for and misses is recorded by Resources.
int PlayOneRun(const CommandLine& options, const std::filesystem::path& dataDir) {
    // Works on a copy, so the seed and other options carry over while the settings an unattended
    // single run depends on are forced.
    CommandLine play = options;
    play.headless = true;
    play.autoplay = true;
    play.runs = 1;
    play.consent = true;
    play.reportFile.reset();
    // A frame count given by the caller wins; otherwise the limit is 36,000 frames, ten minutes at
    // 60 a second.
    play.frames = options.frames.value_or(60 * 60 * 10);
    engine::HeadlessBackend backend;
    backend.headlessPlatform().dialogAnswer = true;
    engine::Runtime runtime(backend, {dataDir, options.seed});
    RegisterGame();
    LoadFirstScene();
    return RunPlaySession(runtime, backend, play);
}

}  // namespace

int RunResourceAudit(const CommandLine& options) {
    // The process id keeps audits running side by side out of each other's data.
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("vellomir-check-resources-" + std::to_string(::getpid()));
    // Resources keeps its misses statically, so earlier ones would otherwise end up in this
    // report.
    engine::Resources::ClearMisses();
    Misses missing;
    {
        // Leaving this block destroys the runtime before the backend it uses, and both before
        // PlayOneRun builds its own pair.
        engine::HeadlessBackend backend;
        engine::Runtime runtime(backend, {dataDir, options.seed});
        RegisterGame();
        ExpectTables(missing);
        ExpectSounds(missing);
        ExpectStageTableResources(missing);
        ExpectEnemyTemplates(missing);
        ExpectLightLooks(missing);
        Expect<engine::Template>("Prefabs/Application", missing);
        Expect<engine::Template>(UIDressHelper::DRESS_ITEM_TEMPLATE, missing);
    }
    std::printf("check-resources: the named resources are checked; now one headless bot run for what play loads\n");
    int played = PlayOneRun(options, dataDir);
    for (const engine::ResourceMiss& miss : engine::Resources::Misses()) missing.insert(miss);
    // With an error_code, a failed removal does not throw, and leftover files do not change the
    // exit status.
    std::error_code error;
    std::filesystem::remove_all(dataDir, error);

    std::printf("check-resources: asset roots:");
    for (const auto& root : engine::Resources::Roots()) std::printf(" %s", root.string().c_str());
    std::printf("\n");
    for (const engine::ResourceMiss& miss : missing) std::printf("missing %s %s\n", miss.type.c_str(), miss.path.c_str());
    std::printf("check-resources: %zu missing\n", missing.size());
    if (played != 0) std::fprintf(stderr, "vellomir: the audit's play run ended with status %d\n", played);
    // Both conditions must hold for 0: nothing missing but a play status of 2 still returns 1.
    return missing.empty() && played == 0 ? 0 : 1;
}

}  // namespace vellomir
