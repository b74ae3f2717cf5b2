// A table as text for other programs: tab-separated for the clipboard,
// RFC 4180 CSV for a file, read back cell for cell by a reader of the
// format's own rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tabletext.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// RFC 4180's grammar: records ended by CRLF (the last may end without),
// fields separated by the separator, a field in quotes may hold the
// separator, quotes doubled, CR and LF. The same rules read a spreadsheet's
// tab-separated text, whose lines end in LF.
Rows parse(const std::string& text, char separator, const std::string& end) {
    Rows rows;
    std::vector<std::string> row;
    std::string field;
    std::size_t at = 0;
    bool quoted = false;
    while (at < text.size()) {
        const char c = text[at];
        if (quoted) {
            if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                field += '"';
                at += 2;
            } else if (c == '"') {
                quoted = false;
                ++at;
                // After a closing quote only a separator or the line's end.
                EXPECT_TRUE(at == text.size() || text[at] == separator ||
                            text.compare(at, end.size(), end) == 0)
                    << "at " << at;
            } else {
                field += c;
                ++at;
            }
        } else if (c == '"' && field.empty()) {
            quoted = true;
            ++at;
        } else if (c == separator) {
            row.push_back(field);
            field.clear();
            ++at;
        } else if (text.compare(at, end.size(), end) == 0) {
            row.push_back(field);
            field.clear();
            rows.push_back(row);
            row.clear();
            at += end.size();
        } else {
            // A bare quote, CR or LF would be read otherwise by some reader.
            EXPECT_TRUE(c != '"' && c != '\r' && c != '\n') << "bare " << int(c) << " at " << at;
            field += c;
            ++at;
        }
    }
    EXPECT_FALSE(quoted) << "a quote left open";
    if (!field.empty() || !row.empty()) {
        row.push_back(field);
        rows.push_back(row);
    }
    return rows;
}

platform::Table awkward() {
    return {.corner = "δοκιμή",
            .columns = {"θ₁ (°)", "a, b", "say \"hi\"", "two\nlines", "tab\there", ""},
            .rows = {{"1", {"30,5", "1.5", "\"", "cr\r\nlf", " spaced ", ""}},
                     {"2", {"", "", "", "", "", "last"}}}};
}

Rows cellsof(const platform::Table& table) {
    Rows rows{{table.corner}};
    rows[0].insert(rows[0].end(), table.columns.begin(), table.columns.end());
    for (const platform::TableRow& row : table.rows) {
        rows.push_back({row.heading});
        rows.back().insert(rows.back().end(), row.cells.begin(), row.cells.end());
    }
    return rows;
}

TEST(TableText, CommaSeparatedAsRfc4180) {
    const std::string text = platform::commaseparated(awkward());
    EXPECT_EQ(parse(text, ',', "\r\n"), cellsof(awkward())) << text;
    // Every record ends in CRLF, the last one too.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // Plain cells stay plain, so a spreadsheet reads numbers as numbers.
    EXPECT_EQ(
        text.rfind("δοκιμή,θ₁ (°),\"a, b\",\"say \"\"hi\"\"\",\"two\nlines\",tab\there,\r\n", 0),
        0U)
        << text;
    EXPECT_NE(text.find("\r\n1,\"30,5\",1.5,\"\"\"\",\"cr\r\nlf\", spaced ,\r\n"),
              std::string::npos)
        << text;
}

TEST(TableText, TabSeparatedAsASpreadsheetPastesIt) {
    const std::string text = platform::tabseparated(awkward());
    EXPECT_EQ(parse(text, '\t', "\n"), cellsof(awkward())) << text;
    // A decimal comma is no separator here.
    EXPECT_NE(text.find("\n1\t30,5\t1.5\t"), std::string::npos) << text;
    EXPECT_NE(text.find("\t\"tab\there\"\t"), std::string::npos) << text;
}

TEST(TableText, AnEmptyTableIsItsHeadingRow) {
    const platform::Table table{.corner = "", .columns = {}};
    EXPECT_EQ(platform::commaseparated(table), "\r\n");
    EXPECT_EQ(platform::tabseparated({.corner = "x", .columns = {"y"}}), "x\ty\n");
}

}  // namespace
