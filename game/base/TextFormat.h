#pragma once
// FormatText: a fixed text with its places filled: "{0}", "{1}", ... become the arguments in that
// order. A place with no argument is left as written.
#include <initializer_list>
#include <string>
#include <string_view>

namespace vellomir {

inline std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::size_t close = format.find('}', i);
        const bool isPlace = format[i] == '{' && close != std::string_view::npos && close == i + 2 && format[i + 1] >= '0' &&
                             format[i + 1] <= '9';
        const std::size_t index = isPlace ? static_cast<std::size_t>(format[i + 1] - '0') : args.size();
        if (index < args.size()) {
            out += *(args.begin() + index);
            i = close;
        } else {
            out += format[i];
        }
    }
    return out;
}

}  // namespace vellomir
