/*
 * Supplies the text handling behind ConvertModel, which splits a table into lines, binds the
 * header's names to fields, then splits each record and reads its values. SplitRecord and ReadText
 * form a pair: the first hides quoted commas behind a mask character and the second restores them,
 * so a text field must pass through both. Bad input is never fatal here: a number that does not
 * read gives none, and a doubtful header only logs a warning.
 */
#include "game/data/CsvConvert.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"

namespace vellomir {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
// The white space a number may stand in (tab, line feed, vertical tab, form feed, carriage return, space).
constexpr std::string_view NUMBER_SPACE = "\t\n\v\f\r ";
// Inside a quoted stretch a comma is kept as this until the text is read.
constexpr char MASKED_COMMA = '|';

// Gives one piece more than there are separators, so "a,,b" makes three pieces and an empty text
// makes one empty piece. ConvertModel relies on this when it takes the first line and sizes its
// records as lines minus one. The pieces are views and must not outlive the text.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator, start)) {
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string_view Trim(std::string_view text, std::string_view space) {
    const std::size_t first = text.find_first_not_of(space);
    // Without this return, substr would be called with npos and throw on a blank field.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

std::vector<std::string_view> CsvConvert::SplitLines(std::string_view text) {
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    return SplitAt(text, '\n');
}

std::vector<std::string_view> CsvConvert::SplitHeader(std::string_view line) {
    return SplitAt(line, ',');
}

std::vector<std::string> CsvConvert::SplitRecord(std::string_view line) {
    std::string masked(line);
    bool quoted = false;
    for (char& c : masked) {
        if (c == '"') quoted = !quoted;
        if (quoted && c == ',') c = MASKED_COMMA;
    }
    std::vector<std::string> fields;
    for (std::string_view piece : SplitAt(masked, ',')) fields.emplace_back(piece);
    return fields;
}

std::optional<int> CsvConvert::ParseInt(std::string_view field) {
    std::string_view digits = Trim(field, NUMBER_SPACE);
    bool negative = false;
    // The sign is taken off by hand because from_chars rejects a leading plus. Only one is
    // removed, so "+-5" fails the digit check below.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // The wider type lets the magnitude 2147483648 be held before it is negated to the smallest
    // int. Digits too many even for 64 bits are reported by from_chars as an error.
    std::int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

// A field "2|3" with its quotes becomes 2,3 with a space on either side; the length never changes.
std::string CsvConvert::ReadText(std::string_view field) {
    std::string text(field);
    std::replace(text.begin(), text.end(), MASKED_COMMA, ',');
    std::replace(text.begin(), text.end(), '"', ' ');
    return text;
}

void CsvConvert::CheckHeader(std::string_view typeName, const std::vector<std::string_view>& header,
                             std::size_t boundColumns) {
    if (boundColumns == 0) {
        engine::Log::Warning("CsvConvert: no column of the " + std::string(typeName) +
                             " header names one of its fields; every record keeps its defaults "
                             "(is the table empty or the wrong one?)");
    }
    if (!header.empty() && header.back().ends_with('\r')) {
        engine::Log::Warning("CsvConvert: the " + std::string(typeName) +
                             " header ends in a carriage return, so its last column names no field; "
                             "save the table with line feeds only");
    }
}

}  // namespace vellomir
