/*
 * Registers the first live RunReports on construction, hands it out through I(), and clears it on
 * destruction.
 */
#include "game/run/RunReports.h"

#include "engine/core/Log.h"

namespace vellomir {

RunReports* RunReports::I() {
    RunReports* current = s_current.Get();
    if (!current) engine::Log::Warning("RunReportsis nothing");
    return current;
}

RunReports::RunReports() {
    if (!s_current) s_current = engine::Ref<RunReports>(this);
}

RunReports::~RunReports() {
    // A later instance never held the slot, so its end must not clear it.
    if (s_current.Get() == this) s_current.Reset();
}

}  // namespace vellomir
