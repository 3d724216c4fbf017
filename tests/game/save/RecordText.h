#pragma once
// The plain text of a save record as its list of values, and back, for tests that look at positions.
#include <string>
#include <vector>

namespace vellomir::testing_record {

inline std::vector<std::string> Values(const std::string& text) {
    std::vector<std::string> values;
    std::size_t begin = 0;
    for (std::size_t comma; (comma = text.find(',', begin)) != std::string::npos; begin = comma + 1) {
        values.push_back(text.substr(begin, comma - begin));
    }
    values.push_back(text.substr(begin));
    return values;
}

inline std::string Join(const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + values[i];
    return text;
}

}  // namespace vellomir::testing_record
