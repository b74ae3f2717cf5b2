#pragma once

#include <QString>
#include <functional>
#include <optional>

class QIODevice;
class QImage;
class QSaveFile;

namespace platform {

// Fills a file beside path; false when it could not make what it writes.
using Writer = std::function<bool(QIODevice& file)>;

// Writes path whole or not at all: the new contents replace the old file
// only once every byte has reached the disk. On failure the old file stays
// as it was, no temporary file is left, and the reason comes back in plain
// words of the chosen language, ready for the user.
std::optional<QString> writewhole(const QString& path, const Writer& write);
// The same through a save file of the caller's, named and not yet open: a
// test's, which fails as a disk can.
std::optional<QString> writewhole(QSaveFile& file, const Writer& write);

// An image in the given format (PNG, JPEG) for a Writer. Encoded in memory
// first: the image writers give up on a failed write part way through by
// jumping out of their own code, and leak what they had made.
bool writeimage(QIODevice& file, const QImage& image, const char* format, int quality = -1);

}  // namespace platform
