#pragma once
// WebPages: the game's pages on the web (its privacy policy), their addresses taken from the
// configuration (Config/Game.json) and opened in the system's browser. Only a plain http or https
// address is handed to the system: the browser is started through the desktop's opener, which would
// run a file or another scheme just as readily.
#include <string>
#include <string_view>

namespace vellomir::WebPages {

constexpr std::string_view PRIVACY_POLICY = "PrivacyPolicyUrl";

// True for an http:// or https:// address with a host and no space or control character.
bool IsWebAddress(std::string_view url);
// The configured address of key; empty, with a log line, when the configuration lacks it.
std::string ConfiguredUrl(std::string_view key);
// Opens the configured page of key; false (and a log line saying why) when it cannot.
bool Open(std::string_view key);

}  // namespace vellomir::WebPages
