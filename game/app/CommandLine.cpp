/*
 * Turns the argument list into a CommandLine or an error text. ParseCommandLine looks each name up
 * among the flags, then among the options that take a value, whose setters check the text and
 * write straight into the result. The first unknown name, missing value or bad value ends the
 * parse; when all arguments are read, Conflict judges the combination. Options read before an
 * error stay set, so a caller must look at error before it uses them.
 */
#include "game/app/CommandLine.h"

#include <functional>
#include <map>

#include "engine/core/CharConv.h"

namespace vellomir {
namespace {

// The number must fill the whole text: for "12x" the end pointer stops at the x and the text is
// refused.
template <class N>
bool ParseNumber(const std::string& text, N& out) {
    auto [end, error] = engine::FromChars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// "100" or "100,200,300": frames from 1, appended.
bool ParseFrameList(const std::string& text, std::vector<std::uint64_t>& frames) {
    // For "100,200" the first comma is at 3, so "100" is read and start becomes 4; no comma
    // follows, so "200" is read and the list ends. An empty piece, as in "100," or "1,,2", is no
    // number and fails the list.
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        std::uint64_t frame = 0;
        if (!ParseNumber(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start), frame) || frame == 0)
            return false;
        // Frames before a bad piece have already been appended when the list fails; the parse then
        // ends with an error.
        frames.push_back(frame);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

// Options that only mean something together; the first conflict, or empty.
std::string Conflict(const CommandLine& o) {
    // The checks run from top to bottom and only the first conflict is reported, so their order
    // decides which message the player sees.
    if (o.screenshotFile && o.atFrames.empty()) return "--screenshot and --at-frame go together";
    if (o.screenshotFile && o.headless)
        return "--screenshot needs the window's renderer and cannot run --headless; drop --headless "
               "(without a display the frame is drawn offscreen)";
    if (!o.atFrames.empty() && !o.screenshotFile && !o.dumpStateFile) return "--at-frame goes with --screenshot or --dump-state";
    if (o.dumpStateFile && o.atFrames.empty()) return "--dump-state needs --at-frame";
    // The option's presence counts, not its value: even "--speed 1" is refused without --replay.
    if (o.replaySpeed && !o.replayFile) return "--speed goes with --replay";
    if (o.stats && (o.autoplay || o.runs || o.replayFile || o.recordFile))
        return "--stats only reads the analytics log; run the session first, then --stats with its --data-dir";
    if (o.replayFile && o.recordFile) return "--replay and --record do not go together";
    if (o.replayFile && o.autoplay) return "--replay plays the recorded finger; leave out --autoplay";
    // Together with the check above, this keeps --tour away from --replay: with --autoplay the
    // line above refuses the pair, without it this one does.
    if (o.tour && !o.autoplay) return "--tour is the bot's visit of the menus; add --autoplay";
    if (o.replayFile && o.dataDir) return "--replay plays in a fresh temporary folder; leave out --data-dir";
    return "";
}

}  // namespace

// Written by hand and not built from the tables in ParseCommandLine, so a new option needs an
// entry in both places.
std::string CommandLineHelp() {
    return "Usage: vellomir [options]\n"
           "  --headless              no window, no sound, virtual clock\n"
           "  --autoplay              the bot plays\n"
           "  --tour                  with --autoplay: the bot opens each side panel once after a run, and closes it\n"
           "  --runs N                stop after N finished runs and print a summary line per run\n"
           "  --frames N              stop after N frames\n"
           "  --seed S                seed of the game's random numbers (a seed replays the same game)\n"
           "  --report FILE           write the run summaries as JSON\n"
           "  --data-dir DIR          the player's data folder\n"
           "  --consent accept|refuse answer to the first-start dialog where no person can answer\n"
           "  --ads reward|skip|fail  how the local advertising service answers where no person can (headless;\n"
           "                          in the window its cards answer unless this is given)\n"
           "  --screenshot FILE       save frame N (see --at-frame) as PNG\n"
           "  --dump-state FILE       write the game's state at the end of each --at-frame as JSON\n"
           "  --at-frame N[,N...]     the frames --dump-state writes (repeatable); --screenshot saves the first\n"
           "  --record FILE           write the session's input, to be played again with --replay\n"
           "  --replay FILE           play a recorded session again (a fresh temporary data folder)\n"
           "  --speed F               the window's replay pace: 2 is twice as fast (default 1)\n"
           "  --fullscreen            start in fullscreen (F11 toggles)\n"
           "  --log-level LEVEL       debug, info, warning or error\n"
           "  --start-stage N         every run starts at stage N (to look at a later stage)\n"
           "  --renderer NAME         auto (OpenGL on a GPU, else software), software or opengl\n"
           "  --frame-stats FILE      write each frame's update, draw and present times (CSV)\n"
           "  --check-resources       list every resource the game names that no asset root provides\n"
           "  --stats                 print a summary of the local analytics log (of --data-dir's folder)\n"
           "  --version               print the version\n"
           "  --help                  print this help\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine result;
    CommandLine& o = result.options;
    using Setter = std::function<bool(const std::string&)>;
    // The pointers lead into result.options. A flag can only be switched on, so giving it twice
    // changes nothing.
    const std::map<std::string, bool*> flags{
        {"--headless", &o.headless}, {"--autoplay", &o.autoplay}, {"--tour", &o.tour}, {"--fullscreen", &o.fullscreen},
        {"--help", &o.showHelp},     {"--version", &o.showVersion}, {"--check-resources", &o.checkResources},
        {"--stats", &o.stats}};
    // Each setter returns whether it took the value. In "(o.runs = n, true)" the comma assigns and
    // then yields true, and the && before it lets that happen only after the checks pass; it also
    // keeps n from being read when parsing failed. "--runs 0" parses but fails n > 0, so runs
    // stays empty. A repeated option overwrites the earlier value, except --at-frame, which
    // appends.
    const std::map<std::string, Setter> valued{
        {"--runs", [&](const std::string& v) { int n; return ParseNumber(v, n) && n > 0 && (o.runs = n, true); }},
        {"--frames", [&](const std::string& v) { std::uint64_t n; return ParseNumber(v, n) && n > 0 && (o.frames = n, true); }},
        {"--seed", [&](const std::string& v) { return ParseNumber(v, o.seed); }},
        {"--report", [&](const std::string& v) { return !v.empty() && (o.reportFile = v, true); }},
        {"--data-dir", [&](const std::string& v) { return !v.empty() && (o.dataDir = v, true); }},
        {"--consent", [&](const std::string& v) {
             if (v != "accept" && v != "refuse") return false;
             // Because consent is optional, a refusal (false) stays distinct from no answer given
             // (empty).
             o.consent = v == "accept";
             return true;
         }},
        {"--screenshot", [&](const std::string& v) { return !v.empty() && (o.screenshotFile = v, true); }},
        {"--at-frame", [&](const std::string& v) { return ParseFrameList(v, o.atFrames); }},
        {"--dump-state", [&](const std::string& v) { return !v.empty() && (o.dumpStateFile = v, true); }},
        {"--record", [&](const std::string& v) { return !v.empty() && (o.recordFile = v, true); }},
        {"--replay", [&](const std::string& v) { return !v.empty() && (o.replayFile = v, true); }},
        {"--speed", [&](const std::string& v) {
             double speed = 0;
             // The lower bound is excluded and the upper included: "0.01" is refused, "100"
             // accepted.
             return ParseNumber(v, speed) && speed > 0.01 && speed <= 100.0 && (o.replaySpeed = speed, true);
         }},
        {"--log-level", [&](const std::string& v) { return engine::Log::ParseLevel(v, o.logLevel); }},
        {"--start-stage", [&](const std::string& v) { int n; return ParseNumber(v, n) && n > 0 && (o.startStage = n, true); }},
        {"--renderer", [&](const std::string& v) {
             if (v != "auto" && v != "software" && v != "opengl") return false;
             o.renderer = v;
             return true;
         }},
        {"--frame-stats", [&](const std::string& v) { return !v.empty() && (o.frameStatsFile = v, true); }},
        {"--ads", [&](const std::string& v) { return (v == "reward" || v == "skip" || v == "fail") && (o.ads = v, true); }},
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        // Only the first "=" splits, so "--report=a=b" gives the name "--report" and the value
        // "a=b".
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // A flag written with a value, such as "--headless=1", is not taken here; it is not in
        // valued either, so it ends as an unknown option.
        if (auto flag = flags.find(name); flag != flags.end() && !inlineValue) {
            *flag->second = true;
            continue;
        }
        auto setter = valued.find(name);
        if (setter == valued.end()) {
            result.error = "unknown option " + arguments[i] + " (see --help)";
            return result;
        }
        // "--report=" passes this test, since its inline value is present though empty; the setter
        // then refuses it as a bad value.
        if (!inlineValue && i + 1 >= arguments.size()) {
            result.error = name + " needs a value (see --help)";
            return result;
        }
        // Without an inline value the next argument is consumed whatever it looks like: "--frames
        // --headless" reports a bad value for --frames.
        std::string value = inlineValue ? *inlineValue : arguments[++i];
        if (!setter->second(value)) {
            result.error = "bad value for " + name + ": \"" + value + "\" (see --help)";
            return result;
        }
    }
    // The first frame as given, not the smallest: "--at-frame 300,100" saves frame 300.
    if (!o.atFrames.empty()) o.screenshotFrame = o.atFrames.front();
    result.error = Conflict(o);
    return result;
}

}  // namespace vellomir
