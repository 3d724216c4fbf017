#pragma once
// RotatingFile: a text file in the data folder that grows by whole lines and stays under a size
// bound. When a line would take it past the bound, the file becomes "<name>.1" (dropping the older
// one) and a new file begins, so the pair never holds more than twice the bound.
//
//   RotatingFile log("analytics.jsonl", 256 * 1024);
//   log.AppendLine(R"({"event":"StageClear"})");
//   for (const std::string& line : log.ReadLines()) ...   // oldest first
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RotatingFile {
public:
    RotatingFile(std::string name, std::uintmax_t maxBytes);

    // Appends the line and a line break; false (logged) when it cannot be written or is longer
    // than the bound on its own. A line must not contain a line break.
    bool AppendLine(std::string_view line);
    // Every line of the older file, then of the current one; empty lines are left out.
    std::vector<std::string> ReadLines() const;

    const std::string& name() const { return m_name; }
    std::string olderName() const { return m_name + ".1"; }
    std::uintmax_t maxBytes() const { return m_maxBytes; }

private:
    std::string m_name;
    std::uintmax_t m_maxBytes;
};

}  // namespace engine
