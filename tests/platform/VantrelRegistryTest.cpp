/*
 * Tests VantrelRegistry against a settings store that TemporaryRegistry redirects into a fresh
 * folder for each test. SetRootPath opens an object, and the first test shows that it also writes
 * the key into the user file. The tests cover defaults, kinds, name case, the exact REGEDIT4
 * bytes, damaged files and a folder where the file should be. They also check that saves replace
 * the file whole. The last group runs registry_writer processes to check that concurrent writers,
 * a live or dead lock holder and a file size limit lose no values and leave no stray files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <memory>
#include <vector>

#include "platform/VantrelRegistry.h"
#include "tests/platform/RegistryWriterProcess.h"
#include "tests/platform/TemporaryRegistry.h"
#include "tests/support/FullDisk.h"

namespace vantrel {
namespace {

using testing::ExpectFinishedCleanly;
using testing::StartWriter;

// The key lies under HKEY_CURRENT_USER, so the tests expect it in TemporaryRegistry's user file
// and not the system one.
const QString kTestKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Test");

class VantrelRegistryTest : public ::testing::Test {
 protected:
  // Each call gives a new object. Many tests open several so that a value can only reach the
  // second object through the file.
  std::unique_ptr<VantrelRegistry> Open(const QString& path = kTestKey) {
    auto registry = std::make_unique<VantrelRegistry>();
    registry->SetRootPath(path);
    return registry;
  }

  // As a fixture member, the store points the settings folder at an empty temporary folder before
  // each test body runs and drops it afterwards.
  testing::TemporaryRegistry store_;
};

// For a missing value, Value and ValueLong give empty text and 0, while GetValue and GetValueLong
// give the caller's default.
TEST_F(VantrelRegistryTest, OpeningCreatesTheKeyAndMissingValuesGiveTheirDefaults) {
  auto registry = Open();
  ASSERT_TRUE(registry->IsOpen());
  EXPECT_TRUE(store_.Contents(store_.UserFile()).contains("[HKEY_CURRENT_USER\\Software\\Test]"));
  EXPECT_EQ(registry->Value(QStringLiteral("Font")), QString());
  EXPECT_EQ(registry->GetValue(QStringLiteral("Font"), QStringLiteral("Arial")),
            QStringLiteral("Arial"));
  EXPECT_EQ(registry->ValueLong(QStringLiteral("Timeout")), 0);
  EXPECT_EQ(registry->GetValueLong(QStringLiteral("Print skeleton"), -1), -1);
}

// The key is found despite a trailing backslash, surrounding spaces, other case and doubled
// backslashes. RootPath drops only the spaces and a trailing backslash; doubled backslashes stay
// in it.
TEST_F(VantrelRegistryTest, PathsNameTheSameKeyWhateverTheirSpelling) {
  Open(kTestKey)->SetValue(QStringLiteral("Font"), QStringLiteral("Arial"));
  const std::pair<QString, QString> table[] = {
      {QStringLiteral("hkey_current_user\\Software\\Test\\"),
       QStringLiteral("hkey_current_user\\Software\\Test")},
      {QStringLiteral("  HKEY_CURRENT_USER\\SOFTWARE\\test  "),
       QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\test")},
      {QStringLiteral("Hkey_Current_User\\\\Software\\Test"),
       QStringLiteral("Hkey_Current_User\\\\Software\\Test")},
  };
  for (const auto& [path, rootPath] : table) {
    auto registry = Open(path);
    EXPECT_EQ(registry->RootPath(), rootPath);
    EXPECT_EQ(registry->Value(QStringLiteral("Font")), QStringLiteral("Arial")) << qPrintable(path);
  }
}

// An unknown root, no root, a root alone (with or without a backslash) and blank text all leave
// the object closed. A closed object ignores the caller's defaults and returns empty text or 0. It
// drops writes, leaves the lists given to GetAllValues and GetAllSubkeys untouched, and creates no
// file in the store folder.
TEST_F(VantrelRegistryTest, PathsWithoutAKnownRootLeaveTheObjectClosed) {
  const QString table[] = {
      QStringLiteral("HKEY_NOWHERE\\Software\\Test"),
      QStringLiteral("Software\\Test"),
      QStringLiteral("HKEY_CURRENT_USER"),
      QStringLiteral("HKEY_CURRENT_USER\\"),
      QStringLiteral("   "),
  };
  for (const QString& path : table) {
    auto registry = Open(path);
    EXPECT_FALSE(registry->IsOpen()) << qPrintable(path);
    EXPECT_EQ(registry->GetValue(QStringLiteral("Font"), QStringLiteral("Arial")), QString());
    EXPECT_EQ(registry->GetValueLong(QStringLiteral("Print skeleton"), -1), 0);
    EXPECT_EQ(registry->ValueLong(QStringLiteral("Timeout")), 0);

    registry->SetValue(QStringLiteral("Font"), QStringLiteral("Arial"));
    registry->SetValueLong(QStringLiteral("Timeout"), 15);
    std::vector<RegistryValueText> values = {{QStringLiteral("kept"), QStringLiteral("row")}};
    registry->GetAllValues(values);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].Name, QStringLiteral("kept"));
    QStringList subkeys = {QStringLiteral("kept")};
    registry->GetAllSubkeys(subkeys);
    EXPECT_EQ(subkeys, QStringList{QStringLiteral("kept")});
  }
  EXPECT_TRUE(QDir(store_.Folder()).entryList(QDir::Files).isEmpty());
}

// After Reset the object acts as closed, so the default 15 is ignored and 0 comes back.
TEST_F(VantrelRegistryTest, ResetClosesAndEmptiesTheRootPath) {
  auto registry = Open();
  registry->Reset();
  EXPECT_FALSE(registry->IsOpen());
  EXPECT_EQ(registry->RootPath(), QString());
  EXPECT_EQ(registry->GetValueLong(QStringLiteral("Timeout"), 15), 0);
}

// The second write, with different case, replaces the value, yet the listing keeps the name as
// first written.
TEST_F(VantrelRegistryTest, NamesIgnoreCaseAndKeepTheirFirstSpelling) {
  auto registry = Open();
  registry->SetValueLong(QStringLiteral("Favor loose"), 1);
  registry->SetValueLong(QStringLiteral("favor LOOSE"), 0);
  EXPECT_EQ(registry->GetValueLong(QStringLiteral("Favor Loose"), 7), 0);
  std::vector<RegistryValueText> values;
  registry->GetAllValues(values);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].Name, QStringLiteral("Favor loose"));
}

// A value is read only through the accessor of its own kind. Text "12" gives ValueLong 0 and
// GetValueLong the default 25; a number read as text behaves the same way. Writing a number over
// the text then replaces it.
TEST_F(VantrelRegistryTest, ValuesKeepTheirKind) {
  auto registry = Open();
  registry->SetValue(QStringLiteral("Box size"), QStringLiteral("12"));
  registry->SetValueLong(QStringLiteral("Font"), 3);
  EXPECT_EQ(registry->ValueLong(QStringLiteral("Box size")), 0);
  EXPECT_EQ(registry->GetValueLong(QStringLiteral("Box size"), 25), 25);
  EXPECT_EQ(registry->Value(QStringLiteral("Font")), QString());
  EXPECT_EQ(registry->GetValue(QStringLiteral("Font"), QStringLiteral("Arial")),
            QStringLiteral("Arial"));

  registry->SetValueLong(QStringLiteral("Box size"), 12);
  EXPECT_EQ(registry->ValueLong(QStringLiteral("Box size")), 12);
}

// An empty text is a stored value, so the default is not used. DeleteValue matches the name in any
// case, and after it the default returns.
TEST_F(VantrelRegistryTest, AnEmptyTextExistsUntilDeleted) {
  auto registry = Open();
  registry->SetValue(QStringLiteral("Down title"), QString());
  EXPECT_EQ(registry->GetValue(QStringLiteral("Down title"), QStringLiteral("Down")), QString());
  registry->DeleteValue(QStringLiteral("DOWN TITLE"));
  EXPECT_EQ(registry->GetValue(QStringLiteral("Down title"), QStringLiteral("Down")),
            QStringLiteral("Down"));
}

// The text is written by one object and read by another, so it passes through the file. Quotes,
// backslashes, Greek letters, CRLF, surrounding spaces and the tab must all survive.
TEST_F(VantrelRegistryTest, TextsComeBackAsWritten) {
  const QString text = QStringLiteral("  \"Ωμέγα\" C:\\path\\ = 100%\r\nsecond line\t");
  Open()->SetValue(QStringLiteral("Title"), text);
  EXPECT_EQ(Open()->Value(QStringLiteral("Title")), text);
}

// A key without values lists one row with empty name and data rather than none. Values come back
// in write order, and numbers as signed decimal text, so -1 reads "-1".
TEST_F(VantrelRegistryTest, AllValuesListNamesAndDataAsTextOrASingleEmptyRow) {
  auto registry = Open();
  std::vector<RegistryValueText> values;
  registry->GetAllValues(values);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].Name, QString());
  EXPECT_EQ(values[0].Data, QString());

  registry->SetValue(QStringLiteral("Font"), QStringLiteral("Arial"));
  registry->SetValueLong(QStringLiteral("Code page"), -1);
  registry->GetAllValues(values);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].Name, QStringLiteral("Font"));
  EXPECT_EQ(values[0].Data, QStringLiteral("Arial"));
  EXPECT_EQ(values[1].Name, QStringLiteral("Code page"));
  EXPECT_EQ(values[1].Data, QStringLiteral("-1"));
}

// Opening Child\Grandchild creates Child implicitly. Other gets a key even though nothing is
// written into it. DeleteKey matches in any case and removes everything below the key. "\" names
// no subkey and removes neither Other nor the open key. With no subkeys left, the list holds one
// empty string and the object stays open.
TEST_F(VantrelRegistryTest, SubkeysAreListedAndDeletedWithEverythingBelow) {
  Open(kTestKey + QStringLiteral("\\Child\\Grandchild"))->SetValueLong(QStringLiteral("N"), 1);
  Open(kTestKey + QStringLiteral("\\Other"));
  auto registry = Open();
  QStringList subkeys;
  registry->GetAllSubkeys(subkeys);
  EXPECT_EQ(subkeys, (QStringList{QStringLiteral("Child"), QStringLiteral("Other")}));

  registry->DeleteKey(QStringLiteral("CHILD"));
  registry->DeleteKey(QStringLiteral("\\"));
  registry->GetAllSubkeys(subkeys);
  EXPECT_EQ(subkeys, QStringList{QStringLiteral("Other")});
  EXPECT_FALSE(store_.Contents(store_.UserFile()).contains("Grandchild"));

  registry->DeleteKey(QStringLiteral("Other"));
  registry->GetAllSubkeys(subkeys);
  EXPECT_EQ(subkeys, QStringList{QString()});
  EXPECT_TRUE(registry->IsOpen());
}

// The root decides the file: HKEY_CURRENT_USER values go to user.reg and HKEY_LOCAL_MACHINE values
// to system.reg. The root's case does not matter when reading.
TEST_F(VantrelRegistryTest, TheUsersKeysAndTheMachinesKeysLiveInTheirOwnFiles) {
  Open(QStringLiteral("HKEY_CURRENT_USER\\Software\\Test"))
      ->SetValue(QStringLiteral("Customization"), QStringLiteral("user"));
  Open(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Test"))
      ->SetValue(QStringLiteral("Customization"), QStringLiteral("machine"));
  EXPECT_TRUE(store_.Contents(store_.UserFile()).contains("\"user\""));
  EXPECT_TRUE(store_.Contents(store_.SystemFile()).contains("\"machine\""));
  EXPECT_EQ(Open(QStringLiteral("hkey_local_machine\\Software\\Test"))
                ->Value(QStringLiteral("Customization")),
            QStringLiteral("machine"));
}

// The exact bytes are checked: a REGEDIT4 header and a blank line, CRLF endings, and quote and
// backslash escaped by a backslash. Ω appears as its two UTF-8 bytes. Numbers are eight lowercase
// hex digits (15 is 0000000f, -1 is ffffffff), values follow in write order, and a blank line
// follows the key.
TEST_F(VantrelRegistryTest, TheFileIsRegedit4TextInUtf8) {
  auto registry = Open(QStringLiteral("HKEY_CURRENT_USER\\Software\\Morvane\\VantrelCrossword"));
  registry->SetValue(QStringLiteral("Font"), QStringLiteral("Times \"New\" Ω\\"));
  registry->SetValueLong(QStringLiteral("Box size"), 15);
  registry->SetValueLong(QStringLiteral("Code page"), -1);
  EXPECT_EQ(store_.Contents(store_.UserFile()),
            QByteArray("REGEDIT4\r\n"
                       "\r\n"
                       "[HKEY_CURRENT_USER\\Software\\Morvane\\VantrelCrossword]\r\n"
                       "\"Font\"=\"Times \\\"New\\\" \xCE\xA9\\\\\"\r\n"
                       "\"Box size\"=dword:0000000f\r\n"
                       "\"Code page\"=dword:ffffffff\r\n"
                       "\r\n"));
}

// Timeout uses the short form 1e, which is 30. Font's quote is never closed, one line is binary
// noise and "zz" is not hex. Only those lines are lost: Across title still reads, and Font falls
// back to its default.
TEST_F(VantrelRegistryTest, ADamagedFileLosesOnlyItsUnreadableLines) {
  static const char kDamaged[] =
      "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Test]\n\"Timeout\"=dword:1e\n"
      "\"Font\"=\"Ari\n\x00\xFF\xFE garbage ]]][[\n\"Box size\"=dword:zz\n"
      "\"Across title\"=\"Horizontal\"\n";
  // The text holds a zero byte, so the length comes from sizeof minus the terminator; text read up
  // to the first zero would end early.
  store_.Overwrite(store_.UserFile(), QByteArray(kDamaged, sizeof kDamaged - 1));
  auto registry = Open();
  EXPECT_EQ(registry->ValueLong(QStringLiteral("Timeout")), 30);
  EXPECT_EQ(registry->Value(QStringLiteral("Across title")), QStringLiteral("Horizontal"));
  EXPECT_EQ(registry->GetValue(QStringLiteral("Font"), QStringLiteral("Arial")),
            QStringLiteral("Arial"));

  // Saving after the damaged read keeps the readable values, so Timeout is still 30 beside the new
  // Box size.
  registry->SetValueLong(QStringLiteral("Box size"), 40);
  auto reopened = Open();
  EXPECT_EQ(reopened->ValueLong(QStringLiteral("Box size")), 40);
  EXPECT_EQ(reopened->ValueLong(QStringLiteral("Timeout")), 30);
}

// A folder named user.reg stands where the file should be. The object stays closed, and a write
// leaves the folder as it was.
TEST_F(VantrelRegistryTest, ASettingsPathThatIsNotAFileLeavesTheObjectClosed) {
  ASSERT_TRUE(QDir(store_.Folder()).mkdir(QStringLiteral("user.reg")));
  auto registry = Open();
  EXPECT_FALSE(registry->IsOpen());
  registry->SetValueLong(QStringLiteral("Timeout"), 15);
  EXPECT_TRUE(QFileInfo(store_.UserFile()).isDir());
}

// Each object writes between the other's writes, and the later writes keep the earlier values
// instead of restoring an older copy of the key.
TEST_F(VantrelRegistryTest, TwoObjectsKeepEachOthersValues) {
  auto first = Open();
  auto second = Open();
  first->SetValueLong(QStringLiteral("Timeout"), 15);
  second->SetValue(QStringLiteral("Font"), QStringLiteral("Arial"));
  first->SetValueLong(QStringLiteral("Box size"), 30);
  EXPECT_EQ(first->Value(QStringLiteral("Font")), QStringLiteral("Arial"));
  EXPECT_EQ(second->ValueLong(QStringLiteral("Box size")), 30);
  EXPECT_EQ(second->ValueLong(QStringLiteral("Timeout")), 15);
}

// Reads follow the file on disk. A value another writer puts there (0x1e, which is 30) is seen.
// After the file is removed the default returns, and a write then creates the file anew.
TEST_F(VantrelRegistryTest, ReadsSeeChangesMadeOnDiskByOthers) {
  auto registry = Open();
  registry->SetValueLong(QStringLiteral("Timeout"), 15);
  EXPECT_EQ(registry->ValueLong(QStringLiteral("Timeout")), 15);

  store_.Overwrite(store_.UserFile(),
                   "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Test]\r\n"
                   "\"Timeout\"=dword:0000001e\r\n");
  EXPECT_EQ(registry->ValueLong(QStringLiteral("Timeout")), 30);

  ASSERT_TRUE(QFile::remove(store_.UserFile()));
  EXPECT_EQ(registry->GetValueLong(QStringLiteral("Timeout"), -5), -5);
  registry->SetValueLong(QStringLiteral("Box size"), 40);
  EXPECT_EQ(Open()->ValueLong(QStringLiteral("Box size")), 40);
}

// The file is opened before the second save and read after it, and the whole earlier content must
// still come back. Afterwards only user.reg may remain, hidden files included, so no temporary or
// lock file is left.
TEST_F(VantrelRegistryTest, SavingReplacesTheWholeFileAndLeavesNothingBehind) {
  auto registry = Open();
  registry->SetValue(QStringLiteral("Font"), QStringLiteral("Arial"));
  const QByteArray before = store_.Contents(store_.UserFile());
  QFile earlier(store_.UserFile());
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));

  registry->SetValue(QStringLiteral("Font"), QStringLiteral("Garamond"));
  // A reader that had the file open still reads the complete earlier file, not a mix.
  EXPECT_EQ(earlier.readAll(), before);
  EXPECT_EQ(QDir(store_.Folder()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("user.reg")});
}

// Each process writes ValuesEach values, one new registry object per value. The total must be
// exactly writers times values (160, then 320), and each W<w>-<i> must hold i. The user file is
// removed before each case so the cases do not add up.
TEST_F(VantrelRegistryTest, WriterProcessesRunningAtOnceLoseNoValues) {
  const struct {
    int Writers;
    int ValuesEach;
  } cases[] = {{4, 40}, {8, 40}};
  for (const auto& test : cases) {
    QFile::remove(store_.UserFile());
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < test.Writers; ++w) {
      writers.push_back(
          StartWriter({QStringLiteral("W%1-").arg(w), QString::number(test.ValuesEach)}));
    }
    for (auto& writer : writers) ExpectFinishedCleanly(*writer);
    std::vector<RegistryValueText> values;
    Open()->GetAllValues(values);
    EXPECT_EQ(values.size(), static_cast<size_t>(test.Writers * test.ValuesEach));
    auto registry = Open();
    for (int w = 0; w < test.Writers; ++w) {
      for (int i = 0; i < test.ValuesEach; ++i) {
        EXPECT_EQ(registry->GetValueLong(QStringLiteral("W%1-%2").arg(w).arg(i), -1), i);
      }
    }
  }
}

// Open creates the file and key first. The QLockFile on user.reg.lock stands for a live copy
// holding the settings lock, and the writer gets waits of 50, 50 and 500 milliseconds.
TEST_F(VantrelRegistryTest, AWriterWaitsForACopyThatHoldsTheLockLong) {
  Open();
  QLockFile lock(store_.UserFile() + QStringLiteral(".lock"));
  // With a timeout of 0, tryLock does not wait; it fails at once if the lock is already held.
  ASSERT_TRUE(lock.tryLock(0));
  // The writer notes that it still waits only after ten times the waits after which it would
  // take a lock as left behind: so it neither took this one over nor gave up.
  auto writer =
      StartWriter({QStringLiteral("--lock-waits"), QStringLiteral("50"), QStringLiteral("50"),
                   QStringLiteral("500"), QStringLiteral("Late"), QStringLiteral("1")});
  QString log;
  ASSERT_TRUE(testing::WaitForLog(*writer, QStringLiteral("Still waiting for"), log))
      << log.toStdString();
  // The writer is still running after its notice. Releasing the lock must then let it finish and
  // store Late0=0.
  EXPECT_EQ(writer->state(), QProcess::Running);
  lock.unlock();
  ExpectFinishedCleanly(*writer);
  EXPECT_EQ(Open()->GetValueLong(QStringLiteral("Late0"), -1), 0);
}

// In --die-holding-lock mode the writer exits without giving back the lock, so its lock file stays
// behind. An ordinary write afterwards must still go through and be readable by a new object.
TEST_F(VantrelRegistryTest, TheLockOfACopyThatDiedIsTakenOver) {
  Open();
  ExpectFinishedCleanly(*StartWriter({QStringLiteral("--die-holding-lock")}));
  ASSERT_TRUE(QFile::exists(store_.UserFile() + QStringLiteral(".lock")));

  Open()->SetValueLong(QStringLiteral("Welcomed"), 1);
  EXPECT_EQ(Open()->ValueLong(QStringLiteral("Welcomed")), 1);
}

TEST_F(VantrelRegistryTest, AWriteOnAFullDiskLeavesTheSettingsAsTheyWere) {
  auto registry = Open();
  for (int i = 0; i < 40; ++i) registry->SetValueLong(QStringLiteral("Setting %1").arg(i), i);
  const QByteArray before = store_.Contents(store_.UserFile());

  QProcess writer;
  // The writer is limited to half the file's size, which is too small for a full rewrite of the
  // file. Its default mode returns 1 only when the object cannot open, so it still ends with 0.
  // The settings must stay byte for byte the same, with no partial or extra file.
  testing::LimitFileSize(writer, before.size() / 2);
  writer.start(QStringLiteral(REGISTRY_WRITER), {QStringLiteral("New"), QStringLiteral("1")});
  ExpectFinishedCleanly(writer);
  EXPECT_EQ(store_.Contents(store_.UserFile()), before);
  EXPECT_EQ(QDir(store_.Folder()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("user.reg")});
}

// The file has 2000 keys of 10 values, each value being the key's index as unpadded hex. KEY1999
// and key1234 are looked up in a case other than written. Value 9 of Key1234 reads 1234, and
// Software lists all 2000 keys as direct subkeys.
TEST_F(VantrelRegistryTest, AFileOfManyKeysAndValuesKeepsEachAndFindsItInAnyCase) {
  QByteArray text = "REGEDIT4\r\n\r\n";
  for (int k = 0; k < 2000; ++k) {
    text += "[HKEY_CURRENT_USER\\Software\\Key" + QByteArray::number(k) + "]\r\n";
    for (int v = 0; v < 10; ++v) {
      text += "\"Value " + QByteArray::number(v) + "\"=dword:" + QByteArray::number(k, 16) + "\r\n";
    }
  }
  store_.Overwrite(store_.UserFile(), text);
  std::vector<RegistryValueText> values;
  Open(QStringLiteral("HKEY_CURRENT_USER\\Software\\KEY1999"))->GetAllValues(values);
  EXPECT_EQ(values.size(), 10u);
  EXPECT_EQ(Open(QStringLiteral("HKEY_CURRENT_USER\\Software\\key1234"))
                ->ValueLong(QStringLiteral("VALUE 9")),
            1234);
  QStringList subkeys;
  Open(QStringLiteral("HKEY_CURRENT_USER\\Software"))->GetAllSubkeys(subkeys);
  EXPECT_EQ(subkeys.size(), 2000);
}

}  // namespace
}  // namespace vantrel
