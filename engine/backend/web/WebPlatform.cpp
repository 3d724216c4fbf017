#include "engine/backend/web/WebPlatform.h"

#include <emscripten.h>

#include "engine/backend/sdl/PngEncoder.h"
#include "engine/backend/web/DataFolder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

EM_JS(int, OpenTab, (const char* url), {
    // noopener: the page opened cannot reach back into the game's page.
    return window.open(UTF8ToString(url), '_blank', 'noopener') ? 1 : 0;
});

// The write finishes later, and the empty catch swallows a refusal, so the caller never learns
// whether the system clipboard took the text.
EM_JS(void, WriteSystemClipboard, (const char* text), {
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(UTF8ToString(text)).catch(function() {});
});

}  // namespace

bool WebPlatform::OpenUrl(const std::string& url) {
    // Only web addresses: the page must not be sent to script or data addresses.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        Log::Warning("Platform: not a web address, not opened: " + url);
        return false;
    }
    if (OpenTab(url.c_str())) return true;
    Log::Warning("Platform: the browser did not open " + url + " (pop-ups blocked?)");
    return false;
}

void WebPlatform::SetClipboardText(const std::string& text) {
    // Kept first, so ClipboardText returns this text whatever the browser does with its copy.
    m_clipboard = text;
    WriteSystemClipboard(text.c_str());
}

void WebPlatform::DataFolderChanged() { DataFolder::Sync(); }

std::vector<std::uint8_t> WebPlatform::EncodePng(const ScreenPicture& picture) {
    // Qualified, because the bare name would find this member function instead of the free one.
    return engine::EncodePng(picture.rgba, picture.size.x, picture.size.y);
}

}  // namespace engine
