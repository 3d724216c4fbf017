// Fuzz target: any text as the plain save record. Whatever reads must write back to a text that reads
// as the same record, and a saved level must never upset the start-up check of the Store rows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "game/data/GameTables.h"
#include "game/save/SaveRecord.h"
#include "game/save/SavedLevelCheck.h"

using namespace vellomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SaveRecordReading reading = SaveRecord::Decode(text, SaveRecord{});
    FUZZ_CHECK(reading.valueCount == static_cast<std::size_t>(std::ranges::count(text, ',')) + 1);
    if (!reading.record) {
        FUZZ_CHECK(reading.badPosition < std::min(reading.valueCount, SaveRecord::VALUE_COUNT));
        return 0;
    }

    const std::string written = reading.record->Encode();
    const SaveRecordReading reread = SaveRecord::Decode(written, SaveRecord{});
    FUZZ_CHECK(reread.valueCount == SaveRecord::VALUE_COUNT);
    FUZZ_CHECK(reread.record && *reread.record == *reading.record);

    // With no Store rows at all, a level from 0 to the table's end lacks its own row or the next one.
    static const GameTables noStoreRows;
    const SaveRecord& record = *reading.record;
    const auto needsRows = [](int level) { return level >= 0 && level <= GameTables::StoreModelMax; };
    FUZZ_CHECK(FindUnpricedSavedLevel(record, noStoreRows).has_value() ==
               (needsRows(record.m_lightDamageLevel) || needsRows(record.m_lightSizeLevel) ||
                needsRows(record.m_laserSizeLevel)));
    return 0;
}
