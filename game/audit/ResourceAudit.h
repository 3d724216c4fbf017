#pragma once
// ResourceAudit (--check-resources): every resource the game's code and data name that no asset
// root provides. It checks what the tables and the code's own lists name (tables, sounds,
// backgrounds, dress patterns, hit lights, atlases, enemy templates and what they reference, spawn
// layouts), then lets the bot play one headless run and adds everything play asked for and missed.
#include "game/app/CommandLine.h"

namespace vellomir {

// Prints the missing paths, one a line; the exit status: 0 when nothing is missing, 1 otherwise.
int RunResourceAudit(const CommandLine& options);

}  // namespace vellomir
