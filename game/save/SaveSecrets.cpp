#include "game/save/SaveSecrets.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace vellomir {
namespace {

bool IsAsciiLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::optional<std::string> ReadSecret(const nlohmann::json& config, const char* name) {
    const auto found = config.find(name);
    if (found == config.end() || !found->is_string()) {
        engine::Log::Error(std::string("Game configuration: ") + name + " is missing; add it to Config/Game.json");
        return std::nullopt;
    }
    std::string value = found->get<std::string>();
    if (value.size() != SaveSecrets::LENGTH || !std::all_of(value.begin(), value.end(), IsAsciiLetterOrDigit)) {
        engine::Log::Error(std::string("Game configuration: ") + name + " must be " +
                           std::to_string(SaveSecrets::LENGTH) + " ASCII letters and digits");
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<SaveSecrets> ReadSaveSecrets(std::string_view configJson) {
    const nlohmann::json config = nlohmann::json::parse(configJson, nullptr, false);
    if (!config.is_object()) {
        engine::Log::Error("Game configuration: Config/Game.json is not a JSON object");
        return std::nullopt;
    }
    std::optional<std::string> pass = ReadSecret(config, "SaveDataPass");
    std::optional<std::string> salt = ReadSecret(config, "SaveDataSalt");
    if (!pass || !salt) return std::nullopt;
    return SaveSecrets{std::move(*pass), std::move(*salt)};
}

}  // namespace vellomir
