#pragma once
// The grammar of a tutorial step's parameter text. Pieces are split at commas; a quoted parameter
// keeps a space at the start of its first piece and the end of its last one, which every rule allows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellomir::tutorial_param {

std::vector<std::string> Split(std::string_view param);
// True when the four letters "true" occur anywhere in the piece (case-sensitive, as the tables write it).
bool IsTrue(std::string_view piece);
// A decimal number with a point, white space around it allowed; none for anything else.
std::optional<float> ParseFloat(std::string_view piece);
// A whole number, white space around it allowed; none for anything else.
std::optional<int> ParseInt(std::string_view piece);

}  // namespace vellomir::tutorial_param
