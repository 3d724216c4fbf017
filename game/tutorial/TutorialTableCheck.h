#pragma once
// TutorialTableCheck: what the tutorial tables must hold for the runner to play them: every tutorial
// in a scene that exists, under an id of its own; a Talk in four languages; numbers where a Wait or an
// arrow's position needs them; a parameter for every trigger asked for by name. A table that breaks
// one stops start-up with a line naming the table, the line and the column.
#include <optional>
#include <string>
#include <vector>

#include "game/data/TutorialEventModel.h"
#include "game/data/TutorialModel.h"

namespace vellomir {

// The first fault of the two tables, or none.
std::optional<std::string> CheckTutorialTables(const std::vector<TutorialModel>& tutorials,
                                               const std::vector<TutorialEventModel>& events);

}  // namespace vellomir
