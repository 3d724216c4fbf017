/*
 * Looks up a page's address in the configuration, checks its form and hands it to the platform.
 * Open is the path through all of it, and nothing reaches OpenUrl there without passing
 * IsWebAddress.
 */
#include "game/services/WebPages.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/services/ServiceConfig.h"

namespace vellomir::WebPages {
namespace {

// substr clamps its length, so a text shorter than the prefix just compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWith(url, "https://")) rest = url.substr(8);
    else if (StartsWith(url, "http://")) rest = url.substr(7);
    else return false;
    if (rest.empty() || rest.front() == '/') return false;
    // The cast keeps UTF-8 bytes above 0x7f from turning negative where char is signed and being
    // refused as control characters.
    for (const char c : rest)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

std::string ConfiguredUrl(std::string_view key) { return ServiceConfigText(key); }

bool Open(std::string_view key) {
    const std::string url = ConfiguredUrl(key);
    if (!IsWebAddress(url)) {
        if (!url.empty()) engine::Log::Warning(std::string(key) + " is no web address, not opened: " + url);
        return false;
    }
    engine::Log::Info("Opening " + url);
    return engine::Platform::OpenUrl(url);
}

}  // namespace vellomir::WebPages
