#pragma once

#include <string>

#include "platform/graph.h"

namespace platform {

// A table as text for other programs, its heading row first and each row's
// heading cell first.
// Tab-separated, lines ended by LF, as spreadsheets paste it: a cell with a
// tab, a line end or a quote in quotes, its quotes doubled.
std::string tabseparated(const Table& table);
// RFC 4180: comma-separated, lines ended by CRLF, a cell with a comma, a
// quote, a CR or an LF in quotes, its quotes doubled.
std::string commaseparated(const Table& table);

}  // namespace platform
