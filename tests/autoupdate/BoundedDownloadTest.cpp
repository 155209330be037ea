// Downloads that never end, or announce more than they may bring, fail at their limit while the
// process stays within a few megabytes of what a small check takes: the probe program runs
// under an address-space limit that leaves no room for a reply held whole in memory.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "UpdateServer.h"
#include "tests/platform/TemporaryRegistry.h"

namespace vantrel::testing {
namespace {

constexpr qint64 kPackageLimit = 64 << 20;
// Less than the package limit: a package held in memory cannot fit.
constexpr qint64 kHeadroom = 32 << 20;

struct ProbeReport {
  QStringList Lines;
  qint64 PeakBytes = 0;
};

class BoundedDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.IsRunning()); }

  // One check of the catalogue at the address, under the address-space limit when one is given.
  static ProbeReport Probe(const QString& address, std::optional<qint64> addressSpace) {
    QStringList command{QStringLiteral(VANTREL_DOWNLOAD_PROBE), address,
                        QString::number(kPackageLimit)};
    if (addressSpace) {
      command = QStringList{QStringLiteral("prlimit"), QStringLiteral("--as=%1").arg(*addressSpace),
                            QStringLiteral("--")} +
                command;
    }
    QProcess probe;
    // Every thread allocates from one arena, so threads reserve no address space of their own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("1"));
    probe.setProcessEnvironment(environment);
    probe.start(command.takeFirst(), command);
    EXPECT_TRUE(probe.waitForFinished(120000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << probe.readAllStandardError().data();
    EXPECT_EQ(probe.exitCode(), 0);
    ProbeReport report;
    report.Lines = QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    static const QRegularExpression peak(QStringLiteral("^VmPeak: (\\d+) kB$"));
    if (!report.Lines.isEmpty()) {
      const QRegularExpressionMatch match = peak.match(report.Lines.takeLast());
      report.PeakBytes = match.hasMatch() ? match.captured(1).toLongLong() * 1024 : 0;
    }
    return report;
  }

  TemporaryRegistry registry_;
  RedirectedTempFolder temporary_;
  MisbehavingServer server_;
};

TEST_F(BoundedDownloadTest, RepliesFailAtTheirLimitWithMemoryBounded) {
  const ProbeReport small = Probe(server_.Url(QStringLiteral("missing.aul")), std::nullopt);
  ASSERT_GT(small.PeakBytes, 0);
  const qint64 addressSpace = small.PeakBytes + kHeadroom;

  struct Case {
    const char* What;
    QString Address;
    QStringList Report;
  } cases[] = {
      {"endless catalogue",
       server_.Url(QStringLiteral("endless")),
       {"NoUpdates", "Problem: the reply is larger than 1048576 bytes"}},
      {"catalogue announcing a terabyte",
       server_.Url(QStringLiteral("announced")),
       {"NoUpdates", "Problem: the reply is larger than 1048576 bytes"}},
      {"endless package",
       server_.Url(QStringLiteral("endless.aul")),
       {"UpdatesFound 1.1.0", "NoUpdates",
        QStringLiteral("Problem: the reply is larger than %1 bytes").arg(kPackageLimit)}},
      {"redirect to a file",
       server_.Url(QStringLiteral("to-file")),
       {"NoUpdates", "Problem: Unknown protocol specified"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const ProbeReport report = Probe(c.Address, addressSpace);
    EXPECT_EQ(report.Lines, c.Report);
    EXPECT_GT(report.PeakBytes, 0);
    EXPECT_LE(report.PeakBytes, addressSpace);
  }
  EXPECT_TRUE(temporary_.UpdateFolders().isEmpty()) << "the cut-off package went with its folder";
}

}  // namespace
}  // namespace vantrel::testing
