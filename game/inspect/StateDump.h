#pragma once
// StateDump: what the game is doing, as JSON, for --dump-state and tests: the scene, the run (phase,
// clock, score, combo, time, bonus, stage), the light, every live ghost, the items and the save
// record's fields by name. It only reads. The names are kept stable (README lists them); a value
// the current scene does not have is null, so every dump has the same shape.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace vellomir {

// The state at the end of the given frame (the frame number is written as it is given).
nlohmann::ordered_json StateDump(std::uint64_t frame);
// The same as one line of text.
std::string StateDumpLine(std::uint64_t frame);

}  // namespace vellomir
