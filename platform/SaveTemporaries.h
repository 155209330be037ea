#pragma once

#include <QFile>
#include <QString>

namespace vantrel {

// Opens a new file beside target for a save to write before it replaces target, so that the
// rename never crosses file systems. Its name, TARGET.vantrel-PID-RANDOM.tmp, is unpredictable
// and tells which process made it; the file is created only if nothing has that name yet.
bool OpenTemporaryBeside(const QString& target, QFile& file);

// Removes what earlier saves of target left behind when they were killed: their temporary files
// whose process no longer runs, and any older than a day (its process number may have been
// given to another process since).
void RemoveLeftTemporaries(const QString& target);

}  // namespace vantrel
