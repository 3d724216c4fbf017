/*
 * Works out which background numbers to draw from a comma-separated stage table. BackgroundIds
 * reads the file and passes its text to BackgroundIdsFromText, which finds the BgId column in the
 * first line and collects the values below it. The default numbers are in the result whatever
 * happens, so a table can only add to them.
 */
#include "tools/assetgen/StageTable.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace assetgen {

namespace {

std::vector<std::string> SplitFields(std::string_view line) {
    // Starts with one field, so an empty line yields one empty field. Quotes are dropped and
    // shield commas: a,"b,c",d gives a / b,c / d.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) fields.emplace_back();
        else fields.back() += c;
    }
    return fields;
}

bool ParseInt(std::string_view text, int& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" is rejected, as is an empty field.
    return error == std::errc() && end == text.data() + text.size();
}

std::set<int> Defaults() {
    std::set<int> ids;
    for (int id = 1; id <= DEFAULT_BACKGROUND_COUNT; ++id) ids.insert(id);
    return ids;
}

}  // namespace

std::set<int> BackgroundIdsFromText(std::string_view text) {
    std::set<int> ids = Defaults();
    // These are views into the text, which must stay alive until the function returns.
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // The last line needs no newline, and even empty text gives one line, so the front() below
        // is always valid.
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const std::vector<std::string> header = SplitFields(lines.front());
    // The header's size stands for "not found". The name is also matched with a trailing carriage
    // return, which Windows line endings leave on the last column.
    std::size_t column = header.size();
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == "BgId" || header[i] == "BgId\r") column = i;
    if (column == header.size()) {
        std::cerr << "assetgen: warning: the stage table has no BgId column; drawing backgrounds 1 to " << DEFAULT_BACKGROUND_COUNT << "\n";
        return ids;
    }
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const std::vector<std::string> fields = SplitFields(lines[l]);
        int id = 0;
        // Short rows, blank lines, text and numbers below 1 are passed over silently.
        if (column >= fields.size() || !ParseInt(fields[column], id) || id <= 0) continue;
        if (id > MAX_BACKGROUND_ID) {
            std::cerr << "assetgen: warning: stage table line " << l + 1 << " names background " << id << ", above " << MAX_BACKGROUND_ID << "; skipped\n";
            continue;
        }
        ids.insert(id);
    }
    return ids;
}

std::set<int> BackgroundIds(const std::filesystem::path& stageTable) {
    // No table is a normal case and gives the defaults without a warning, unlike one that exists
    // but cannot be opened.
    if (stageTable.empty() || !std::filesystem::exists(stageTable)) return Defaults();
    std::ifstream in(stageTable, std::ios::binary);
    if (!in) {
        std::cerr << "assetgen: warning: cannot read " << stageTable.string() << "; drawing backgrounds 1 to " << DEFAULT_BACKGROUND_COUNT << "\n";
        return Defaults();
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return BackgroundIdsFromText(buffer.str());
}

}  // namespace assetgen
