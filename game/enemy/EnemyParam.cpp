/*
 * Reads one number out of a comma-separated text: Piece cuts out and trims the text at a position,
 * and ParseWhole converts it or gives zero.
 */
#include "game/enemy/EnemyParam.h"

#include <cmath>

#include "engine/core/CharConv.h"

namespace vellomir {

namespace {

// The no-th comma-separated piece without surrounding white space; false past the last piece.
bool Piece(std::string_view param, int no, std::string_view& out) {
    // For "5, +12" and position 1, the loop drops "5," and the trimming leaves "12".
    if (no < 0) return false;
    for (int i = 0; i < no; ++i) {
        std::size_t comma = param.find(',');
        if (comma == std::string_view::npos) return false;
        param.remove_prefix(comma + 1);
    }
    out = param.substr(0, param.find(','));
    const char* blanks = " \t\r\n";
    std::size_t first = out.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        // A blank piece still counts as present, so the positions after it do not shift.
        out = {};
        return true;
    }
    out = out.substr(first, out.find_last_not_of(blanks) - first + 1);
    if (out.starts_with('+')) out.remove_prefix(1);
    return true;
}

template <class T>
T ParseWhole(std::string_view piece) {
    T value{};
    auto [end, error] = engine::FromChars(piece.data(), piece.data() + piece.size(), value);
    // The number must fill the piece: "12px" reads 0, not 12.
    return error == std::errc{} && end == piece.data() + piece.size() ? value : T{};
}

}  // namespace

int ParamInt(std::string_view param, int no) {
    std::string_view piece;
    return Piece(param, no, piece) ? ParseWhole<int>(piece) : 0;
}

float ParamFloat(std::string_view param, int no) {
    std::string_view piece;
    if (!Piece(param, no, piece)) return 0.0f;
    float value = ParseWhole<float>(piece);
    // Text such as "inf" may parse as a float, so infinities and NaN are turned into 0 here.
    return std::isfinite(value) ? value : 0.0f;
}

}  // namespace vellomir
