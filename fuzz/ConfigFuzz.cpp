// Fuzz target: any text as Config/Game.json. Either both secrets come out as 20 ASCII letters and
// digits, or the fault says what is wrong; never an exception.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "game/save/SaveSecrets.h"

using namespace vellomir;

namespace {

bool IsSecret(const std::string& value) {
    return value.size() == SaveSecrets::LENGTH &&
           std::all_of(value.begin(), value.end(), [](unsigned char c) { return c < 128 && std::isalnum(c); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::string fault;
    const std::optional<SaveSecrets> secrets =
        ReadSaveSecrets(std::string_view(reinterpret_cast<const char*>(data), size), fault);
    if (secrets) {
        FUZZ_CHECK(IsSecret(secrets->pass) && IsSecret(secrets->salt));
    } else {
        FUZZ_CHECK(!fault.empty());
    }
    return 0;
}
