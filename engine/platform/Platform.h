#pragma once
// Platform: what the operating system gives the game: quit, version, web addresses, the player's
// data folder and files in it, the two-choice dialog, the clipboard, screen capture, the system's
// languages and the device cameras.
// The backend supplies the parts that need a window (PlatformBackend); the rest is here.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/CameraSource.h"

namespace engine {

// A captured screen: RGBA pixels, rows from the top; empty when nothing could be captured.
struct ScreenPicture {
    glm::ivec2 size{0, 0};
    std::vector<std::uint8_t> rgba;

    bool empty() const { return rgba.empty(); }
};

class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;
    virtual bool OpenUrl(const std::string& url) = 0;
    // Shows a dialog with two buttons; calls back with true for the first label. May call back at once.
    virtual void ShowTwoChoiceDialog(const std::string& title, const std::string& message, const std::string& yesLabel,
                                     const std::string& noLabel, std::function<void(bool)> answered) = 0;
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    // The last presented frame as PNG bytes; empty when there is nothing to capture.
    virtual std::vector<std::uint8_t> CaptureScreenPng() = 0;
    // The current frame's pixels at the game area's own resolution; empty where nothing is drawn.
    virtual ScreenPicture CaptureScreen() { return {}; }
    // A picture as PNG bytes (empty on failure). Without an image library: uncompressed.
    virtual std::vector<std::uint8_t> EncodePng(const ScreenPicture& picture);
    // The system's languages, most preferred first, as tags like "ja", "zh_TW" or "en_US"; empty
    // where the system does not say.
    virtual std::vector<std::string> PreferredLocales() { return {}; }
    // Files in the data folder were written (the settings store flushed, a picture was saved): a
    // backend whose folder lives in memory makes it lasting now. The disk needs nothing.
    virtual void DataFolderChanged() {}
    // The device cameras; none where the backend has no camera access.
    virtual CameraSource* Cameras() { return nullptr; }
};

class Platform {
public:
    static void SetBackend(PlatformBackend* backend) { s_backend = backend; }

    static void Quit() { s_quitRequested = true; }
    static bool QuitRequested() { return s_quitRequested; }
    static void ClearQuit() { s_quitRequested = false; }
    static std::string Version();
    // False while the window is in the background (another window has the keyboard); headless: true.
    static bool IsFocused() { return s_focused; }
    static void SetFocused(bool focused) { s_focused = focused; }

    static bool OpenUrl(const std::string& url);
    static void ShowTwoChoiceDialog(const std::string& title, const std::string& message, const std::string& yesLabel,
                                    const std::string& noLabel, std::function<void(bool)> answered);
    static std::string ClipboardText();
    static void SetClipboardText(const std::string& text);
    static std::vector<std::uint8_t> CaptureScreenPng();
    static ScreenPicture CaptureScreen();
    static std::vector<std::uint8_t> EncodePng(const ScreenPicture& picture);
    static std::vector<std::string> PreferredLocales();
    // The backend's device cameras, or a source with none.
    static CameraSource& Cameras();

    // The player's data folder (settings store, shared pictures). Created on first use.
    static const std::filesystem::path& DataPath() { return s_dataPath; }
    static void SetDataPath(std::filesystem::path path) { s_dataPath = std::move(path); }
    // Files inside the data folder, by a name relative to it; names that leave it are refused.
    static bool WriteFile(std::string_view name, const std::vector<std::uint8_t>& bytes);
    static bool FileExists(std::string_view name);
    static bool DeleteFile(std::string_view name);
    // Tells the backend that files in the data folder changed (see PlatformBackend).
    static void DataFolderChanged();
    static std::optional<std::filesystem::path> PathInDataFolder(std::string_view name);

private:
    static PlatformBackend& Backend();
    static inline PlatformBackend* s_backend = nullptr;
    static inline bool s_quitRequested = false;
    static inline bool s_focused = true;
    static inline std::filesystem::path s_dataPath = std::filesystem::temp_directory_path() / "vellomir";
};

}  // namespace engine
