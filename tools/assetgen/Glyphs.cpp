/*
 * Turns text into a single distance shape that can be filled, grown or combined like any other.
 * Each character selects a path string, which is parsed into line segments already placed and
 * scaled for the caller, and the shape measures how far a point is from the nearest one. The grid
 * is 6 units high, so height / 6 is the scale both for the strokes and for the measured width, and
 * the two must stay in step.
 */
#include "tools/assetgen/Glyphs.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace assetgen {

namespace {

constexpr float ADVANCE = 5.2f;  // grid units from one glyph to the next

// Each glyph: polylines separated by '|', points "x,y" separated by spaces.
const char* GlyphPath(char c) {
    switch (c) {
    case '0': return "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0";
    case '1': return "1,1 2,0 2,6|1,6 3,6";
    case '2': return "0,1 1,0 3,0 4,1 4,2 0,6 4,6";
    case '3': return "0,0 4,0 2,2 3,2 4,3 4,5 3,6 1,6 0,5";
    case '4': return "3,6 3,0 0,4 4,4";
    case '5': return "4,0 0,0 0,3 3,3 4,4 4,5 3,6 0,6";
    case '6': return "3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,4 3,3 0,3";
    case '7': return "0,0 4,0 1,6";
    case '8': return "1,3 0,2 0,1 1,0 3,0 4,1 4,2 3,3 1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3";
    case '9': return "4,3 1,3 0,2 0,1 1,0 3,0 4,1 4,5 3,6 1,6";
    case 'A': return "0,6 0,2 2,0 4,2 4,6|0,4 4,4";
    case 'B': return "0,0 0,6 3,6 4,5 4,4 3,3 0,3|0,0 3,0 4,1 4,2 3,3";
    case 'C': return "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5";
    case 'D': return "0,0 0,6 2,6 4,4 4,2 2,0 0,0";
    case 'E': return "4,0 0,0 0,6 4,6|0,3 3,3";
    case 'F': return "4,0 0,0 0,6|0,3 3,3";
    case 'G': return "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3 2,3";
    case 'H': return "0,0 0,6|4,0 4,6|0,3 4,3";
    case 'I': return "1,0 3,0|2,0 2,6|1,6 3,6";
    case 'J': return "4,0 4,5 3,6 1,6 0,5";
    case 'K': return "0,0 0,6|4,0 0,4|1,3 4,6";
    case 'L': return "0,0 0,6 4,6";
    case 'M': return "0,6 0,0 2,3 4,0 4,6";
    case 'N': return "0,6 0,0 4,6 4,0";
    case 'O': return "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0";
    case 'P': return "0,6 0,0 3,0 4,1 4,2 3,3 0,3";
    case 'Q': return "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|2,4 4,6";
    case 'R': return "0,6 0,0 3,0 4,1 4,2 3,3 0,3|2,3 4,6";
    case 'S': return "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5";
    case 'T': return "0,0 4,0|2,0 2,6";
    case 'U': return "0,0 0,5 1,6 3,6 4,5 4,0";
    case 'V': return "0,0 2,6 4,0";
    case 'W': return "0,0 1,6 2,3 3,6 4,0";
    case 'X': return "0,0 4,6|4,0 0,6";
    case 'Y': return "0,0 2,3 4,0|2,3 2,6";
    case 'Z': return "0,0 4,0 0,6 4,6";
    case '%': return "0,6 4,0|0,0 1,0 1,1 0,1 0,0|3,5 4,5 4,6 3,6 3,5";
    case '+': return "2,1 2,5|0,3 4,3";
    case '-': return "1,3 3,3";
    case '!': return "2,0 2,4|2,5.7 2,6";
    case '?': return "0,1 1,0 3,0 4,1 4,2 2,3 2,4|2,5.7 2,6";
    case 'x': return "1,2 3,5|3,2 1,5";
    // Lower-case letters other than 'x' also end here. The empty path gives no strokes, yet
    // Segments still moves the pen on.
    default: return "";
    }
}

struct Segment {
    glm::vec2 a, b;
};

// Parses the paths anew on each call. The pen is kept in grid units and added to x before scaling:
// a second character's point "1,1" becomes (6.2, 1) and is then multiplied by unit.
std::vector<Segment> Segments(std::string_view text, glm::vec2 origin, float unit) {
    std::vector<Segment> segments;
    float pen = 0.0f;
    for (char c : text) {
        std::stringstream lines(GlyphPath(c));
        std::string line;
        while (std::getline(lines, line, '|')) {
            std::stringstream points(line);
            std::string point;
            // Reset for each polyline, so no stroke joins the end of one to the start of the next.
            bool first = true;
            glm::vec2 last{0.0f};
            while (points >> point) {
                const std::size_t comma = point.find(',');
                const glm::vec2 p(std::stof(point.substr(0, comma)) + pen, std::stof(point.substr(comma + 1)));
                const glm::vec2 at = origin + p * unit;
                if (!first) segments.push_back({last, at});
                last = at;
                first = false;
            }
        }
        pen += ADVANCE;
    }
    return segments;
}

}  // namespace

float TextWidth(std::string_view text, float height) {
    // Without this check size() - 1 would wrap around to a huge unsigned number. Otherwise the
    // last glyph counts 4 units and those before it 5.2: two characters at height 6 are 9.2 wide,
    // stroke thickness not included.
    if (text.empty()) return 0.0f;
    return (static_cast<float>(text.size() - 1) * ADVANCE + 4.0f) * height / 6.0f;
}

Shape TextShape(std::string_view text, glm::vec2 origin, float height, float weight) {
    const float unit = height / 6.0f;
    std::vector<Segment> segments = Segments(text, origin, unit);
    // Strokes reach half their weight beyond the grid, so padding by the full weight keeps them
    // inside the bounds with room to spare.
    Box bounds{origin - weight, origin + glm::vec2(TextWidth(text, height), height) + weight};
    const float radius = weight * 0.5f;
    // The lambda owns the segments, so the shape does not depend on text staying alive. Its result
    // is negative inside a stroke: with weight 0.2, a point 0.05 from the centre line gives -0.05.
    // Empty text has no segments and stays far outside everywhere.
    return {[segments = std::move(segments), radius](glm::vec2 p) {
                float best = 1e9f;
                for (const Segment& s : segments) {
                    const glm::vec2 pa = p - s.a, ba = s.b - s.a;
                    const float len2 = glm::dot(ba, ba);
                    // The clamp keeps the nearest point between the two ends, which rounds the
                    // stroke caps. A segment of zero length counts as a point instead of dividing
                    // by zero.
                    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
                    best = std::min(best, glm::length(pa - ba * h));
                }
                return best - radius;
            },
            bounds};
}

}  // namespace assetgen
