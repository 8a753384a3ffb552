// Opening a file by the bytes of its name, which QFile would pass through a lossy text form.
#pragma once

#include <QFile>
#include <filesystem>

namespace kova {

// Opens the file for reading under its name's own bytes (a CP932 name on disk too); false when
// it cannot be opened or is no regular file (a pipe or a device is never waited on).
bool OpenForReading(QFile& file, const std::filesystem::path& name);

}  // namespace kova
