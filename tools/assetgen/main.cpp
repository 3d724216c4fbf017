// assetgen: draws every picture and sound the game names into an output folder.
//
//   assetgen --out DIR [--stage-table FILE] [--contact-sheet FILE] [--only FAMILY]
//
// The same commit always writes the same bytes.
#include <chrono>
#include <cstring>
#include <iostream>
#include <string>

#include "tools/assetgen/Generator.h"

namespace {

// Goes to stderr, leaving stdout for the result line. The family list comes from the generator
// rather than being repeated here.
void Usage() {
    std::cerr << "usage: assetgen --out DIR [--stage-table FILE] [--contact-sheet FILE] [--only FAMILY]\n"
                 "  --out DIR            where the assets go (made if missing)\n"
                 "  --stage-table FILE   the stage table (Data/Stage.csv) naming the background ids\n"
                 "  --contact-sheet FILE also write one picture of all pictures\n"
                 "  --only FAMILY        write one family only: "
              << assetgen::FamilyNames() << "\n";
}

}  // namespace

// Reads the options, runs the generator once and reports the result. Exit code 2 means a bad
// command line, 1 a failed generation and 0 success or a help request.
int main(int argc, char** argv) {
    assetgen::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch that takes one and ends in
        // the error below. When an option is repeated, the later value wins.
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) options.out = argv[++i];
        else if (arg == "--stage-table" && hasValue) options.stageTable = argv[++i];
        else if (arg == "--contact-sheet" && hasValue) options.contactSheet = argv[++i];
        else if (arg == "--only" && hasValue) options.only = argv[++i];
        else if (arg == "--help" || arg == "-h") { Usage(); return 0; }
        else {
            std::cerr << "assetgen: unknown or incomplete option '" << arg << "'\n";
            Usage();
            return 2;
        }
    }
    // Catches both a missing --out and one given an empty value, before anything is generated.
    if (options.out.empty()) {
        std::cerr << "assetgen: --out DIR is required\n";
        Usage();
        return 2;
    }
    // A steady clock, so a change of system time cannot distort the duration.
    const auto start = std::chrono::steady_clock::now();
    const assetgen::Summary summary = assetgen::Generate(options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "assetgen: " << summary.written << " files in " << options.out << " (" << seconds << " s)";
    if (summary.failures > 0) std::cout << ", " << summary.failures << " failed";
    std::cout << "\n";
    // Success needs both no failures and the ok flag, so a run can return 1 without printing a
    // failure count.
    return summary.failures == 0 && summary.ok ? 0 : 1;
}
