#pragma once

#include <string>
#include <string_view>

namespace platform {

// Bad input as a message repeats it: a short start of it in single quotes,
// with control characters and bytes that are not UTF-8 written as \xHH, so
// that a long token or an escape sequence can neither flood nor steer a
// terminal. "'...'..." when it was cut short.
std::string quoted(std::string_view text);

}  // namespace platform
