// The whole asset set, family by family. Families are independent, so they are drawn in parallel;
// each has its own output and the contact sheet keeps the families' fixed order.
#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

struct Options {
    std::filesystem::path out;
    std::filesystem::path stageTable;    // may be empty or missing: the default backgrounds are drawn
    std::filesystem::path contactSheet;  // empty: none
    std::string only;                    // empty: every family
};

struct Summary {
    int written = 0;
    int failures = 0;
    bool ok = true;  // false when --only named no family
};

Summary Generate(const Options& options);
// "enemies, backgrounds, ..." for the usage text.
std::string FamilyNames();

}  // namespace assetgen
