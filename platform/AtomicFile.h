#pragma once

#include <QByteArray>
#include <QString>

namespace vantrel {

// What became of a save.
struct SaveResult {
  bool Saved = false;
  // When the save was refused before anything was written: the message that says why.
  QString Refusal;

  explicit operator bool() const { return Saved; }
  // What to tell the user when the file was not saved: the refusal, or else failureText, the
  // caller's own message for what it was saving.
  QString FailureMessage(const QString& failureText) const;
};

// The message that refuses a save over path when it names a device, a pipe, a socket or a link
// to one of them, which a rename would replace; empty otherwise. A command that saves several
// files asks for each before writing any.
QString RefusalToReplace(const QString& path);

// Every save of the program goes through here. The bytes go to a new file beside the target;
// every write, the final flush and the sync to disk are checked, and only then is the new file
// renamed over the target. On any failure, a full disk included, the new file is removed and an
// earlier file stays byte for byte as it was. A target that RefusalToReplace refuses is left
// alone. Temporary files that killed saves of the same target left are removed first.
SaveResult WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace vantrel
