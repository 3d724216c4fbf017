// Fuzz target: any bytes as a command line, split into arguments at NUL bytes. Parsing gives options
// or one error line; options it gives must hold together (numbers in range, pairs complete).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "game/app/CommandLine.h"

using namespace vellomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) arguments.emplace_back();
        else arguments.back().push_back(static_cast<char>(data[i]));
    }
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        FUZZ_CHECK(parsed.error.find('\n') == std::string::npos || parsed.error.find("--") != std::string::npos);
        return 0;
    }
    const CommandLine& options = parsed.options;
    FUZZ_CHECK(!options.runs || *options.runs > 0);
    FUZZ_CHECK(!options.frames || *options.frames > 0);
    FUZZ_CHECK(options.screenshotFile.has_value() == options.screenshotFrame.has_value());
    FUZZ_CHECK(!(options.screenshotFile && options.headless));
    FUZZ_CHECK(!options.dataDir || !options.dataDir->empty());
    return 0;
}
