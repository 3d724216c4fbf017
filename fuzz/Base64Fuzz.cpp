// Fuzz target: any text through the strict Base64 decoder, and any bytes through the encoder.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Base64.h"
#include "fuzz/FuzzCheck.h"

namespace crypto = engine::crypto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vellomir::fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const crypto::Bytes bytes(data, data + size);

    // Whatever decodes is the encoding of its bytes up to the unused low bits of the last character.
    if (const std::optional<crypto::Bytes> decoded = crypto::Base64Decode(text)) {
        const std::string encoded = crypto::Base64Encode(*decoded);
        FUZZ_CHECK(encoded.size() == text.size());
        FUZZ_CHECK(crypto::Base64Decode(encoded) == decoded);
    }
    FUZZ_CHECK(crypto::Base64Decode(crypto::Base64Encode(bytes)) == bytes);
    return 0;
}
