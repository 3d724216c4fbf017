/*
 * Judges the JSON form of a reference before anything is built from it, and parses the "#index"
 * steps of reference paths. RefMisfit answers nullptr for a good value and the expected shape in
 * words otherwise; it looks at syntax only, so a well-formed path may still name an object the
 * tree lacks.
 */
#include "engine/resources/FieldCodec.h"

#include <charconv>

namespace engine {
namespace {

bool IsUnsigned32(const nlohmann::json& json) {
    // Compared as 64 bits: 4294967296 is refused here, where a direct read into 32 bits would wrap
    // to 0.
    return json.is_number_unsigned() && json.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max();
}

bool IsPathWellFormed(std::string_view path) {
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        if (step.starts_with('#') && !ChildIndexStep(step)) return false;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return true;
}

}  // namespace

std::optional<int> ChildIndexStep(std::string_view step) {
    if (step.size() < 2 || step[0] != '#') return std::nullopt;
    int index = 0;
    const char* end = step.data() + step.size();
    const auto [stop, error] = std::from_chars(step.data() + 1, end, index);
    // The number must fill the whole step, so "#2x" fails; "#-0" parses to 0, which is why the
    // sign is tested apart from index < 0.
    if (error != std::errc() || stop != end || index < 0 || step[1] == '-' || step[1] == '+') return std::nullopt;
    return index;
}

const char* RefMisfit(const nlohmann::json& json) {
    if (json.is_null()) return nullptr;
    constexpr const char* SHAPE = "null, {\"object\": path} or {\"handle\": [slot, generation]}";
    if (!json.is_object()) return SHAPE;
    if (json.contains("component") && !IsUnsigned32(json["component"])) return "a reference whose \"component\" is an index";
    if (json.contains("handle")) {
        const nlohmann::json& handle = json["handle"];
        return handle.is_array() && handle.size() == 2 && IsUnsigned32(handle[0]) && IsUnsigned32(handle[1]) ? nullptr : SHAPE;
    }
    if (!json.contains("object")) return nullptr;  // reads as none
    const nlohmann::json& path = json["object"];
    if (!path.is_string()) return SHAPE;
    return IsPathWellFormed(path.get<std::string>()) ? nullptr : "a reference path whose \"#\" steps are child indices";
}

}  // namespace engine
