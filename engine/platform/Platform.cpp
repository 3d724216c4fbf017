/*
 * Forwards window and system requests to the installed backend and handles the data folder's files
 * itself. Calls that go through Backend() need SetBackend first, while Cameras and
 * DataFolderChanged also work without one. The file calls resolve their name with PathInDataFolder
 * before touching the disk, and WriteFile and DeleteFile then notify the backend, so one that
 * keeps the folder in memory can make the change lasting.
 */
#include "engine/platform/Platform.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/PngWriter.h"

namespace engine {

PlatformBackend& Platform::Backend() {
    ENGINE_ASSERT(s_backend, "no platform backend: start a Runtime with a backend first");
    return *s_backend;
}

std::string Platform::Version() { return VELLOMIR_VERSION; }

bool Platform::OpenUrl(const std::string& url) {
    Log::Info("Open URL: " + url);
    return Backend().OpenUrl(url);
}

void Platform::ShowTwoChoiceDialog(const std::string& title, const std::string& message, const std::string& yesLabel,
                                   const std::string& noLabel, std::function<void(bool)> answered) {
    Backend().ShowTwoChoiceDialog(title, message, yesLabel, noLabel, std::move(answered));
}

std::string Platform::ClipboardText() { return Backend().ClipboardText(); }
void Platform::SetClipboardText(const std::string& text) { Backend().SetClipboardText(text); }
std::vector<std::uint8_t> Platform::CaptureScreenPng() { return Backend().CaptureScreenPng(); }
ScreenPicture Platform::CaptureScreen() { return Backend().CaptureScreen(); }
std::vector<std::uint8_t> Platform::EncodePng(const ScreenPicture& picture) { return Backend().EncodePng(picture); }

// The default for backends that do not override it; a picture whose pixel bytes do not match its
// size gives an empty result.
std::vector<std::uint8_t> PlatformBackend::EncodePng(const ScreenPicture& picture) {
    return WriteStoredPng(picture.rgba, picture.size.x, picture.size.y);
}

std::vector<std::string> Platform::PreferredLocales() { return Backend().PreferredLocales(); }

CameraSource& Platform::Cameras() {
    static NoCameras none;
    // No assert here, so asking for cameras before a backend is set gives the empty source; that
    // one is static, so the returned reference stays valid.
    CameraSource* cameras = s_backend ? s_backend->Cameras() : nullptr;
    return cameras ? *cameras : none;
}

std::optional<std::filesystem::path> Platform::PathInDataFolder(std::string_view name) {
    std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute()) return std::nullopt;
    // Compares whole path parts, so "a..b" passes, while "a/../b" is refused although it would end
    // inside the folder.
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return s_dataPath / relative;
}

bool Platform::WriteFile(std::string_view name, const std::vector<std::uint8_t>& bytes) {
    auto path = PathInDataFolder(name);
    if (!path) {
        Log::Error("Platform: refused to write outside the data folder: " + std::string(name));
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(path->parent_path(), error);
    // Write beside and rename, so a crash never leaves half a file under the real name.
    std::filesystem::path temporary = *path;
    temporary += ".partial";
    {
        // The enclosing block ends the stream's life, which closes the file before it is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A folder that could not be created shows up here, as a stream that failed to open.
        if (!out) {
            Log::Error("Platform: could not write " + temporary.string());
            return false;
        }
    }
    std::filesystem::rename(temporary, *path, error);
    if (error) Log::Error("Platform: could not replace " + path->string() + ": " + error.message());
    DataFolderChanged();
    return !error;
}

bool Platform::FileExists(std::string_view name) {
    auto path = PathInDataFolder(name);
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error);
}

bool Platform::DeleteFile(std::string_view name) {
    auto path = PathInDataFolder(name);
    std::error_code error;
    // remove gives false when nothing was there, so the backend hears only of real removals.
    const bool removed = path && std::filesystem::remove(*path, error);
    if (removed) DataFolderChanged();
    return removed;
}

void Platform::DataFolderChanged() {
    if (s_backend) s_backend->DataFolderChanged();
}

}  // namespace engine
