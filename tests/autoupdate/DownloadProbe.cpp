// update_download_probe ADDRESS PACKAGE-LIMIT: one silent check of the update control against
// the catalogue at the address, accepting any update, with the package limited to that many
// bytes. Prints the control's events, "Problem: " and what stopped its downloads, and
// "VmPeak: " and the most address space the process took, in kB. Tests run it under a memory
// limit.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

#include "ScriptedPrompter.h"
#include "autoupdate/VantrelAutoUpdate.h"

using vantrel::autoupdate::UpdateDownloadLimits;
using vantrel::autoupdate::VantrelAutoUpdate;

namespace {

void Print(const QString& line) {
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

QString PeakAddressSpace() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return {};
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmPeak:")) return QString::fromLatin1(line.simplified());
  }
  return {};
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 3) return 2;
  vantrel::testing::ScriptedPrompter prompter;
  VantrelAutoUpdate control({[] { return std::unique_ptr<vantrel::InstallerService>(); },
                             [] { return QByteArray(); }, prompter});
  control.SetAppName(QStringLiteral("Toy"));
  control.SetVersionMajor(QStringLiteral("1"));
  control.SetURL(arguments[1]);
  UpdateDownloadLimits limits;
  limits.Package.MaxBytes = arguments[2].toLongLong();
  control.SetDownloadLimits(limits);

  QObject::connect(&control, &VantrelAutoUpdate::UpdatesFound, [&](bool& Continue) {
    Print(QStringLiteral("UpdatesFound ") + control.LatestVersion().Text());
    Continue = true;
  });
  QObject::connect(&control, &VantrelAutoUpdate::NoUpdates, [&] {
    Print(QStringLiteral("NoUpdates"));
    Print(QStringLiteral("Problem: ") + control.DownloadProblem());
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  });
  // Whatever happens, the probe ends.
  QTimer::singleShot(std::chrono::minutes(1), [] { QCoreApplication::exit(1); });
  control.SilentUpdate();
  const int status = application.exec();
  Print(PeakAddressSpace());
  return status;
}
