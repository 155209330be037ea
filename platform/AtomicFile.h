#pragma once

#include <QByteArray>
#include <QString>

namespace vantrel {

// Every save of the program goes through here. The bytes go to a new file beside the target;
// every write, the final flush and the sync to disk are checked, and only then is the new file
// renamed over the target. On any failure, a full disk included, the new file is removed and an
// earlier file stays byte for byte as it was. Returns whether the file was saved.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace vantrel
