/*
 * Runs the whole generation: picks the families asked for, lets each one queue its jobs, then
 * draws everything on a few threads and adds up the result. Nothing is drawn while families are
 * being added, so an unknown family name ends the run before any file is written. The contact
 * sheet comes last because it needs the thumbnails the jobs return.
 */
#include "tools/assetgen/Generator.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <thread>
#include <vector>

#include "tools/assetgen/AppIcon.h"
#include "tools/assetgen/AtlasSprites.h"
#include "tools/assetgen/Audio.h"
#include "tools/assetgen/Backgrounds.h"
#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/Effects.h"
#include "tools/assetgen/EnemyPictures.h"
#include "tools/assetgen/Jobs.h"
#include "tools/assetgen/Lights.h"
#include "tools/assetgen/Png.h"
#include "tools/assetgen/Title.h"

namespace assetgen {

namespace {

struct Family {
    const char* name;
    std::function<void(Jobs&, const Options&)> add;
};

const std::vector<Family>& Families() {
    // This order is the order in which jobs are queued and names are listed in the messages.
    static const std::vector<Family> families = {
        {"enemies", [](Jobs& jobs, const Options&) { AddEnemyPictures(jobs); }},
        {"backgrounds", [](Jobs& jobs, const Options& o) { AddBackgrounds(jobs, o.stageTable); }},
        {"lights", [](Jobs& jobs, const Options&) { AddLightPictures(jobs); }},
        {"effects", [](Jobs& jobs, const Options&) { AddEffectPictures(jobs); }},
        {"atlases", [](Jobs& jobs, const Options&) { AddAtlases(jobs); }},
        {"title", [](Jobs& jobs, const Options&) { AddTitlePictures(jobs); }},
        {"audio", [](Jobs& jobs, const Options&) { AddAudio(jobs); }},
        {"icons", [](Jobs& jobs, const Options&) { AddAppIcons(jobs); }},
    };
    return families;
}

}  // namespace

std::string FamilyNames() {
    std::string names;
    for (const Family& f : Families()) names += (names.empty() ? "" : ", ") + std::string(f.name);
    return names;
}

Summary Generate(const Options& options) {
    Summary summary;
    Jobs jobs;
    bool any = false;
    for (const Family& family : Families()) {
        // The name must match exactly, including case; an empty one lets every family through.
        if (!options.only.empty() && options.only != family.name) continue;
        family.add(jobs, options);
        any = true;
    }
    if (!any) {
        std::cerr << "assetgen: no family called '" << options.only << "' (families: " << FamilyNames() << ")\n";
        summary.ok = false;
        return summary;
    }
    // A build tool on a shared machine: a few threads are plenty.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    const bool sheet = !options.contactSheet.empty();
    // Thumbnails are asked for only when a sheet will be made from them.
    Jobs::Result result = jobs.Run(options.out, sheet, threads);
    summary.written = result.written;
    summary.failures = result.failures;
    if (sheet) {
        // With an error code a failed folder does not throw; the write that follows then fails and
        // is counted as one failure. A bare file name has no parent folder to create.
        std::error_code error;
        if (options.contactSheet.has_parent_path()) std::filesystem::create_directories(options.contactSheet.parent_path(), error);
        if (WritePng(MakeContactSheet(result.thumbnails), options.contactSheet)) ++summary.written;
        else ++summary.failures;
    }
    return summary;
}

}  // namespace assetgen
