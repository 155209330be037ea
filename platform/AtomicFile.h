#pragma once

#include <QByteArray>
#include <QString>

namespace vantrel {

// Writes the whole file through a temporary file and a rename: either the new contents are
// saved completely or an earlier file stays as it was. Returns false on any failure.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace vantrel
