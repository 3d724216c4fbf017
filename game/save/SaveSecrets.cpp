/*
 * Parses the configuration text and takes the cipher's password and salt from it, both checked for
 * type, length and characters. The result is whole or absent: the first failing check writes its
 * reason to the caller's fault text and no secrets come back.
 */
#include "game/save/SaveSecrets.h"

#include <algorithm>

#include <nlohmann/json.hpp>


namespace vellomir {
namespace {

bool IsAsciiLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::optional<std::string> ReadSecret(const nlohmann::json& config, const char* name, std::string& fault) {
    const auto found = config.find(name);
    if (found == config.end() || !found->is_string()) {
        fault = std::string(name) + " is missing (add it as a text)";
        return std::nullopt;
    }
    std::string value = found->get<std::string>();
    if (value.size() != SaveSecrets::LENGTH || !std::all_of(value.begin(), value.end(), IsAsciiLetterOrDigit)) {
        fault = std::string(name) + " must be " + std::to_string(SaveSecrets::LENGTH) + " ASCII letters and digits";
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<SaveSecrets> ReadSaveSecrets(std::string_view configJson, std::string& fault) {
    // The false turns parse exceptions off: malformed text gives a discarded value, which fails
    // the object test below.
    const nlohmann::json config = nlohmann::json::parse(configJson, nullptr, false);
    if (!config.is_object()) {
        fault = "the text is not a JSON object";
        return std::nullopt;
    }
    std::optional<std::string> pass = ReadSecret(config, "SaveDataPass", fault);
    // The salt is read only after a good password, so `fault` keeps the password's message.
    std::optional<std::string> salt = pass ? ReadSecret(config, "SaveDataSalt", fault) : std::nullopt;
    if (!pass || !salt) return std::nullopt;
    return SaveSecrets{std::move(*pass), std::move(*salt)};
}

}  // namespace vellomir
