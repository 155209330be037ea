/*
 * Runs a CUPS scheduler of the tests' own. Start checks that cupsd and the system's CUPS programs
 * exist, writes a configuration tree into the temporary folder, and starts cupsd in the foreground
 * on a socket there. It then polls lpstat until the scheduler reports running, and adds the "keep"
 * printer as the default with lpadmin. The keep backend writes each job's PDF, title and copies
 * beside a .done marker, which WaitForJobs polls. RefusedJobs instead counts refusals in the
 * access log. CUPS_SERVER is set for this process and its children, and the destructor stops
 * cupsd.
 */
#include "PrivateScheduler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>

namespace vantrel::testing {
namespace {

// The system's filters and helpers are linked from here into the private bin folder.
const QString kCupsPrograms = QStringLiteral("/usr/lib/cups");

// CUPS calls it with the job id, user, title, copies and options, and the document on standard
// input or as a sixth argument; without arguments it describes itself.
const char kBackend[] = R"sh(#!/bin/sh
if [ $# -eq 0 ]; then echo 'file keep "Unknown" "Keeps print jobs"'; exit 0; fi
dir="${DEVICE_URI#keep:}"
if [ -n "$6" ]; then cp "$6" "$dir/job-$1.pdf"; else cat > "$dir/job-$1.pdf"; fi
printf '%s' "$3" > "$dir/job-$1.title"
printf '%s' "$4" > "$dir/job-$1.copies"
: > "$dir/job-$1.done"
)sh";

// A PDF printer on Letter paper whose printable area starts 18 points in and 36 points down; the
// document reaches the backend as the program sent it.
const char kPrinterDescription[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "KEEP.PPD"
*Manufacturer: "Test"
*Product: "(Keep)"
*ModelName: "Keep PDF"
*ShortNickName: "Keep PDF"
*NickName: "Keep PDF"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "18 36 594 756"
*ImageableArea A4/A4: "18 36 577 806"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
)ppd";

// True only when the whole text was written and, if permissions were given, they were applied.
// Empty permissions keep the default mode.
bool WriteText(const QString& path, const QByteArray& text,
               QFileDevice::Permissions permissions = {}) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return false;
  return permissions == QFileDevice::Permissions{} || file.setPermissions(permissions);
}

// Yields an empty string when the file cannot be opened, so the polling loops treat a missing file
// as not there yet.
QString ReadText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

// cupsd is asked to stop first and killed only if it has not finished within 5 seconds.
PrivateScheduler::~PrivateScheduler() {
  if (scheduler_.state() == QProcess::NotRunning) return;
  scheduler_.terminate();
  if (!scheduler_.waitForFinished(5000)) {
    scheduler_.kill();
    scheduler_.waitForFinished(5000);
  }
}

// Returns a short reason on the first failure and an empty string on success.
QString PrivateScheduler::WriteConfiguration() {
  const QString root = folder_.path();
  // These are the folders named in cups-files.conf, plus bin/backend for the keep backend and jobs
  // for the backend's output. mkpath also creates parents such as spool.
  for (const char* folder : {"etc", "spool/tmp", "cache", "state", "log", "bin/backend", "jobs"}) {
    if (!QDir(root).mkpath(QString::fromLatin1(folder))) return QStringLiteral("no folders");
  }
  // The scheduler hands documents to helpers running as another user.
  QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                  QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                  QFileDevice::ExeGroup);
  // The system's filters and helpers, with a backend of our own.
  for (const QString& entry :
       QDir(kCupsPrograms).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
    // The system's backend folder is skipped, so bin/backend holds only the keep script written
    // below.
    if (entry == QStringLiteral("backend")) continue;
    QFile::link(kCupsPrograms + u'/' + entry, Path(QStringLiteral("bin/") + entry));
  }
  // Owner-only, so that the scheduler runs it with its own rights.
  if (!WriteText(Path(QStringLiteral("bin/backend/keep")), kBackend,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) ||
      !WriteText(Path(QStringLiteral("keep.ppd")), kPrinterDescription)) {
    return QStringLiteral("could not write the backend");
  }
  // QString::arg fills every %1 with the root, so all paths in the file point into the temporary
  // folder. Only DataDir uses the system's shared files.
  const QByteArray files = QStringLiteral(
                               "ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                               "CacheDir %1/cache\nStateDir %1/state\nAccessLog %1/log/access\n"
                               "ErrorLog %1/log/error\nPageLog %1/log/page\nPrintcap %1/printcap\n"
                               "ServerBin %1/bin\nDataDir /usr/share/cups\n")
                               .arg(root)
                               .toUtf8();
  // The scheduler listens only on the socket in the folder, with browsing and the web interface
  // off. Its access rules allow every request.
  const QByteArray scheduler = QStringLiteral(
                                   "Listen %1/cups.sock\nBrowsing No\nWebInterface No\n"
                                   "LogLevel warn\n<Location />\n  Order allow,deny\n"
                                   "  Allow all\n</Location>\n<Policy default>\n  <Limit All>\n"
                                   "    Order deny,allow\n  </Limit>\n</Policy>\n")
                                   .arg(root)
                                   .toUtf8();
  if (!WriteText(Path(QStringLiteral("etc/cups-files.conf")), files) ||
      !WriteText(Path(QStringLiteral("etc/cupsd.conf")), scheduler)) {
    return QStringLiteral("could not write the configuration");
  }
  return QString();
}

// Waits up to 20 seconds and succeeds only on a normal exit with code 0. Only standard output is
// captured.
bool PrivateScheduler::Run(const QString& program, const QStringList& arguments, QString* output) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(20000)) return false;
  if (output) *output = QString::fromUtf8(process.readAllStandardOutput());
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString PrivateScheduler::Start() {
  const QString cupsd =
      QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
  if (cupsd.isEmpty() || !QDir(kCupsPrograms).exists()) {
    return QStringLiteral("CUPS is not installed (run scripts/setup)");
  }
  if (!folder_.isValid()) return QStringLiteral("no temporary folder");
  const QString problem = WriteConfiguration();
  if (!problem.isEmpty()) return problem;

  const QString socket = Path(QStringLiteral("cups.sock"));
  // Set before lpstat and lpadmin run, so these children, like the code under test, talk to this
  // scheduler.
  qputenv("CUPS_SERVER", socket.toLocal8Bit());
  scheduler_.setProcessChannelMode(QProcess::MergedChannels);
  scheduler_.setStandardOutputFile(Path(QStringLiteral("log/cupsd")));
  // -f keeps cupsd in the foreground, so QProcess can watch and stop it. -c and -s name the two
  // files written above.
  scheduler_.start(
      cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), Path(QStringLiteral("etc/cupsd.conf")),
              QStringLiteral("-s"), Path(QStringLiteral("etc/cups-files.conf"))});
  if (!scheduler_.waitForStarted(10000)) return QStringLiteral("cupsd did not start");

  // lpstat exits with 0 either way; only its text tells.
  const QDeadlineTimer deadline(10000);
  QString status;
  // Polls every 50 ms for up to 10 seconds. If cupsd exits or time runs out, its own output and
  // error log are returned as the reason.
  while (!status.contains(QStringLiteral("scheduler is running"))) {
    if (scheduler_.state() == QProcess::NotRunning || deadline.hasExpired()) {
      return QStringLiteral("cupsd stopped: ") + ReadText(Path(QStringLiteral("log/cupsd"))) +
             ReadText(Path(QStringLiteral("log/error")));
    }
    QThread::msleep(50);
    Run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &status);
  }
  // -E enables the printer and makes it accept jobs. The device URI "keep:<jobs folder>" is where
  // the backend strips "keep:" to find its output folder. The second call makes the printer the
  // default.
  if (!Run(QStringLiteral("lpadmin"),
           {QStringLiteral("-p"), PrinterName(), QStringLiteral("-E"), QStringLiteral("-v"),
            QStringLiteral("keep:") + Path(QStringLiteral("jobs")), QStringLiteral("-P"),
            Path(QStringLiteral("keep.ppd"))}) ||
      !Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), PrinterName()})) {
    return QStringLiteral("lpadmin could not add the printer: ") +
           ReadText(Path(QStringLiteral("log/error")));
  }
  return QString();
}

bool PrivateScheduler::RejectJobs() { return Run(QStringLiteral("cupsreject"), {PrinterName()}); }

int PrivateScheduler::RefusedJobs(int atLeast) const {
  // Every request is logged after it has been answered, with its operation and status.
  const QDeadlineTimer deadline(10000);
  for (;;) {
    // Counts every occurrence of the refusal status in the access log read so far.
    const int refused =
        static_cast<int>(ReadText(Path(QStringLiteral("log/access")))
                             .count(QStringLiteral("server-error-not-accepting-jobs")));
    if (refused >= atLeast || deadline.hasExpired()) return refused;
    QThread::msleep(50);
  }
}

std::vector<PrivateScheduler::CaughtJob> PrivateScheduler::WaitForJobs(int count) {
  const QDir jobs(Path(QStringLiteral("jobs")));
  const QDeadlineTimer deadline(30000);
  QStringList done;
  for (;;) {
    done = jobs.entryList({QStringLiteral("job-*.done")}, QDir::Files);
    if (done.size() >= count || deadline.hasExpired()) break;
    // Events are processed while waiting, so work queued on this thread's event loop can go on.
    QCoreApplication::processEvents();
    QThread::msleep(50);
  }
  std::vector<std::pair<int, QString>> ordered;
  for (const QString& name : done) {
    // "job-17.done" has 11 characters; dropping "job-" (4) and ".done" (5) leaves mid(4, 2) =
    // "17".
    const QString id = name.mid(4, name.size() - 9);
    ordered.emplace_back(id.toInt(), QStringLiteral("job-") + id);
  }
  // Sorting on the numeric id puts job 10 after job 9, which plain name order would not.
  std::sort(ordered.begin(), ordered.end());
  std::vector<CaughtJob> caught;
  for (const auto& [id, stem] : ordered) {
    // A missing title or copies file reads as an empty string.
    caught.push_back({jobs.filePath(stem + QStringLiteral(".pdf")),
                      ReadText(jobs.filePath(stem + QStringLiteral(".title"))),
                      ReadText(jobs.filePath(stem + QStringLiteral(".copies")))});
  }
  return caught;
}

}  // namespace vantrel::testing
