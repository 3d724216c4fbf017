#pragma once
// CsvConvert: turns the text of a design table into records. The rules are the table format:
//
// - lines end at line feeds only; empty lines count, and a carriage return stays part of its line;
// - line 0 is the header: split at every comma, each piece names a record field exactly;
//   columns that name no field are ignored, and the order of the columns is free;
// - every further line is one record, so a text ending in a line feed gives a last record of defaults;
// - in a record line a double quote opens or closes a quoted stretch, where commas belong to the value;
// - fields beyond the header are ignored; a short line leaves its trailing fields at their defaults;
// - integer fields read a decimal number (sign and surrounding white space allowed); quotes are not
//   removed first, so a quoted number does not read; a field that does not read stays 0;
// - text fields are taken as written, except that "|" reads as "," and every double quote as a space.
//
// A leading UTF-8 byte order mark is an encoding marker, not part of the header: it is skipped.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CsvColumn.h"

namespace vellomir {

class CsvConvert {
public:
    // One record per line after the header, in the order of the text.
    template <CsvRecord T>
    static std::vector<T> ConvertModel(std::string_view text);

    // The lines of a text, split at line feeds only (the byte order mark removed).
    static std::vector<std::string_view> SplitLines(std::string_view text);
    // The header's column names: the first line split at every comma.
    static std::vector<std::string_view> SplitHeader(std::string_view line);
    // A record line split into its fields; commas inside quoted stretches read as "|" until ReadText.
    static std::vector<std::string> SplitRecord(std::string_view line);
    // A decimal integer with optional sign and surrounding white space; none when it does not read.
    static std::optional<int> ParseInt(std::string_view field);
    // The value of a text field: "|" becomes "," and every double quote a space.
    static std::string ReadText(std::string_view field);

private:
    // Says what is plainly wrong with a header: nothing bound (a wrong or empty table) or a carriage
    // return (a table saved with CRLF line ends loses its last column).
    static void CheckHeader(std::string_view typeName, const std::vector<std::string_view>& header,
                            std::size_t boundColumns);
};

template <CsvRecord T>
std::vector<T> CsvConvert::ConvertModel(std::string_view text) {
    constexpr auto columns = T::Columns();
    const std::vector<std::string_view> lines = SplitLines(text);

    // Bind each header column to its field once; columns no field answers to stay unbound.
    const std::vector<std::string_view> header = SplitHeader(lines.front());
    std::vector<const CsvColumn<T>*> bound;
    std::size_t boundColumns = 0;
    for (std::string_view name : header) {
        const CsvColumn<T>* match = nullptr;
        for (const CsvColumn<T>& column : columns) {
            if (column.name == name) match = &column;
        }
        bound.push_back(match);
        if (match) ++boundColumns;
    }
    CheckHeader(T::TYPE_NAME, header, boundColumns);

    std::vector<T> records(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = SplitRecord(lines[i]);
        T& record = records[i - 1];
        for (std::size_t j = 0; j < bound.size() && j < fields.size(); ++j) {
            const CsvColumn<T>* column = bound[j];
            if (!column) continue;
            if (column->integer) {
                if (std::optional<int> value = ParseInt(fields[j])) record.*(column->integer) = *value;
            } else {
                record.*(column->text) = ReadText(fields[j]);
            }
        }
    }
    return records;
}

}  // namespace vellomir
