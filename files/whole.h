#pragma once

#include <QString>
#include <functional>
#include <optional>

class QIODevice;

namespace files {

// Fills a file beside path; false when it could not make what it writes.
using Writer = std::function<bool(QIODevice& file)>;

// Writes path whole or not at all: the new contents replace the old file
// only once every byte has reached the disk. On failure the old file stays
// as it was, no temporary file is left, and the reason comes back in plain
// Greek, ready for the user.
std::optional<QString> writewhole(const QString& path, const Writer& write);

}  // namespace files
