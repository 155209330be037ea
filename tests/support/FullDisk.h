#pragma once

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace vantrel::testing {

// Lets the process write no file beyond limitBytes, as a full disk would: with SIGXFSZ ignored
// a write past the limit fails (EFBIG) instead of killing the process. Needs no privileges.
inline void LimitFileSize(QProcess& process, rlim_t limitBytes) {
  process.setChildProcessModifier([limitBytes] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{limitBytes, limitBytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  });
}

// A small tmpfs of its own, for tests that need a real full disk. Mounting needs root (CI runs
// the tests as root); Mounted() tells whether it worked. Unmounted when the object goes.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(int kilobytes) {
    if (::geteuid() != 0) return;
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    mounted_ = ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0,
                       options.constData()) == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool Mounted() const { return mounted_; }
  QString Path(const QString& name) const { return folder_.filePath(name); }
  QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden); }

  // Takes every free block with a file of its own, so the next write meets a full disk.
  void Fill() {
    QFile filler(Path(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    const QByteArray byte(1, 'f');
    while (filler.write(byte) == 1) {
    }
  }

 private:
  QTemporaryDir folder_;
  bool mounted_ = false;
};

}  // namespace vantrel::testing
