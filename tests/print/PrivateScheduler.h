#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <vector>

namespace vantrel::testing {

// A CUPS scheduler of the test's own, in a temporary folder and on a socket there, with one
// printer on Letter paper as the default; its backend keeps each job's PDF with the job's title
// and copies. Nothing of the machine's own print system is used or changed.
class PrivateScheduler {
 public:
  struct CaughtJob {
    QString Pdf;
    QString Title;
    QString Copies;
  };

  PrivateScheduler() = default;
  ~PrivateScheduler();

  // Starts the scheduler and points this process's print clients at it. Returns why it could
  // not, empty when it runs.
  QString Start();

  static QString PrinterName() { return QStringLiteral("keeper"); }

  // Makes the printer turn every job away from now on, as "cupsreject" does. False when the
  // scheduler would not.
  bool RejectJobs();

  // How many jobs the scheduler has turned away, once it has logged at least atLeast of them
  // (its log lags its answers); fewer when they do not come within ten seconds.
  int RefusedJobs(int atLeast) const;

  // The jobs caught so far, in the order they were printed, once count of them are complete;
  // fewer when they do not come within half a minute.
  std::vector<CaughtJob> WaitForJobs(int count);

 private:
  QString Path(const QString& name) const { return folder_.filePath(name); }
  bool Run(const QString& program, const QStringList& arguments, QString* output = nullptr);
  QString WriteConfiguration();

  QTemporaryDir folder_;
  QProcess scheduler_;
};

}  // namespace vantrel::testing
