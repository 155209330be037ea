// Saves a file the way every save of the program does, so that a test can run it with a limit
// on file sizes. Usage: atomic_writer <path> <byte count>; exit code 0 when saved, 1 when not.
#include <QString>

#include "platform/AtomicFile.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const QByteArray bytes(QString::fromLocal8Bit(argv[2]).toInt(), 'n');
  return vantrel::WriteFileAtomically(QString::fromLocal8Bit(argv[1]), bytes) ? 0 : 1;
}
