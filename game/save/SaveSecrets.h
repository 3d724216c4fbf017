#pragma once
// SaveSecrets: the password and salt of the save cipher, read from the game's configuration
// (assets/Config/Game.json) so that no key lives in the code.
#include <optional>
#include <string>
#include <string_view>

namespace vellomir {

struct SaveSecrets {
    static constexpr std::size_t LENGTH = 20;

    std::string pass;  // SaveDataPass
    std::string salt;  // SaveDataSalt
};

// SaveDataPass and SaveDataSalt from the configuration's JSON text; none, with `fault` naming what is
// wrong, when the text is no JSON object or either value is not 20 ASCII letters and digits.
std::optional<SaveSecrets> ReadSaveSecrets(std::string_view configJson, std::string& fault);

}  // namespace vellomir
