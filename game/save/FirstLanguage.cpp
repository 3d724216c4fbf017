#include "game/save/FirstLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "game/base/LocalizedText.h"

namespace vellomir {
namespace {

// The tag's parts, lower case, split at '_', '-' and '.' (an encoding suffix is just another part).
std::vector<std::string> Parts(const std::string& tag) {
    std::vector<std::string> parts(1);
    for (char c : tag) {
        if (c == '_' || c == '-' || c == '.' || c == '@') parts.emplace_back();
        else parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return parts;
}

bool Has(const std::vector<std::string>& parts, std::string_view part) {
    return std::find(parts.begin() + 1, parts.end(), part) != parts.end();
}

// A written script says it outright; else the places that write traditional characters.
bool IsTraditional(const std::vector<std::string>& parts) {
    if (Has(parts, "hans")) return false;
    constexpr std::array<std::string_view, 4> MARKS{"hant", "tw", "hk", "mo"};
    return std::any_of(MARKS.begin(), MARKS.end(), [&](std::string_view mark) { return Has(parts, mark); });
}

}  // namespace

int FirstLanguage(const std::vector<std::string>& preferredLocales) {
    if (preferredLocales.empty()) return LocalizedText::ENGLISH;
    const std::vector<std::string> parts = Parts(preferredLocales.front());
    if (parts[0] == "ja") return LocalizedText::JAPANESE;
    if (parts[0] == "zh")
        return IsTraditional(parts) ? LocalizedText::TRADITIONAL_CHINESE : LocalizedText::SIMPLIFIED_CHINESE;
    return LocalizedText::ENGLISH;
}

}  // namespace vellomir
