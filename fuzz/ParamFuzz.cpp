// Fuzz target: any text as the parameter strings of the design data: an enemy row's Param (read by
// position as whole and decimal numbers) and the stage tuning values. A piece that is no number
// reads 0 or keeps its default; what reads must write back to the same values.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "game/enemy/EnemyParam.h"
#include "game/tuning/StageParamData.h"

using namespace vellomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int no = -1; no < 12; ++no) {
        ParamInt(text, no);
        FUZZ_CHECK(std::isfinite(ParamFloat(text, no)));
    }
    const StageParamData read = StringToParamData(text);
    FUZZ_CHECK(StringToParamData(ParamDataToString(read)) == read);
    return 0;
}
