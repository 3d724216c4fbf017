/*
 * Carries out the share sheet's actions on the file system, clipboard and file manager, and words
 * the outcome in the player's language. SavePicture does the most: it checks source and folder,
 * picks a free dated name, copies under a temporary name and then renames. File checks use the
 * error_code overloads, so a failing disk ends in an answer, not an exception.
 */
#include "game/services/ShareSheetActions.h"

#include <cstdio>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/base/TextFormat.h"
#include "game/services/PicturesFolder.h"
#include "game/services/Production.h"
#include "game/services/SNSCoopManager.h"

namespace vellomir {
namespace {

constexpr int MAX_SAME_NAME = 100;

// For failures after the source picture was found: the second line of the message tells the player
// where it still lies.
SheetAnswer Failed(std::string reason, const std::filesystem::path& picture) {
    std::string message = std::move(reason) + "\n" + FormatText(Production::SHEET_PICTURE_KEPT(), {picture.string()});
    engine::Log::Warning("Share sheet: " + message);
    return {false, std::move(message), {}};
}

std::filesystem::path FreeName(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path plain(name);
    std::error_code error;
    std::filesystem::path candidate = folder / plain;
    // Starts at 2 because the plain name counts as the first: with "a.png" and "a (2).png" taken,
    // the result is "a (3).png". A failed check reads as not existing and ends the search.
    for (int n = 2; std::filesystem::exists(candidate, error) && n <= MAX_SAME_NAME; ++n)
        candidate = folder / (plain.stem().string() + " (" + std::to_string(n) + ")" + plain.extension().string());
    return candidate;
}

}  // namespace

std::filesystem::path PicturesDestination() {
    return AskPicturesFolder().value_or(engine::Platform::DataPath());
}

std::string DatedPictureName(const std::tm& local) {
    char name[64];
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 print as 2026-12.
    std::snprintf(name, sizeof name, "Vellomir %04d-%02d-%02d %02d-%02d-%02d.png", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return name;
}

SheetAnswer SavePicture(const std::filesystem::path& picture, const std::filesystem::path& folder, const std::tm& local) {
    std::error_code error;
    // This answer skips Failed, since there is no picture whose place could be named.
    if (picture.empty() || !std::filesystem::is_regular_file(picture, error)) return {false, std::string(Production::SHEET_NO_PICTURE()), {}};
    if (!std::filesystem::is_directory(folder, error))
        return Failed(FormatText(Production::SHEET_FOLDER_MISSING(), {folder.string()}), picture);
    const std::filesystem::path target = FreeName(folder, DatedPictureName(local));
    // Copied beside its name first, so a failure never leaves half a picture under it.
    std::filesystem::path partial = target;
    // The temporary file sits in the target's own folder, so the rename stays within one file
    // system and needs no second copy.
    partial += ".partial";
    // Overwriting lets a ".partial" file left by an interrupted save be replaced instead of
    // blocking this one.
    std::filesystem::copy_file(picture, partial, std::filesystem::copy_options::overwrite_existing, error);
    if (!error) std::filesystem::rename(partial, target, error);
    if (error) {
        // A separate code for the clean-up, because error still holds the reason shown to the
        // player below.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return Failed(FormatText(Production::SHEET_CANNOT_WRITE(), {folder.string(), error.message()}), picture);
    }
    engine::Log::Info("Share sheet: the picture is saved as " + target.string());
    return {true, FormatText(Production::SHEET_SAVED(), {target.string()}), target};
}

SheetAnswer CopyText(const std::string& text) {
    engine::Platform::SetClipboardText(text);
    return {true, std::string(Production::SHEET_COPIED()), {}};
}

SheetAnswer OpenFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return {false, FormatText(Production::SHEET_FOLDER_MISSING(), {folder.string()}), {}};
    // A file address: the path's bytes escaped, its separators kept.
    std::string address = "file://";
    for (const auto& part : folder) {
        if (part == "/") continue;
        address += "/" + SNSCoopManager::EscapeUriData(part.string());
    }
    const bool isOpened = engine::Platform::OpenUrl(address);
    return {isOpened, isOpened ? folder.string() : FormatText(Production::SHEET_CANNOT_OPEN(), {folder.string()}), {}};
}

}  // namespace vellomir
