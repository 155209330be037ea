/*
 * Drives the update control through its check, download, signature and hand-off steps against the
 * fixture's local server, fake installer and shell helper. Each test makes a control with
 * MakeControl and attaches an EventLog to record its signals. It then starts a silent or dialog
 * check and spins the event loop until a named signal arrives, before checking the control's mode,
 * download kind and problem text. EventLog can answer UpdatesFound by setting Continue to true,
 * which is what lets a check go on to download the package; without that, the check ends at the
 * signal. Helper output, update folders and prompter calls are read back through the fixture to
 * confirm what happened after BeforeClose.
 */
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include "ControlFixture.h"

namespace vantrel::autoupdate {
namespace {

// Keeps an absent path absent rather than encoding it as an empty name.
std::optional<QByteArray> EncodedPath(const std::optional<QString>& path) {
  if (!path) return std::nullopt;
  return QFile::encodeName(*path);
}

using testing::ControlFixture;
using testing::FakePackage;

// Milliseconds each wait gives the asynchronous check before the test fails.
constexpr int kWait = 10000;

// The events of a control, in the order they came.
struct EventLog {
  // Connect before starting a check: some signals come out inside SilentUpdate itself, as
  // AnAddressThatCannotBeAskedForIsAFailedDownload shows by reading Events with no wait.
  explicit EventLog(VantrelAutoUpdate& control, bool acceptUpdates = false) {
    QObject::connect(&control, &VantrelAutoUpdate::NoUpdates, [this] { Events << "NoUpdates"; });
    QObject::connect(&control, &VantrelAutoUpdate::BeforeClose,
                     [this] { Events << "BeforeClose"; });
    QObject::connect(&control, &VantrelAutoUpdate::CloseProgram,
                     [this] { Events << "CloseProgram"; });
    QObject::connect(&control, &VantrelAutoUpdate::UpdatesFound,
                     [this, acceptUpdates](bool& Continue) {
                       // Logs Continue as it arrived, before this handler changes it, so
                       // "UpdatesFound 0" means the control offered false; with acceptUpdates, the
                       // handler then sets it to true.
                       Events << QStringLiteral("UpdatesFound %1").arg(Continue);
                       if (acceptUpdates) Continue = true;
                     });
  }
  bool WaitFor(const QString& event) {
    // qWaitFor spins the event loop, so queued network and timer work goes on while waiting; it
    // returns false after kWait ms.
    return QTest::qWaitFor([&] { return Events.contains(event); }, kWait);
  }
  QStringList Events;
};

class ControlTest : public ControlFixture {};

// Each case runs once as a silent check and once as a dialog check; when both the URL and the name
// are empty, the URL is reported, as the second case shows.
TEST_F(ControlTest, SettingsErrorsReachTheCaller) {
  struct Case {
    const char* Url;
    const char* Name;
    const char* Description;
  };
  const Case cases[] = {
      {"", "Toy", "No update URL was specified."},
      {"", "", "No update URL was specified."},
      {"http://127.0.0.1/u.aul", "", "No program name was specified."},
  };
  for (const Case& item : cases) {
    for (const bool dialog : {false, true}) {
      auto control = MakeControl();
      control->SetURL(QString::fromLatin1(item.Url));
      control->SetAppName(QString::fromLatin1(item.Name));
      const std::optional<AutomationError> error =
          dialog ? control->ShowDialog() : control->SilentUpdate();
      ASSERT_TRUE(error) << item.Description;
      EXPECT_EQ(error->Number, -2147220504);
      EXPECT_EQ(error->Source, QStringLiteral("VantrelAutoUpdate"));
      EXPECT_EQ(error->Description, QString::fromLatin1(item.Description));
      // A dialog check takes the control before it checks its settings; a silent one does not.
      EXPECT_EQ(control->UpdateMode(),
                dialog ? VantrelAutoUpdate::DialogCheck : VantrelAutoUpdate::Idle);
      // No download is started when the settings fail.
      EXPECT_EQ(control->DownloadKind(), VantrelAutoUpdate::NoDownload);
    }
  }
}

TEST_F(ControlTest, NoNewerVersionOrNoLineRaisesNoUpdates) {
  ASSERT_TRUE(server_.IsRunning());
  // Catalogue 1.1.0 against installed versions equal to it and above it; an equal version counts
  // as not newer.
  for (const char* installed : {"1.1.0", "1.2.0", "2.0.0"}) {
    PublishCatalogue(QStringLiteral("1.1.0"), QStringLiteral("Toy.msi"));
    auto control = MakeControl(QString::fromLatin1(installed));
    EventLog log(*control);
    EXPECT_FALSE(control->SilentUpdate());
    ASSERT_TRUE(log.WaitFor("NoUpdates")) << installed;
    EXPECT_EQ(log.Events, QStringList{"NoUpdates"});
    EXPECT_EQ(control->UpdateMode(), VantrelAutoUpdate::Idle);
  }
  // A name with no catalogue line ends the same way as an older catalogue entry.
  auto unlisted = MakeControl();
  unlisted->SetAppName(QStringLiteral("Unlisted"));
  EventLog log(*unlisted);
  EXPECT_FALSE(unlisted->SilentUpdate());
  EXPECT_TRUE(log.WaitFor("NoUpdates"));
}

TEST_F(ControlTest, UpdatesFoundLeftUnansweredDownloadsNothing) {
  // 1.10.0 against 1.9.7 is newer because the parts compare as numbers (10 > 9); comparing them as
  // text would put 1.10 before 1.9.
  PublishCatalogue(QStringLiteral("1.10.0"), QStringLiteral("Toy.msi"));
  PublishSignedPackage(QStringLiteral("Toy.msi"), FakePackage("{U}"), "Toy 1.10.0");
  auto control = MakeControl(QStringLiteral("1.9.7"));
  EventLog log(*control);
  EXPECT_FALSE(control->SilentUpdate());
  // Without acceptUpdates, Continue stays false, so the check ends with only this event.
  ASSERT_TRUE(log.WaitFor("UpdatesFound 0"));
  EXPECT_EQ(control->LatestVersion().Text(), QStringLiteral("1.10.0"));
  EXPECT_EQ(control->UpdateMode(), VantrelAutoUpdate::Idle);
  EXPECT_EQ(control->DownloadKind(), VantrelAutoUpdate::NoDownload) << "nothing more will come";
  EXPECT_TRUE(UpdateFolders().isEmpty());
  EXPECT_EQ(log.Events, QStringList{"UpdatesFound 0"});
}

TEST_F(ControlTest, ASecondCheckWhileOneRunsIsIgnored) {
  // The stalled server keeps the first catalogue download running, so the control stays busy for
  // the rest of the test.
  testing::StalledServer stalled;
  auto control = MakeControl();
  control->SetURL(stalled.Url(QStringLiteral("updates.aul")));
  EXPECT_FALSE(control->SilentUpdate());
  // An empty URL would fail the settings check, yet the next SilentUpdate returns no error,
  // because a running check makes it return before that check.
  control->SetURL(QString());
  EXPECT_FALSE(control->SilentUpdate()) << "not even the settings are checked again";
  EXPECT_FALSE(control->ShowDialog());
  // The ignored dialog request leaves the mode at SilentCheck.
  EXPECT_EQ(control->UpdateMode(), VantrelAutoUpdate::SilentCheck);
  EXPECT_EQ(control->DownloadKind(), VantrelAutoUpdate::CatalogueDownload);
}

TEST_F(ControlTest, CancelledCheckStillReportsAFailingDownload) {
  auto control = MakeControl();
  // missing.aul is not on the server, so the download fails; CancelUpdate returns the control to
  // Idle at once, yet NoUpdates still arrives when that failure comes in.
  control->SetURL(server_.Url(QStringLiteral("missing.aul")));
  EventLog log(*control);
  EXPECT_FALSE(control->SilentUpdate());
  control->CancelUpdate();
  EXPECT_EQ(control->UpdateMode(), VantrelAutoUpdate::Idle);
  EXPECT_TRUE(log.WaitFor("NoUpdates"));
}

// ftp, file and unparseable addresses fail inside SilentUpdate: the events are checked right after
// the call with no wait, and DownloadProblem holds a reason.
TEST_F(ControlTest, AnAddressThatCannotBeAskedForIsAFailedDownload) {
  const char* const addresses[] = {"ftp://127.0.0.1/updates.aul", "file:///etc/hostname",
                                   "not an address at all"};
  for (const char* address : addresses) {
    auto control = MakeControl();
    control->SetURL(QString::fromLatin1(address));
    EventLog log(*control);
    EXPECT_FALSE(control->SilentUpdate());
    EXPECT_EQ(log.Events, QStringList{"NoUpdates"}) << address;
    EXPECT_EQ(control->UpdateMode(), VantrelAutoUpdate::Idle);
    EXPECT_FALSE(control->DownloadProblem().isEmpty());
  }
  // The same for a package the catalogue names by such an address: the check ends.
  for (const char* package : {"ftp://127.0.0.1/Toy.msi", "file:///etc/hostname"}) {
    // Only a Toy line is served, with 1.1.0 above the default installed 1.0.0, so the check finds
    // an update and accepts it before the package download fails.
    server_.Put(QStringLiteral("updates.aul"), "Toy=1.1.0=" + QByteArray(package) + "\r\n");
    auto control = MakeControl();
    EventLog log(*control, true);
    EXPECT_FALSE(control->SilentUpdate());
    ASSERT_TRUE(log.WaitFor("NoUpdates"));
    EXPECT_EQ(log.Events, (QStringList{"UpdatesFound 0", "NoUpdates"})) << package;
    EXPECT_EQ(control->UpdateMode(), VantrelAutoUpdate::Idle);
    EXPECT_EQ(control->DownloadKind(), VantrelAutoUpdate::NoDownload);
    // The problem text names the rejected address as it was given.
    EXPECT_EQ(control->DownloadProblem(),
              QStringLiteral("only http and https addresses can be downloaded: ") + package);
  }
  // No private folder is made when the package address is rejected.
  EXPECT_TRUE(UpdateFolders().isEmpty());
}

TEST_F(ControlTest, ASilentServerFailsTheCheckAtTheIdleLimit) {
  testing::StalledServer stalled;
  auto control = MakeControl();
  UpdateDownloadLimits limits;
  // Only the catalogue's idle limit is shortened; 300 ms is reported as 0.3 s.
  limits.Catalogue.Idle = std::chrono::milliseconds(300);
  control->SetDownloadLimits(limits);
  control->SetURL(stalled.Url(QStringLiteral("updates.aul")));
  EventLog log(*control);
  EXPECT_FALSE(control->SilentUpdate());
  ASSERT_TRUE(log.WaitFor("NoUpdates"));
  EXPECT_EQ(control->DownloadProblem(), QStringLiteral("nothing arrived for 0.3 s"));
  EXPECT_EQ(control->UpdateMode(), VantrelAutoUpdate::Idle);
}

TEST_F(ControlTest, AcceptedUpdateIsHandedToTheHelperFromAPrivateFolder) {
  struct Case {
    QString Package;
    QStringList Related;
    QString AppExe;
    QString CodesLine;
    QString RestartLine;
  };
  // An empty AppExe gives an empty restart line rather than /opt/toy/; two related codes are
  // joined by a comma with no space, and none give an empty line.
  const Case cases[] = {
      {"Toy-1.1.0.msi", {"{OLD-1}", "{OLD-2}"}, "toy", "{OLD-1},{OLD-2}", "/opt/toy/toy"},
      {"Toy-1.1.0.msi", {}, "", "", ""},
      // A package of the helper's own name neither replaces the helper nor is replaced by it.
      {"VantrelUpdateSpawn", {}, "toy", "", "/opt/toy/toy"},
  };
  const QByteArray package = FakePackage("{UPGRADE}");
  for (const Case& item : cases) {
    PublishCatalogue(QStringLiteral("1.1.0"), item.Package);
    PublishSignedPackage(item.Package, package, "Toy 1.1.0");
    relatedProducts_ = item.Related;
    auto control = MakeControl();
    control->SetAppEXE(item.AppExe);
    EventLog log(*control, true);
    EXPECT_FALSE(control->SilentUpdate());
    ASSERT_TRUE(log.WaitFor("CloseProgram")) << log.Events.join(',').toStdString();
    EXPECT_EQ(log.Events, (QStringList{"UpdatesFound 0", "BeforeClose", "CloseProgram"}));
    // After the hand-off, the mode stays SilentCheck, which keeps later checks from starting.
    EXPECT_EQ(control->UpdateMode(), VantrelAutoUpdate::SilentCheck) << "no further checks";

    const QFileInfo packageFile(control->PackagePath());
    EXPECT_EQ(packageFile.fileName(), item.Package);
    const QFileInfo folder(packageFile.absolutePath());
    // The package sits in a folder directly under the redirected temporary folder.
    EXPECT_EQ(folder.absolutePath(), QFileInfo(temporary_.Folder()).absoluteFilePath());
    EXPECT_TRUE(folder.fileName().startsWith(QStringLiteral("VantrelUpdate-")));
    const QFile::Permissions access = QFile::permissions(folder.absoluteFilePath());
    // The folder has all owner bits and no group or other bits, as with mode 0700.
    EXPECT_TRUE(access.testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_FALSE(access & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                           QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    QFile saved(packageFile.absoluteFilePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), package);
    // The control asked about products related to the upgrade code read from the package's first
    // line.
    EXPECT_EQ(installer_.AskedUpgradeCodes.last(), QStringLiteral("{UPGRADE}"));

    // The helper is a separate process, so its hand-off file appears some time after CloseProgram.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !HandOffReceived().isEmpty(); }, kWait));
    // Four lines: the app path, the package path, the restart command and the related product
    // codes.
    EXPECT_EQ(HandOffReceived(), (QStringList{"/opt/toy", packageFile.absoluteFilePath(),
                                              item.RestartLine, item.CodesLine}));
    EXPECT_EQ(QFileInfo(HelperStartedAs()).absolutePath(), folder.absoluteFilePath())
        << "started by its full path, from the same private folder";
    // The helper copy has a name other than the package's, which matters for the
    // VantrelUpdateSpawn case.
    EXPECT_NE(QFileInfo(HelperStartedAs()).fileName(), item.Package);
    EXPECT_EQ(testing::ReadAll(packageFile.absoluteFilePath()), package);
    // Removing the copy makes the next case's wait see only its own helper's output.
    QFile::remove(QDir(received_.path()).filePath(QStringLiteral("handoff.txt")));
  }
  // Three cases, three folders: no folder is reused between updates.
  EXPECT_EQ(UpdateFolders().size(), 3) << "each update has a folder of its own";
}

TEST_F(ControlTest, PackageWithoutAGoodSignatureIsAFailedDownload) {
  const QByteArray package = FakePackage("{UPGRADE}");
  const QString name = QStringLiteral("Toy-1.1.0.msi");
  testing::SigningKey stranger;
  // No signature, a trusted signature over other bytes, a signature from an untrusted key, and a
  // trusted signature whose comment names 1.0.0 instead of 1.1.0.
  const std::function<void()> publish[] = {
      [&] { server_.Put(name, package); },
      [&] {
        PublishSignedPackage(name, package, "Toy 1.1.0");
        server_.Put(name, FakePackage("{EVIL}"));
      },
      [&] {
        server_.Put(name, package);
        ASSERT_TRUE(stranger.Sign(QDir(server_.Folder()).filePath(name), "Toy 1.1.0"));
      },
      [&] { PublishSignedPackage(name, package, "Toy 1.0.0"); },
  };
  PublishCatalogue(QStringLiteral("1.1.0"), name);
  for (const auto& publishPackage : publish) {
    // The previous signature is removed before each case, so it cannot carry into the next one.
    QFile::remove(QDir(server_.Folder()).filePath(name + ".minisig"));
    publishPackage();
    auto control = MakeControl();
    EventLog log(*control, true);
    EXPECT_FALSE(control->SilentUpdate());
    ASSERT_TRUE(log.WaitFor("NoUpdates"));
    EXPECT_EQ(log.Events, (QStringList{"UpdatesFound 0", "NoUpdates"}));
    EXPECT_EQ(control->UpdateMode(), VantrelAutoUpdate::Idle);
  }
  EXPECT_TRUE(UpdateFolders().isEmpty()) << "nothing was saved";
  // Rejection comes before the package is saved, opened or prompted about.
  EXPECT_TRUE(installer_.OpenedPackages.isEmpty());
  EXPECT_TRUE(prompter_.Calls.empty());
}

TEST_F(ControlTest, PackageTheInstallerCannotOpenIsReportedAndKept) {
  // Whether the service is missing or the package cannot be opened, the user sees the same
  // warning.
  for (const bool missingService : {false, true}) {
    installerMissing_ = missingService;
    prompter_.Calls.clear();
    PublishCatalogue(QStringLiteral("1.1.0"), QStringLiteral("Toy.msi"));
    PublishSignedPackage(QStringLiteral("Toy.msi"), "not an installer package", "Toy 1.1.0");
    auto control = MakeControl();
    EventLog log(*control, true);
    EXPECT_FALSE(control->SilentUpdate());
    // The prompt is the only sign that the check reached the installer, so the wait is on it
    // rather than on an event.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter_.Calls.empty(); }, kWait));
    EXPECT_EQ(prompter_.Calls.back().Text,
              QStringLiteral("The update was successfully downloaded, but the Windows Installer "
                             "service was not found on this computer.  The product updates "
                             "cannot be applied without the Windows Installer."));
    EXPECT_EQ(prompter_.Calls.back().Icon, PromptIcon::Warning);
    EXPECT_EQ(log.Events, QStringList{"UpdatesFound 0"});
    EXPECT_TRUE(QFile::exists(control->PackagePath()));
    // This failure does not return the control to Idle.
    EXPECT_NE(control->UpdateMode(), VantrelAutoUpdate::Idle);
    // No helper can be running: it would have been started after BeforeClose.
    EXPECT_TRUE(HandOffReceived().isEmpty());
  }
}

// The private folder only goes where nobody else can change it; the message says when no such
// place exists.
TEST_F(ControlTest, TheUpdateFolderIsMadeOnlyWhereNobodyElseCanChangeIt) {
  QTemporaryDir places;
  const QDir root(places.path());
  const QString open = root.filePath(QStringLiteral("open"));
  const QString sticky = root.filePath(QStringLiteral("sticky"));
  const QString runtime = root.filePath(QStringLiteral("runtime"));
  const QString cache = root.filePath(QStringLiteral("cache"));
  // The three folders get modes 0777, 01777 and 0700; cache is not created here.
  for (const QString& folder : {open, sticky, runtime}) ASSERT_TRUE(root.mkdir(folder));
  ASSERT_EQ(chmod(QFile::encodeName(open).constData(), 0777), 0);
  ASSERT_EQ(chmod(QFile::encodeName(sticky).constData(), 01777), 0);
  ASSERT_EQ(chmod(QFile::encodeName(runtime).constData(), 0700), 0);

  // The expected parents give the order: a TMPDIR that others can write is passed over for
  // XDG_RUNTIME_DIR unless it is sticky, and after both comes a VantrelCrossword folder under the
  // cache folder, which the control creates.
  struct Case {
    const char* What;
    std::optional<QString> Temporary;
    std::optional<QString> Runtime;
    QString Cache;
    QString Parent;  // empty: no folder is safe
  } cases[] = {
      {"TMPDIR open to all", open, runtime, cache, runtime},
      {"TMPDIR open to all but sticky", sticky, runtime, cache, sticky},
      {"TMPDIR open to all, no runtime folder", open, std::nullopt, cache,
       cache + QStringLiteral("/VantrelCrossword")},
      {"no TMPDIR, the runtime folder open to all", std::nullopt, open, cache,
       cache + QStringLiteral("/VantrelCrossword")},
      {"nothing safe", open, open, open + QStringLiteral("/cache"), {}},
  };
  PublishCatalogue(QStringLiteral("1.1.0"), QStringLiteral("Toy.msi"));
  PublishSignedPackage(QStringLiteral("Toy.msi"), FakePackage("{U}"), "Toy 1.1.0");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const testing::ScopedVariable temporary("TMPDIR", EncodedPath(c.Temporary));
    const testing::ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", EncodedPath(c.Runtime));
    const testing::ScopedVariable cacheFolder("XDG_CACHE_HOME", QFile::encodeName(c.Cache));
    prompter_.Calls.clear();
    auto control = MakeControl();
    EventLog log(*control, true);
    EXPECT_FALSE(control->SilentUpdate());
    // An empty expected parent means no folder qualifies: the user is told, no event follows
    // UpdatesFound, and the control is back to Idle.
    if (c.Parent.isEmpty()) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter_.Calls.empty(); }, kWait));
      EXPECT_EQ(prompter_.Calls.back().Text,
                QStringLiteral("The update cannot be downloaded: no temporary folder was found "
                               "that only you can change.  Point TMPDIR, XDG_RUNTIME_DIR or "
                               "XDG_CACHE_HOME at a folder of yours that others cannot write."));
      EXPECT_EQ(log.Events, QStringList{"UpdatesFound 0"});
      EXPECT_EQ(control->UpdateMode(), VantrelAutoUpdate::Idle);
      continue;
    }
    ASSERT_TRUE(log.WaitFor("CloseProgram")) << log.Events.join(',').toStdString();
    // The package's folder sits inside the expected parent.
    EXPECT_EQ(QFileInfo(QFileInfo(control->PackagePath()).absolutePath()).absolutePath(), c.Parent);
  }
  // No update folder was ever made inside the folder that is open to all.
  EXPECT_TRUE(QDir(open).entryList({QStringLiteral("VantrelUpdate-*")}, QDir::Dirs).isEmpty());
}

// 007 becomes 7 and x becomes 0, while -2 keeps its sign; each setter raises PropertyChanged once,
// carrying the property name.
TEST_F(ControlTest, PropertiesKeepVersionsAsNumbers) {
  auto control = MakeControl();
  QSignalSpy changes(control.get(), &VantrelAutoUpdate::PropertyChanged);
  control->SetVersionMajor(QStringLiteral("007"));
  control->SetVersionMinor(QStringLiteral("x"));
  control->SetVersionRevision(QStringLiteral("-2"));
  EXPECT_EQ(control->VersionMajor(), QStringLiteral("7"));
  EXPECT_EQ(control->VersionMinor(), QStringLiteral("0"));
  EXPECT_EQ(control->VersionRevision(), QStringLiteral("-2"));
  ASSERT_EQ(changes.size(), 3);
  EXPECT_EQ(changes.at(0).at(0).toString(), QStringLiteral("VersionMajor"));
}

}  // namespace
}  // namespace vantrel::autoupdate
