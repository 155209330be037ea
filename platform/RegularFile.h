#pragma once

#include <QFile>
#include <QString>

namespace vantrel {

// Opens the file for reading only when it is a regular file (or a link to one), and never waits
// while opening: a FIFO named where a file is expected would otherwise stop the program until
// some other process writes to it, and a device is no file of ours. False for anything else, as
// for a missing file.
bool OpenRegularFile(QFile& file, const QString& path);

}  // namespace vantrel
