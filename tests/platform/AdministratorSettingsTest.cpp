/*
 * Checks how VantrelRegistry layers machine settings when no test folder is set: machine keys are
 * read from system.reg files in the XDG system configuration folders and in the user's
 * configuration folder. The fixture points the environment at a temporary tree through
 * ScopedVariable members and writes REGEDIT4 files into it. The tests then check which file's
 * value wins on reads, that writes go only to the user's file, and that AdministratorValue ignores
 * the user's own copy of a machine key. The last test shows that a TemporaryRegistry's system file
 * takes the place of the administrators' files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

#include "platform/VantrelRegistry.h"
#include "tests/platform/TemporaryRegistry.h"
#include "tests/support/ScopedVariable.h"

namespace vantrel {
namespace {

// Machine key whose section header the fixture's files use; lookups under it reach every layered
// system.reg file.
const QString kProgramKey =
    QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Morvane\\VantrelCrossword");
const QString kUpdateKey =
    QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Morvane\\VantrelUpdateOCX");

// A machine as it is installed: no test folder for the settings, the user's configuration
// folder, and three system configuration folders, of which the first has no settings file of
// ours and the other two have one each.
class AdministeredMachine : public ::testing::Test {
 protected:
  QString Folder(const QString& name) const { return root_.filePath(name); }
  // Each configuration folder keeps its settings in the program's subfolder; for "admin" this
  // gives <root>/admin/<subfolder>/system.reg.
  QString SettingsFile(const QString& folder) const {
    return Folder(folder) + QStringLiteral("/VantrelCrossword/system.reg");
  }
  QString AdministratorFile() const { return SettingsFile(QStringLiteral("admin")); }
  QString LaterAdministratorFile() const { return SettingsFile(QStringLiteral("later")); }
  // The machine-key file in the user's own configuration folder (XDG_CONFIG_HOME). It is distinct
  // from user.reg, which holds HKEY_CURRENT_USER (see the end of the first test).
  QString UsersMachineFile() const { return SettingsFile(QStringLiteral("home")); }

  // The parent folders are created first because nothing exists yet under the fresh temporary
  // root. Callers pass keys that begin with a section line; the REGEDIT4 header and a blank line
  // are put in front with CR LF endings. ASSERT_TRUE inside this void helper returns from the
  // helper only, not from the test.
  static void WriteSettings(const QString& path, const QByteArray& keys) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    testing::TemporaryRegistry::Overwrite(path, "REGEDIT4\r\n\r\n" + keys);
  }

  // Uses a separate VantrelRegistry, so the check does not go through the instance that made the
  // writes.
  static QString ValueOf(const QString& key, const QString& name) {
    VantrelRegistry registry;
    registry.SetRootPath(key);
    return registry.Value(name);
  }

  // Declared first so that it is constructed before the ScopedVariable members, whose initializers
  // call Folder().
  QTemporaryDir root_;
  // Leaves the registry no test folder, so it looks in the XDG folders set below.
  testing::ScopedVariable noTestFolder_{"VANTREL_REGISTRY_DIR", std::nullopt};
  testing::ScopedVariable userFolder_{"XDG_CONFIG_HOME", QFile::encodeName(Folder("home"))};
  // Colon-separated list in order of precedence, as in the XDG convention: "none" holds no file,
  // then "admin" and "later". The test expects admin's Update URL to beat later's.
  testing::ScopedVariable systemFolders_{
      "XDG_CONFIG_DIRS",
      QFile::encodeName(Folder("none") + u':' + Folder("admin") + u':' + Folder("later"))};
};

TEST_F(AdministeredMachine, TheAdministratorsValuesWinAndTheUsersOwnKeepWorking) {
  WriteSettings(AdministratorFile(),
                "[HKEY_LOCAL_MACHINE\\Software\\Morvane\\VantrelCrossword]\r\n"
                "\"Update URL\"=\"http://updates.school.example/\"\r\n"
                "\"Customization\"=\"/etc/school-brand.txt\"\r\n");
  WriteSettings(LaterAdministratorFile(),
                "[HKEY_LOCAL_MACHINE\\Software\\Morvane\\VantrelCrossword]\r\n"
                "\"Update URL\"=\"http://later.example/\"\r\n");
  // "update url" is in lower case here. The value count of 3 below shows that it merges with the
  // administrator's "Update URL", so names compare without regard to case.
  WriteSettings(UsersMachineFile(),
                "[HKEY_LOCAL_MACHINE\\Software\\Morvane\\VantrelCrossword]\r\n"
                "\"update url\"=\"http://user.example/\"\r\n"
                "\"Registered\"=dword:00000001\r\n");
  const QByteArray administratorsBefore = testing::TemporaryRegistry::Contents(AdministratorFile());

  VantrelRegistry registry;
  registry.SetRootPath(kProgramKey);
  EXPECT_EQ(registry.Value(QStringLiteral("Update URL")),
            QStringLiteral("http://updates.school.example/"));
  EXPECT_EQ(registry.Value(QStringLiteral("Customization")),
            QStringLiteral("/etc/school-brand.txt"));
  EXPECT_EQ(registry.ValueLong(QStringLiteral("Registered")), 1);
  std::vector<RegistryValueText> values;
  registry.GetAllValues(values);
  // Three values, not four. The user's file order comes first (update url, Registered) with the
  // administrator's data taking over, and then names that only the administrator sets
  // (Customization).
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[0].Data, QStringLiteral("http://updates.school.example/"));
  EXPECT_EQ(values[1].Name, QStringLiteral("Registered"));
  EXPECT_EQ(values[2].Name, QStringLiteral("Customization"));

  // Writes go to the user's own file; the administrator's value still wins there.
  registry.SetValue(QStringLiteral("Update URL"), QStringLiteral("http://changed.example/"));
  registry.SetValueLong(QStringLiteral("Registered"), 2);
  // Deleting affects only the user's file, so the administrator's Customization stays visible
  // below.
  registry.DeleteValue(QStringLiteral("Customization"));
  EXPECT_EQ(ValueOf(kProgramKey, QStringLiteral("Update URL")),
            QStringLiteral("http://updates.school.example/"));
  EXPECT_EQ(ValueOf(kProgramKey, QStringLiteral("Customization")),
            QStringLiteral("/etc/school-brand.txt"));
  // No administrator sets Registered, so the user's write is what is read back.
  EXPECT_EQ(registry.ValueLong(QStringLiteral("Registered")), 2);
  EXPECT_TRUE(
      testing::TemporaryRegistry::Contents(UsersMachineFile()).contains("http://changed.example/"));
  // Byte-for-byte equal to the copy taken before any write.
  EXPECT_EQ(testing::TemporaryRegistry::Contents(AdministratorFile()), administratorsBefore);

  // The user's own settings are not the machine's.
  VantrelRegistry user;
  // HKEY_CURRENT_USER is a separate store, so the machine's Update URL does not show through here.
  user.SetRootPath(QStringLiteral("HKEY_CURRENT_USER\\Software\\Morvane\\VantrelCrossword"));
  EXPECT_EQ(user.Value(QStringLiteral("Update URL")), QString());
  user.SetValueLong(QStringLiteral("Timeout"), 15);
  // The first write under the user key creates user.reg beside the machine-key file in the home
  // folder.
  EXPECT_TRUE(QFileInfo::exists(Folder("home") + QStringLiteral("/VantrelCrossword/user.reg")));
}

TEST_F(AdministeredMachine, TrustedKeysAreReadOnlyFromTheAdministratorsFile) {
  // The value sits only in the user's own machine-key file.
  WriteSettings(UsersMachineFile(),
                "[HKEY_LOCAL_MACHINE\\Software\\Morvane\\VantrelUpdateOCX]\r\n"
                "\"Trusted keys\"=\"RWplanted\"\r\n");
  VantrelRegistry registry;
  registry.SetRootPath(kUpdateKey);
  EXPECT_EQ(registry.AdministratorValue(QStringLiteral("Trusted keys")), QString());

  WriteSettings(AdministratorFile(),
                "[HKEY_LOCAL_MACHINE\\Software\\Morvane\\VantrelUpdateOCX]\r\n"
                "\"Trusted keys\"=\"RWschool\"\r\n");
  // The root path is set again before the second lookup, rather than relying on the earlier
  // setting to see the file written since.
  registry.SetRootPath(kUpdateKey);
  EXPECT_EQ(registry.AdministratorValue(QStringLiteral("Trusted keys")),
            QStringLiteral("RWschool"));
}

TEST(AdministratorSettingsInATestFolder, TheTestFoldersSystemFileStandsForTheAdministrators) {
  // Provides a test folder, so its system file stands in for every administrators' file.
  testing::TemporaryRegistry store;
  VantrelRegistry registry;
  registry.SetRootPath(kUpdateKey);
  registry.SetValue(QStringLiteral("Trusted keys"), QStringLiteral("RWtest"));
  EXPECT_TRUE(store.Contents(store.SystemFile()).contains("RWtest"));
  EXPECT_EQ(registry.AdministratorValue(QStringLiteral("Trusted keys")), QStringLiteral("RWtest"));

  VantrelRegistry user;
  user.SetRootPath(QStringLiteral("HKEY_CURRENT_USER\\Software\\Morvane\\VantrelUpdateOCX"));
  user.SetValue(QStringLiteral("Trusted keys"), QStringLiteral("RWuser"));
  // Under HKEY_CURRENT_USER, AdministratorValue stays empty even after a value of that name was
  // written.
  EXPECT_EQ(user.AdministratorValue(QStringLiteral("Trusted keys")), QString());
}

}  // namespace
}  // namespace vantrel
