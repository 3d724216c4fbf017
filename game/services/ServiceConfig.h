#pragma once
// ServiceConfig: the outside services' ids and addresses, texts in the flat object of Config/Game.
#include <string>
#include <string_view>

namespace vellomir {

// The text under key; fallback (and one warning) when the file or the key is missing or not a text.
std::string ServiceConfigText(std::string_view key, std::string_view fallback = {});

}  // namespace vellomir
