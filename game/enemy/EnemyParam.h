#pragma once
// The kind-specific values of an enemy row's Param: numbers separated by commas, read by position.
// A missing position or a piece that is no number reads 0 (a table typo never stops a ghost).
#include <string_view>

namespace vellomir {

// The no-th piece as a whole number (surrounding white space allowed; "0.5" is no whole number).
int ParamInt(std::string_view param, int no);
// The no-th piece as a decimal number with '.' as the decimal point.
float ParamFloat(std::string_view param, int no);

}  // namespace vellomir
