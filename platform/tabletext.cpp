/*
 * Writes a Table as delimited text: joined writes the heading row (corner, then columns) and then
 * each row (heading, then cells). It passes every cell through cell, which quotes it only when it
 * holds one of the format's special characters.
 */
#include "platform/tabletext.h"

#include <string_view>
#include <vector>

namespace platform {

namespace {

std::string cell(const std::string& text, std::string_view special) {
    // A cell with none of the special characters comes back unchanged and unquoted.
    if (text.find_first_of(special) == std::string::npos) return text;
    std::string out = "\"";
    for (const char c : text) {
        // Each quote is doubled inside the added quotes, so a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string joined(const Table& table, char separator, std::string_view end,
                   std::string_view special) {
    std::string out;
    const auto line = [&](const std::string& first, const std::vector<std::string>& rest) {
        out += cell(first, special);
        for (const std::string& each : rest) {
            out += separator;
            out += cell(each, special);
        }
        out += end;
    };
    // The separator goes only between cells, and end goes after every line, the last one included.
    line(table.corner, table.columns);
    for (const TableRow& row : table.rows) line(row.heading, row.cells);
    return out;
}

}  // namespace

std::string tabseparated(const Table& table) {
    return joined(table, '\t', "\n", "\t\r\n\"");
}

std::string commaseparated(const Table& table) {
    return joined(table, ',', "\r\n", ",\r\n\"");
}

}  // namespace platform
