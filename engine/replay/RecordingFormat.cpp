/*
 * Turns a Recording into lines of text and back. WriteRecording passes its lines through one
 * helper that both appends and hashes them, then closes with an end line carrying the frame count
 * and the hash. ParseRecording walks the same lines, hashing as it goes, and compares the hash
 * when it reaches the end line. Words are parted by single spaces, which is why free text goes
 * through Escape and Unescape. The first problem found ends the parse with an error text and no
 * recording.
 */
#include "engine/replay/RecordingFormat.h"

#include <cstdio>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/CharConv.h"

namespace engine {
namespace {

// This first line is hashed like the others, and the parser wants it word for word, so changing it
// makes files written before unreadable.
constexpr std::string_view MAGIC = "vellomir-recording 1";

// FNV-1a 64 over the lines above the end line, each with a '\n'.
class LineCheck {
public:
    void Add(std::string_view line) {
        for (char c : line) Mix(static_cast<unsigned char>(c));
        // The line break is hashed too, so the lines "ab", "c" and the lines "a", "bc" feed the
        // hash differently.
        Mix('\n');
    }
    std::string Hex() const {
        char buffer[17];
        // Always 16 digits with leading zeros, plus the terminator: the parser compares this as
        // text, so width and lower case matter.
        std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(m_hash));
        return buffer;
    }

private:
    void Mix(unsigned char byte) { m_hash = (m_hash ^ byte) * 0x100000001b3ULL; }
    std::uint64_t m_hash = 0xcbf29ce484222325ULL;
};

template <class N>
std::string Number(N value) {
    char buffer[64];
    auto end = ToChars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Succeeds only when the whole text is a number: "12x" stops short of the end and is refused, as
// is an empty field.
template <class N>
bool ParseNumber(std::string_view text, N& out) {
    auto [end, error] = FromChars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Escapes the separator, control bytes and the percent sign itself, so a value stays one word on
// one line: "a b%" becomes "a%20b%25". Bytes from 0x80 up pass unchanged, which needs the unsigned
// char: as signed values they would be negative and fall under the first test.
std::string Escape(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c <= 0x20 || c == 0x7f || c == '%') {
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        // Two digits must follow: "%4" has size 2 and fails here, "%41" has size 3 and passes.
        if (i + 2 >= text.size()) return std::nullopt;
        auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        // A second character that is no hex digit, as in "%4g", leaves the end one short.
        if (error != std::errc() || end != text.data() + i + 3) return std::nullopt;
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

// Splits at each single space and keeps empty fields, so "setting key " with an empty value still
// has three. An empty line gives one empty field, so the caller can read fields[0] without a test.
// The views point into the line's own text, which must outlive them.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t space = line.find(' ', start);
        fields.push_back(line.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos) return fields;
        start = space + 1;
    }
}

std::string PointerItem(const PointerSample& pointer) {
    const char* kind = pointer.cancelled ? "cancel" : pointer.down ? "down" : "up";
    return std::string(kind) + " " + Number(pointer.position.x) + " " + Number(pointer.position.y);
}

// The order must follow the enum's values, since names are looked up by index; the assert below
// checks the count, not the order. The words are part of the file format.
constexpr std::string_view COMMAND_NAMES[] = {"back", "submit", "pause", "left", "right"};  // by Command
static_assert(std::size(COMMAND_NAMES) == std::size(ALL_COMMANDS));

std::optional<Command> CommandNamed(std::string_view name) {
    for (Command command : ALL_COMMANDS)
        if (COMMAND_NAMES[static_cast<std::size_t>(command)] == name) return command;
    return std::nullopt;
}

std::string FrameLine(const RecordedFrame& frame) {
    std::string line = Number(frame.frame);
    if (frame.deltaSeconds) line += " dt " + Number(*frame.deltaSeconds);
    if (frame.screenSize) line += " size " + Number(frame.screenSize->x) + " " + Number(frame.screenSize->y);
    if (frame.pointer) line += " " + PointerItem(*frame.pointer);
    for (Command command : frame.commands) line += " key " + std::string(COMMAND_NAMES[static_cast<std::size_t>(command)]);
    if (frame.focused) line += *frame.focused ? " focus in" : " focus out";
    for (bool answer : frame.dialogAnswers) line += answer ? " dialog yes" : " dialog no";
    return line;
}

// Reads the items of a frame line after its number; an error text, or empty.
std::string ParseFrameItems(const std::vector<std::string_view>& fields, RecordedFrame& frame) {
    // The loop header has no step: each branch moves i past its own words or returns.
    for (std::size_t i = 1; i < fields.size();) {
        std::string_view item = fields[i];
        // For "12 dt", i is 1 and there are 2 fields, so needs(1) is false and the item falls to
        // the last branch as incomplete.
        auto needs = [&](std::size_t count) { return i + count < fields.size(); };
        if (item == "dt" && needs(1)) {
            double seconds = 0.0;
            // Written as a negation so that NaN, for which >= is false, is refused along with
            // negative durations.
            if (!ParseNumber(fields[i + 1], seconds) || !(seconds >= 0.0)) return "a bad frame duration";
            frame.deltaSeconds = seconds;
            i += 2;
        } else if (item == "size" && needs(2)) {
            glm::ivec2 size;
            if (!ParseNumber(fields[i + 1], size.x) || !ParseNumber(fields[i + 2], size.y) || size.x <= 0 || size.y <= 0)
                return "a bad screen size";
            frame.screenSize = size;
            i += 3;
        } else if ((item == "down" || item == "up" || item == "cancel") && needs(2)) {
            PointerSample pointer{item == "down", {}, item == "cancel"};
            if (!ParseNumber(fields[i + 1], pointer.position.x) || !ParseNumber(fields[i + 2], pointer.position.y))
                return "a bad finger position";
            if (frame.pointer) return "two finger items";
            frame.pointer = pointer;
            i += 3;
        } else if (item == "key" && needs(1) && CommandNamed(fields[i + 1])) {
            frame.commands.push_back(*CommandNamed(fields[i + 1]));
            i += 2;
        } else if (item == "focus" && needs(1) && (fields[i + 1] == "in" || fields[i + 1] == "out")) {
            if (frame.focused) return "two focus items";
            frame.focused = fields[i + 1] == "in";
            i += 2;
        } else if (item == "dialog" && needs(1) && (fields[i + 1] == "yes" || fields[i + 1] == "no")) {
            frame.dialogAnswers.push_back(fields[i + 1] == "yes");
            i += 2;
        } else {
            return "an unknown or incomplete item \"" + std::string(item) + "\"";
        }
    }
    // A line with a number alone is refused, which keeps the rule that no stored frame is empty.
    return frame.IsEmpty() ? "a frame line without input" : "";
}

}  // namespace

std::string WriteRecording(const Recording& recording) {
    std::string text;
    LineCheck check;
    auto line = [&](const std::string& content) {
        check.Add(content);
        text += content;
        text += '\n';
    };
    line(std::string(MAGIC));
    line("version " + Escape(recording.version));
    line("seed " + Number(recording.seed));
    for (const auto& [name, value] : recording.tags) line("tag " + Escape(name) + " " + Escape(value));
    for (const auto& [key, value] : recording.settings) line("setting " + Escape(key) + " " + Escape(value));
    // Zero means no mark and is left out, because the parser refuses it.
    if (recording.markFrame > 0) line("mark " + Number(recording.markFrame));
    for (const RecordedFrame& frame : recording.frames)
        if (!frame.IsEmpty()) line(FrameLine(frame));
    // Added without the helper, since the hash covers the lines above and cannot cover itself.
    text += "end " + Number(recording.frameCount) + " check " + check.Hex() + "\n";
    return text;
}

ParsedRecording ParseRecording(std::string_view text) {
    ParsedRecording result;
    Recording recording;
    LineCheck check;
    bool hasVersion = false, hasSeed = false, ended = false;
    std::size_t lineNumber = 0;
    auto fail = [&](const std::string& why) {
        result.error = "line " + std::to_string(lineNumber) + ": " + why;
        return result;
    };
    // A writer ends every line; a last line cut short is a file cut short, whatever it reads like.
    if (text.rfind(MAGIC, 0) == 0 && text.back() != '\n' && text.substr(text.rfind('\n') + 1).rfind("end ", 0) != 0) {
        // An end line without its line break is let through here; its fields and hash decide
        // below.
        result.error = "the recording is truncated: its last line is cut short";
        return result;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t newline = text.find('\n', start);
        std::string_view line = text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        start = newline == std::string_view::npos ? text.size() : newline + 1;
        // Dropped before hashing, so a file whose line ends became CRLF still matches its hash.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++lineNumber;
        if (ended) return fail("text after the end line");
        if (lineNumber == 1) {
            if (line != MAGIC) {
                result.error = "not a Vellomir recording (its first line is not \"" + std::string(MAGIC) + "\")";
                return result;
            }
            check.Add(line);
            continue;
        }
        std::vector<std::string_view> fields = Fields(line);
        std::string_view kind = fields[0];
        if (kind == "end") {
            std::uint64_t frames = 0;
            if (fields.size() != 4 || fields[2] != "check" || !ParseNumber(fields[1], frames))
                return fail("a malformed end line");
            if (fields[3] != check.Hex()) {
                result.error = "the recording is damaged: its check does not match what it holds";
                return result;
            }
            // Frame numbers rise strictly, so the last frame holds the highest and is the one to
            // compare with the count.
            if (!recording.frames.empty() && recording.frames.back().frame > frames)
                return fail("frame " + std::to_string(recording.frames.back().frame) + " lies beyond the end (" +
                            std::to_string(frames) + " frames)");
            if (recording.markFrame > frames) return fail("the mark lies beyond the end");
            recording.frameCount = frames;
            ended = true;
            continue;
        }
        check.Add(line);
        if (kind == "version" && fields.size() == 2) {
            auto version = Unescape(fields[1]);
            if (!version) return fail("a bad version");
            recording.version = *version;
            hasVersion = true;
        } else if (kind == "seed" && fields.size() == 2) {
            if (!ParseNumber(fields[1], recording.seed)) return fail("a bad seed");
            hasSeed = true;
        } else if ((kind == "tag" || kind == "setting") && fields.size() == 3) {
            auto name = Unescape(fields[1]);
            auto value = Unescape(fields[2]);
            if (!name || !value) return fail("a bad escape in a " + std::string(kind));
            (kind == "tag" ? recording.tags : recording.settings)[*name] = *value;
        } else if (kind == "mark" && fields.size() == 2) {
            if (!ParseNumber(fields[1], recording.markFrame) || recording.markFrame == 0) return fail("a bad mark");
        } else {
            // Lines with a known keyword but the wrong number of fields end up here too: "seed 1
            // 2" is reported as an unknown line "seed".
            RecordedFrame frame;
            if (!ParseNumber(kind, frame.frame) || frame.frame == 0) return fail("an unknown line \"" + std::string(kind) + "\"");
            // Equal numbers are refused as well as falling ones: 7 after 7 fails.
            if (!recording.frames.empty() && recording.frames.back().frame >= frame.frame)
                return fail("frame " + std::to_string(frame.frame) + " comes after frame " +
                            std::to_string(recording.frames.back().frame));
            if (std::string why = ParseFrameItems(fields, frame); !why.empty())
                return fail("frame " + std::to_string(frame.frame) + " has " + why);
            recording.frames.push_back(std::move(frame));
        }
    }
    if (lineNumber == 0) {
        result.error = "the recording is empty";
        return result;
    }
    // Reached by a file cut exactly at a line break, which the test at the top cannot see.
    if (!ended) {
        result.error = "the recording is truncated: it stops at line " + std::to_string(lineNumber) + " without its end line";
        return result;
    }
    if (!hasVersion || !hasSeed) {
        result.error = std::string("the recording has no ") + (hasVersion ? "seed" : "version");
        return result;
    }
    // Handed over last, so an error result carries no half-read recording.
    result.recording = std::move(recording);
    return result;
}

}  // namespace engine
