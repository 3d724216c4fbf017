// Fuzz target: the whole stored-record path, Base64 -> AES -> record text -> record. With the first
// byte even the rest is a stored value as the settings store would hand it over; odd, the rest is
// plain text sealed first, so the cipher's inner paths are reached too. Whatever opens must read
// back the same after sealing again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "game/save/SaveCipher.h"
#include "game/save/SaveRecord.h"

using namespace vellomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    if (size < 1) return 0;
    static const SaveCipher cipher("Vellomir0Fuzz0Pass01", "Vellomir0Fuzz0Salt01");
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string stored = data[0] % 2 == 0 ? std::string(rest) : cipher.Encrypt(rest);

    const SaveCipher::Opened opened = cipher.Decrypt(stored);
    if (data[0] % 2 == 1) FUZZ_CHECK(opened.text && *opened.text == rest);
    if (!opened.text) {
        FUZZ_CHECK(!opened.failure.empty());
        return 0;
    }
    const SaveRecordReading reading = SaveRecord::Decode(*opened.text, SaveRecord{});
    if (!reading.record) return 0;
    const SaveCipher::Opened again = cipher.Decrypt(cipher.Encrypt(reading.record->Encode()));
    FUZZ_CHECK(again.text);
    const SaveRecordReading reread = SaveRecord::Decode(*again.text, SaveRecord{});
    FUZZ_CHECK(reread.record && *reread.record == *reading.record);
    return 0;
}
