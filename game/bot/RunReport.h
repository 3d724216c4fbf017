#pragma once
// RunReport: the session's summary as text: one line per run, and the --report JSON
// {"seed":S,"frames":F,"runs":[{"score":…,"kills":…,"maxCombo":…,"bonusCount":…,"stage":…,"playTime":…,"gold":…,"stars":…,
// "damageLevel":…,"wideLevel":…,"laserLevel":…}]} (the levels the run was played with).
// Both are byte-for-byte the same for the same runs.
#include <cstdint>
#include <string>
#include <vector>

#include "game/bot/RunRecorder.h"

namespace vellomir {

std::string RunLine(int runNumber, const RunSummary& run);
std::string RunReportJson(std::uint64_t seed, std::uint64_t frames, const std::vector<RunSummary>& runs);

}  // namespace vellomir
