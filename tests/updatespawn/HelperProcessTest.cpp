/*
 * Runs the built helper as a separate process against real toy packages, with the product
 * installed through InstallerService under a TemporaryRegistry. Before every test, SetUp puts a
 * private copy of the helper and the 1.1.0 package in "up date" and installs 1.0.0 into "Vantrel
 * Crossword" beside a restart script. Each test writes a hand-off file of four CRLF lines (product
 * folder, package, restart command, comma-separated old product codes) and starts the helper. It
 * then reads the helper's standard-error report and checks installed files, related product codes
 * and the marker the restart script leaves.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "ToyPackages.h"
#include "platform/installer/InstallerService.h"
#include "tests/platform/TemporaryRegistry.h"
#include "updatespawn/MainSpawnForm.h"

namespace vantrel::testing {
namespace {

// The helper as the update library leaves it: a lone copy of the executable in a private
// folder beside the package and the hand-off file, the product installed in a folder with
// blanks, and a restart command that leaves a marker file.
class HelperProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QDir work(work_.path());
    // The blank in the folder name makes the hand-off path break apart when it is split at blanks.
    ASSERT_TRUE(work.mkdir(QStringLiteral("up date")));
    // Owner-only permissions on the private folder are the form the "a file others may replace"
    // case departs from.
    ASSERT_TRUE(
        QFile::setPermissions(Private({}), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // VANTREL_UPDATE_SPAWN names the built helper. A copy runs here so the helper can delete its
    // own folder and itself.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTREL_UPDATE_SPAWN), Private(kHelper)));

    version1_ = toys_.Build(QStringLiteral("1.0.0"));
    // Only the copy of 1.1.0 under kPackage is handed to the helper, and version1_ stays in the
    // ToyPackages folder for later reinstalls.
    const QString version2 = toys_.Build(QStringLiteral("1.1.0"));
    ASSERT_FALSE(version1_.isEmpty());
    ASSERT_TRUE(QFile::copy(version2, Private(kPackage)));

    ASSERT_TRUE(work.mkdir(QStringLiteral("Vantrel Crossword")));
    // "$(dirname "$0")/.." is the work folder, so a restart leaves "marker" exactly where Marker()
    // looks.
    ASSERT_TRUE(ToyPackages::Write(
        RestartCommand(), "#!/bin/sh\necho restarted > \"$(dirname \"$0\")/../marker\"\n"));
    ASSERT_TRUE(QFile::setPermissions(RestartCommand(), QFile::ReadOwner | QFile::ExeOwner));
    // After this install there is one related product, whose code becomes oldCode_; value(0) would
    // give an empty code if there were none.
    ASSERT_EQ(installer_->Install(version1_, ProductFolder()), 0);
    oldCode_ = Related().value(0);
  }

  // Private({}) is the private folder itself.
  QString Private(const QString& name) const {
    return QDir(work_.path()).filePath(QStringLiteral("up date/") + name);
  }
  QString ProductFolder() const {
    return QDir(work_.path()).filePath(QStringLiteral("Vantrel Crossword"));
  }
  QString RestartCommand() const { return ProductFolder() + QStringLiteral("/Vantrel Crossword"); }
  QString Marker() const { return QDir(work_.path()).filePath(QStringLiteral("marker")); }
  QByteArray InstalledReadMe() const { return ToyPackages::Read(ProductFolder() + "/read me.txt"); }
  QStringList Related() const { return installer_->RelatedProducts(ToyPackages::kUpgradeCode); }

  QString WriteHandOff(const QList<QByteArray>& lines, const QString& folder = {}) {
    const QString path = QDir(folder.isEmpty() ? Private({}) : folder).filePath(kHandOff);
    // Every line ends in CRLF, including the last; an empty list gives a file holding only "\r\n".
    EXPECT_TRUE(ToyPackages::Write(path, lines.join("\r\n") + "\r\n"));
    return path;
  }
  // A link at the hand-off file's place, to a hand-off file beside it.
  QString LinkedHandOff(const QList<QByteArray>& lines) {
    const QString linked = WriteHandOff(lines);
    const QString target = Private(QStringLiteral("elsewhere.txt"));
    // The real file moves to elsewhere.txt, and the link then takes the hand-off name in the same
    // folder.
    EXPECT_TRUE(QFile::rename(linked, target));
    EXPECT_TRUE(QFile::link(target, linked));
    return linked;
  }
  QList<QByteArray> FullHandOff(const QByteArray& codes) const {
    // The order is product folder, package, restart command, codes; tests pass fewer lines by
    // taking a prefix.
    return {QFile::encodeName(ProductFolder()), QFile::encodeName(Private(kPackage)),
            QFile::encodeName(RestartCommand()), codes};
  }

  void Start(const QStringList& arguments) {
    // The helper runs from the work folder, not from its private folder.
    helper_.setWorkingDirectory(work_.path());
    helper_.start(Private(kHelper), arguments);
    ASSERT_TRUE(helper_.waitForStarted());
  }
  // What the helper reported; empty when it did not end in time.
  QString Finish() {
    if (!helper_.waitForFinished(60000)) return {};
    // Even runs whose report lists failed steps must end normally with 0.
    EXPECT_EQ(helper_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(helper_.exitCode(), 0);
    return QString::fromUtf8(helper_.readAllStandardError());
  }
  // Waits until the helper has reported the text, then ends it: the windows it leaves open
  // would wait for a user.
  bool ReportsThenEnd(const QString& text) {
    QString report;
    // The report is read in 50 ms steps until the text appears or 30 s pass.
    const bool seen = QTest::qWaitFor(
        [&] {
          helper_.waitForReadyRead(50);
          report += QString::fromUtf8(helper_.readAllStandardError());
          return report.contains(text);
        },
        30000);
    // The helper must still be running when the text appears, which shows it stopped at a message
    // rather than exiting. It is killed in every case so that no open window holds up the test.
    const bool stillRunning = helper_.state() == QProcess::Running;
    helper_.kill();
    helper_.waitForFinished();
    return seen && stillRunning;
  }
  static QList<int> ExitCodes(const QString& report) {
    // Collects each reported code in order; for example, "exit code 0 ... exit code 7" gives {0,
    // 7}.
    static const QRegularExpression exitCode(
        QStringLiteral("VantrelUpdateSpawn: exit code (\\d+)"));
    QList<int> codes;
    for (auto match = exitCode.globalMatch(report); match.hasNext();)
      codes.append(match.next().captured(1).toInt());
    return codes;
  }

  static inline const QString kHelper = QStringLiteral("VantrelUpdateSpawn");
  static inline const QString kPackage = QStringLiteral("VantrelCrossword 1.1.0.msi");
  static inline const QString kHandOff = QStringLiteral("Setup 1F4A.txt");

  // Members are built in declaration order, so store_ exists before CreateInstallerService runs.
  // helper_ is declared last, so it is destroyed first.
  TemporaryRegistry store_;
  QTemporaryDir work_;
  ToyPackages toys_;
  std::unique_ptr<InstallerService> installer_ = CreateInstallerService();
  QString version1_;
  QString oldCode_;
  QProcess helper_;
};

// The three ways the hand-off path can reach the helper: as one argument, split at its blanks, or
// wrapped in quotes.
enum class PathForm { OneArgument, SplitAtBlanks, Quoted };

class HelperUpdateTest : public HelperProcessTest,
                         public ::testing::WithParamInterface<PathForm> {};

TEST_P(HelperUpdateTest, ReplacesTheOldProductAndRestartsIt) {
  const QString handOff = WriteHandOff(FullHandOff(oldCode_.toUtf8()));
  QStringList arguments{handOff};
  // Splitting at every blank breaks both "up date" and "Setup 1F4A.txt" into separate arguments.
  if (GetParam() == PathForm::SplitAtBlanks) arguments = handOff.split(u' ');
  if (GetParam() == PathForm::Quoted) arguments = {u'"' + handOff + u'"'};
  Start(arguments);

  // The hand-off file goes first; the installation waits two seconds for the product to close.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(handOff); }, 1500));
  // At this point the two-second delay has not ended, so the old version is still installed.
  EXPECT_EQ(InstalledReadMe(), "Toy 1.0.0\n");

  const QString report = Finish();
  // Three steps succeed: installing 1.1.0, removing the old code, and the repair.
  EXPECT_EQ(ExitCodes(report), (QList<int>{0, 0, 0})) << report.toStdString();
  EXPECT_EQ(InstalledReadMe(), "Toy 1.1.0\n");
  EXPECT_EQ(ToyPackages::Read(ProductFolder() + "/docs/notes.txt"), "Notes of Toy 1.1.0\n");
  const QStringList related = Related();
  ASSERT_EQ(related.size(), 1);
  // The single product left is the new one, not the old one.
  EXPECT_NE(related[0], oldCode_);
  EXPECT_FALSE(QFile::exists(Private(kPackage)));
  EXPECT_FALSE(QFileInfo::exists(Private({}))) << "the helper removed its folder and itself";
  // The restart runs on its own after the helper ends, so the marker is polled for.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Marker()); }, 10000));
}

std::string PathFormName(const ::testing::TestParamInfo<PathForm>& info) {
  // The names are indexed by the enum's value, so they must follow PathForm's order.
  constexpr const char* kNames[] = {"OneArgument", "SplitAtBlanks", "Quoted"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(PathForms, HelperUpdateTest,
                         ::testing::Values(PathForm::OneArgument, PathForm::SplitAtBlanks,
                                           PathForm::Quoted),
                         PathFormName);

// With no codes line and no restart line, only the install and the repair run. That leaves both
// versions related and no restart.
TEST_F(HelperProcessTest, TwoLinesInstallAndRepairButRemoveAndRestartNothing) {
  const QList<QByteArray> lines = FullHandOff({});
  Start({WriteHandOff(lines.first(2))});
  const QString report = Finish();
  EXPECT_EQ(ExitCodes(report), (QList<int>{0, 0})) << report.toStdString();
  EXPECT_TRUE(report.contains("/fvomus"));
  EXPECT_FALSE(report.contains("/x") || report.contains("restarting"));
  EXPECT_EQ(Related().size(), 2);
  EXPECT_EQ(InstalledReadMe(), "Toy 1.1.0\n");
  // The helper has ended without starting anything that could still write the marker.
  EXPECT_FALSE(QFile::exists(Marker()));
}

// A second old version, 1.0.5, is installed into the same folder. The codes are handed over as
// old[1], old[0] and a trailing comma, which adds an empty code.
TEST_F(HelperProcessTest, RemovesTheOldProductsInOrderAndATrailingCommasEmptyCodeFailsHarmlessly) {
  const QString otherOld = toys_.Build(QStringLiteral("1.0.5"));
  ASSERT_EQ(installer_->Install(otherOld, ProductFolder()), 0);
  const QStringList old = Related();
  ASSERT_EQ(old.size(), 2);
  Start({WriteHandOff(FullHandOff((old[1] + u',' + old[0] + u',').toUtf8()))});
  const QString report = Finish();

  const qsizetype second = report.indexOf(QStringLiteral("/x ") + old[1]);
  const qsizetype first = report.indexOf(QStringLiteral("/x ") + old[0]);
  // Removals follow the hand-off order: old[1] must appear before old[0] in the report.
  EXPECT_TRUE(second >= 0 && first > second) << report.toStdString();
  const QList<int> codes = ExitCodes(report);
  // Five steps: install, two removals, the removal of the empty code and the repair.
  ASSERT_EQ(codes.size(), 5) << report.toStdString();
  EXPECT_EQ(codes[0] + codes[1] + codes[2], 0);
  EXPECT_NE(codes[3], 0) << "the empty code";
  // The repair still runs and succeeds after the failed empty-code removal.
  EXPECT_EQ(codes[4], 0);
  const QStringList left = Related();
  ASSERT_EQ(left.size(), 1);
  // The only product left is the newly installed one.
  EXPECT_FALSE(old.contains(left[0]));
  EXPECT_EQ(InstalledReadMe(), "Toy 1.1.0\n");
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Marker()); }, 10000));
}

TEST_F(HelperProcessTest, AFailedInstallationRemovesNothingKeepsThePackageAndRestartsNothing) {
  // The package is replaced by text, so the installation fails and the helper stops at a message.
  ASSERT_TRUE(ToyPackages::Write(Private(kPackage), "Not a package after all\r\n"));
  Start({WriteHandOff(FullHandOff(oldCode_.toUtf8()))});
  EXPECT_TRUE(ReportsThenEnd(QStringLiteral("the installation failed")));
  EXPECT_EQ(Related(), QStringList{oldCode_});
  EXPECT_EQ(InstalledReadMe(), "Toy 1.0.0\n");
  // The package stays in place after the failure.
  EXPECT_TRUE(QFile::exists(Private(kPackage)));
  EXPECT_FALSE(QFile::exists(Marker()));
}

TEST_F(HelperProcessTest, AFolderPutInPlaceOfItsOwnStopsTheUpdate) {
  const QString handOff = WriteHandOff(FullHandOff(oldCode_.toUtf8()));
  Start({handOff});
  ASSERT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(handOff); }, 1500));
  // Within the two seconds the helper waits, its folder is swapped for one with a program of
  // somebody else's under the helper's name.
  QDir work(work_.path());
  // The rename happens within the two-second delay, after the hand-off file is gone. The new
  // folder gets the same owner-only permissions, a script under the helper's name that would
  // create "stranger ran", and a valid package.
  ASSERT_TRUE(work.rename(QStringLiteral("up date"), QStringLiteral("moved away")));
  ASSERT_TRUE(work.mkdir(QStringLiteral("up date")));
  ASSERT_TRUE(
      QFile::setPermissions(Private({}), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const QString stranger = QDir(work_.path()).filePath(QStringLiteral("stranger ran"));
  ASSERT_TRUE(ToyPackages::Write(Private(kHelper),
                                 "#!/bin/sh\ntouch '" + QFile::encodeName(stranger) + "'\n"));
  ASSERT_TRUE(QFile::setPermissions(Private(kHelper), QFile::ReadOwner | QFile::ExeOwner));
  ASSERT_TRUE(QFile::copy(version1_, Private(kPackage)));

  // The helper must notice the swap and report it instead of running anything from the new folder.
  EXPECT_TRUE(ReportsThenEnd(QStringLiteral("was changed since the update began")));
  // The script under the helper's name never ran.
  EXPECT_FALSE(QFile::exists(stranger));
  EXPECT_EQ(Related(), QStringList{oldCode_});
  EXPECT_EQ(InstalledReadMe(), "Toy 1.0.0\n");
  EXPECT_FALSE(QFile::exists(Marker()));
}

TEST_F(HelperProcessTest, TellsTheUserItIsNotForDirectUse) {
  QTemporaryDir shared;
  // The folder is writable by everyone, which the helper must refuse as a hand-off location.
  ASSERT_TRUE(QFile::setPermissions(shared.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::WriteOther | QFile::ExeOther));
  const QList<QByteArray> lines = FullHandOff(oldCode_.toUtf8());
  // Each case writes its hand-off file when it runs, as they share the file's name.
  using Arguments = std::function<QStringList()>;
  const auto file = [this](const QList<QByteArray>& handOff) -> Arguments {
    // handOff is captured by value, so the lambda still holds the lines after this call returns.
    return [this, handOff] { return QStringList{WriteHandOff(handOff)}; };
  };
  struct Case {
    const char* What;
    Arguments Make;
    bool HandOffKept;
  } cases[] = {
      {"no argument", [] { return QStringList(); }, true},
      {"blanks only", [] { return QStringList{QStringLiteral("  ")}; }, true},
      {"a missing file", [this] { return QStringList{Private(QStringLiteral("Setup0.txt"))}; },
       true},
      {"a folder", [this] { return QStringList{Private({})}; }, true},
      {"a file others may replace", [&] { return QStringList{WriteHandOff(lines, shared.path())}; },
       true},
      {"an empty line 1", file({"", lines[1], lines[2], lines[3]}), false},
      {"an empty line 2", file({lines[0], "", lines[2], lines[3]}), false},
      {"an empty file", file({}), false},
      {"a package outside its folder", file({lines[0], QFile::encodeName(version1_)}), false},
      {"a link to a hand-off file", [&] { return QStringList{LinkedHandOff(lines)}; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const QStringList arguments = c.Make();
    const QString handOff = arguments.value(0);
    Start(arguments);
    EXPECT_TRUE(ReportsThenEnd(MainSpawnForm::kDirectUseMessage));
    // Only arguments naming a hand-off file are checked. A missing link target would not count for
    // exists(), so isSymLink also counts a link that is left.
    if (handOff.endsWith(kHandOff)) {
      EXPECT_EQ(QFileInfo::exists(handOff) || QFileInfo(handOff).isSymLink(), c.HandOffKept);
      // Removed so that the next case starts without a hand-off file of the same name.
      QFile::remove(handOff);
    }
    // No case touches the package or the installed product.
    EXPECT_TRUE(QFile::exists(Private(kPackage)));
    EXPECT_EQ(Related(), QStringList{oldCode_});
  }
}

TEST_F(HelperProcessTest, TheInstallerCommandInstallsListsRepairsAndRemoves) {
  QProcess msiexec;
  const auto run = [&](const QStringList& arguments) {
    // VANTREL_MSIEXEC names the installer command this test drives directly.
    msiexec.start(QStringLiteral(VANTREL_MSIEXEC), arguments);
    // A run that does not finish within 60 s gives -1.
    return msiexec.waitForFinished(60000) ? msiexec.exitCode() : -1;
  };
  const QString folder = QDir(work_.path()).filePath(QStringLiteral("by hand"));
  EXPECT_EQ(run({"/q", "/i", Private(kPackage), "TARGETDIR=\"" + folder + u'"'}), 0);
  EXPECT_EQ(run({"--list"}), 0);
  const QString listing = QString::fromUtf8(msiexec.readAllStandardOutput());
  const QStringList related = Related();
  ASSERT_EQ(related.size(), 2);
  // Each listing line holds the product code, upgrade code, version, name and folder, separated by
  // tabs. related[1] is expected to be the product just installed into "by hand".
  EXPECT_TRUE(listing.contains(related[1] + u'\t' + ToyPackages::kUpgradeCode +
                               "\t1.1.0\tToy Product\t" + folder))
      << listing.toStdString();
  ASSERT_TRUE(QFile::remove(folder + "/docs/notes.txt"));
  // The repair restores the deleted notes.txt.
  EXPECT_EQ(run({"/q", "/fvomus", u'"' + Private(kPackage) + u'"'}), 0);
  EXPECT_TRUE(QFile::exists(folder + "/docs/notes.txt"));
  EXPECT_EQ(run({"/q", "/x", related[1]}), 0);
  // Removing the product deletes its whole folder.
  EXPECT_FALSE(QFile::exists(folder));
  // Removing the same code again fails.
  EXPECT_NE(run({"/q", "/x", related[1]}), 0);
  // /i without TARGETDIR fails.
  EXPECT_NE(run({"/q", "/i", version1_}), 0);
  // The error buffer is cleared at each start, so it holds the output of the last run only.
  EXPECT_TRUE(QString::fromUtf8(msiexec.readAllStandardError()).contains("Usage:"));
}

}  // namespace
}  // namespace vantrel::testing
