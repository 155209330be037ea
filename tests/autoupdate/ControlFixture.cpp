/*
 * Builds a fake installer service and a fixture that connects an update control to a local server,
 * a trusted signing key and a shell helper. FakeInstaller::OpenDatabase reads a package's first
 * line. When that line starts with PACKAGE, it returns a FakeDatabase, whose one known query gives
 * a FakeView over fixed property rows that include the upgrade code taken from the line. Every
 * opened path and every upgrade code asked about is appended to the fixture's Record, so tests can
 * check what the control did. The helper script writes how it was started, and a copy of its
 * hand-off file, into received_; HandOffReceived and HelperStartedAs read them back.
 */
#include "ControlFixture.h"

namespace vantrel::testing {

namespace {

// Answers only the property query; the upgrade code it was built with decides whether an
// UpgradeCode row appears.
class FakeDatabase : public InstallerDatabase {
 public:
  explicit FakeDatabase(QString upgradeCode) : upgradeCode_(std::move(upgradeCode)) {}

  std::unique_ptr<InstallerView> OpenView(const QString& query) override;

 private:
  QString upgradeCode_;
};

// Hands out the rows in order, one per Fetch, then nullopt from then on; Execute and Close do
// nothing.
class FakeView : public InstallerView {
 public:
  explicit FakeView(std::vector<QStringList> rows) : rows_(std::move(rows)) {}
  bool Execute() override { return true; }
  std::optional<QStringList> Fetch() override {
    if (next_ >= rows_.size()) return std::nullopt;
    return rows_[next_++];
  }
  void Close() override {}

 private:
  std::vector<QStringList> rows_;
  std::size_t next_ = 0;
};

std::unique_ptr<InstallerView> FakeDatabase::OpenView(const QString& query) {
  // Any other query text, even one that differs only in spacing or quoting, gives no view.
  if (query != QStringLiteral("SELECT `Property`,`Value` FROM Property")) return nullptr;
  std::vector<QStringList> rows{{"ProductName", "Toy"}, {"ProductVersion", "1.1.0"}};
  // An empty code leaves the UpgradeCode row out, so a package whose first line is just PACKAGE
  // reads as having no upgrade code; when present, the row sits between ProductVersion and
  // Manufacturer.
  if (!upgradeCode_.isEmpty()) rows.push_back({"UpgradeCode", upgradeCode_});
  rows.push_back({"Manufacturer", "Morvane"});
  return std::make_unique<FakeView>(rows);
}

}  // namespace

std::unique_ptr<InstallerDatabase> FakeInstaller::OpenDatabase(const QString& packagePath) {
  // The path is recorded before the check, so a package that fails to open still appears in
  // OpenedPackages.
  record_.OpenedPackages.append(packagePath);
  // Only the bytes before the first newline count; an empty file gives an empty first line, which
  // fails the prefix test.
  const QByteArray firstLine = ReadAll(packagePath).split('\n').value(0);
  if (!firstLine.startsWith("PACKAGE")) return nullptr;
  // The upgrade code is everything after the seven bytes of PACKAGE: for FakePackage("{U}") the
  // first line is PACKAGE{U} and the code is {U}.
  return std::make_unique<FakeDatabase>(QString::fromLatin1(firstLine.mid(7)));
}

QByteArray FakePackage(const QString& upgradeCode) {
  // The text after the newline only makes the package longer than its first line.
  return "PACKAGE" + upgradeCode.toLatin1() + "\nfiles of the toy product\n";
}

// The fixture's public key is made trusted at construction, before any test makes a control.
ControlFixture::ControlFixture() { TrustKeys({key_.PublicKey()}); }

void ControlFixture::PublishCatalogue(const QString& version, const QString& packageName) {
  // Lines end in CRLF, and another product's line comes first, so the control finds the Toy line
  // only by its name.
  server_.Put(QStringLiteral("updates.aul"),
              "Other=9.0.0=http://127.0.0.1:1/other.msi\r\nToy=" + version.toLatin1() + "=" +
                  server_.Url(packageName).toLatin1() + "\r\n");
}

void ControlFixture::PublishSignedPackage(const QString& name, const QByteArray& bytes,
                                          const QString& trustedComment) {
  server_.Put(name, bytes);
  // The signature is made over the file as stored in the server folder, so the package is put
  // before it is signed; a failed signature fails the test at this point.
  ASSERT_TRUE(key_.Sign(QDir(server_.Folder()).filePath(name), trustedComment));
}

std::unique_ptr<autoupdate::VantrelAutoUpdate> ControlFixture::MakeControl(const QString& version) {
  // $0 is the path the helper was started by and goes to started-as; its first argument, the
  // hand-off file, is copied to handoff.txt; both files land under received_.
  const QString helper = QStringLiteral(
                             "#!/bin/sh\necho \"$0\" > '%1/started-as'\n"
                             "cp \"$1\" '%1/handoff.txt'\n")
                             .arg(received_.path());
  // The installer factory reads installerMissing_ and relatedProducts_ when it is called, not when
  // the control is made, and every FakeInstaller it makes writes into installer_ as its Record.
  autoupdate::UpdateServices services{[this]() -> std::unique_ptr<InstallerService> {
                                        if (installerMissing_) return nullptr;
                                        return std::make_unique<FakeInstaller>(installer_,
                                                                               relatedProducts_);
                                      },
                                      [helper] { return helper.toUtf8(); }, prompter_};
  auto control = std::make_unique<autoupdate::VantrelAutoUpdate>(services);
  control->SetAppName(QStringLiteral("Toy"));
  control->SetAppPath(QStringLiteral("/opt/toy"));
  control->SetAppEXE(QStringLiteral("toy"));
  // A version of 1.9.7 splits into major 1, minor 9 and revision 7; a missing part becomes an
  // empty string through value().
  const QStringList parts = version.split(QLatin1Char('.'));
  control->SetVersionMajor(parts.value(0));
  control->SetVersionMinor(parts.value(1));
  control->SetVersionRevision(parts.value(2));
  control->SetURL(server_.Url(QStringLiteral("updates.aul")));
  return control;
}

QStringList ControlFixture::UpdateFolders() const { return temporary_.UpdateFolders(); }

QStringList ControlFixture::HandOffReceived() const {
  const QString text =
      QString::fromUtf8(ReadAll(QDir(received_.path()).filePath(QStringLiteral("handoff.txt"))));
  // An empty read is taken to mean the helper has not run yet.
  if (text.isEmpty()) return {};
  QStringList lines = text.split(QStringLiteral("\r\n"));
  // A trailing CRLF leaves one empty last element, which is dropped: "a\r\nb\r\n" gives {a, b}.
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QString ControlFixture::HelperStartedAs() const {
  // trimmed drops the newline that echo adds.
  return QString::fromUtf8(ReadAll(QDir(received_.path()).filePath(QStringLiteral("started-as"))))
      .trimmed();
}

}  // namespace vantrel::testing
