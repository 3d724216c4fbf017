#pragma once
// CommandLine: the options every part of the game shares (GNU style; --help lists them).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace vellomir {

struct CommandLine {
    bool headless = false;
    bool autoplay = false;
    bool tour = false;  // the bot opens each side panel of the result menu once and closes it
    bool fullscreen = false;
    bool showHelp = false;
    bool showVersion = false;
    std::optional<int> runs;
    std::optional<std::uint64_t> frames;
    std::uint64_t seed = 0;
    std::optional<std::filesystem::path> reportFile;
    std::optional<std::filesystem::path> dataDir;
    std::optional<bool> consent;  // headless answer to the first-start dialog
    std::optional<std::filesystem::path> screenshotFile;
    std::optional<std::uint64_t> screenshotFrame;  // the first of atFrames
    std::vector<std::uint64_t> atFrames;            // --at-frame, in the order given
    std::optional<std::filesystem::path> recordFile;
    std::optional<std::filesystem::path> replayFile;
    std::optional<double> replaySpeed;               // the window's replay pace (1: as recorded)
    std::optional<std::filesystem::path> dumpStateFile;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    bool checkResources = false;
    bool stats = false;  // print the analytics log's summary and stop
    std::optional<int> startStage;  // every run starts at this stage (for looking at later stages)
    std::string renderer = "auto";  // auto, software or opengl
    std::optional<std::filesystem::path> frameStatsFile;
    std::optional<std::string> ads;  // how the local advertising service answers: reward, skip or fail
};

struct ParsedCommandLine {
    CommandLine options;
    std::string error;  // empty when the arguments were understood
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
std::string CommandLineHelp();

}  // namespace vellomir
