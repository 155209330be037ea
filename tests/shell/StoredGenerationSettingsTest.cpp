/*
 * Checks that StoredGenerationSettings reads the Favor loose and Random primary options afresh for
 * each generation attempt. It must follow every change made between attempts: by the Options
 * dialog, by another copy rewriting the file, by moving the store folder, or by removing the file.
 * ChangingSettings owns the temporary store and makes each change, while one
 * StoredGenerationSettings object lasts across all steps, so whatever it keeps between reads must
 * notice each change. The steps run in order, and each one's expectations depend on the file the
 * earlier steps left.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <vector>

#include "platform/RegistryPaths.h"
#include "platform/VantrelRegistry.h"
#include "shell/SettingsKeys.h"
#include "shell/StoredGenerationSettings.h"
#include "tests/platform/TemporaryRegistry.h"
#include "tests/support/ScopedVariable.h"

namespace vantrel {
namespace {

using testing::TemporaryRegistry;

QByteArray SettingsText(const QByteArray& values) {
  // Builds a whole user settings file in registry export text: a header line, a blank line, the
  // settings key section, then the given value lines, all with CRLF endings.
  return "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Morvane\\VantrelCrossword]\r\n" + values;
}

// The settings as other copies of the program and the user leave them between two attempts.
class ChangingSettings {
 public:
  // Writes through VantrelRegistry, as the Options dialog does.
  void Store(const QString& name, qint32 number) {
    VantrelRegistry registry;
    registry.SetRootPath(SettingsKeyPath);
    registry.SetValueLong(name, number);
  }

  void Write(const QByteArray& values) {
    // Replaces the whole file without going through VantrelRegistry, as another copy of the
    // program would.
    TemporaryRegistry::Overwrite(UserFile(), SettingsText(values));
  }

  // As a file written that long ago, which the store no longer compares by content.
  void WriteDated(const QByteArray& values, int secondsAgo) {
    Write(values);
    QFile file(UserFile());
    // QFile::setFileTime needs the file to be open.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                                 QFileDevice::FileModificationTime));
  }

  void Remove() { ASSERT_TRUE(QFile::remove(UserFile())); }

  void MoveStoreElsewhere(const QByteArray& values) {
    // The variable is set before Write, so the new folder's file is what the next read finds.
    elsewhere_.emplace("VANTREL_REGISTRY_DIR", QFile::encodeName(otherFolder_.path()));
    Write(values);
  }

 private:
  static QString UserFile() { return RegistryFilePath(QStringLiteral("HKEY_CURRENT_USER")); }

  TemporaryRegistry store_;
  QTemporaryDir otherFolder_;
  // Members are destroyed in reverse order, so the variable is restored before either folder goes.
  std::optional<testing::ScopedVariable> elsewhere_;
};

struct Step {
  const char* Change;
  std::function<void(ChangingSettings&)> Apply;
  bool FavorLoose;
  bool RandomPrimary;
};

// The options are read before every attempt; each change below, made between two attempts, is
// seen at the next one. Some changes keep the file's length, so that only its time or its
// contents tell them apart.
TEST(StoredGenerationSettingsTest, EachAttemptSeesTheSettingsAsTheyAreNow) {
  // "Favor Loose" with a capital L turns off what the dialog stored as "Favor loose", so the
  // name's case does not matter. A text value "00000001" reads as off. After the move, Random
  // primary is absent and reads false; after the removal, both options read false.
  const std::vector<Step> steps = {
      {"nothing stored yet", [](ChangingSettings&) {}, false, false},
      {"the Options dialog turns on favouring loose crossings",
       [](ChangingSettings& s) { s.Store(QStringLiteral("Favor loose"), 1); }, true, false},
      {"nothing changed", [](ChangingSettings&) {}, true, false},
      {"another copy rewrites the file within the same second",
       [](ChangingSettings& s) {
         s.Write("\"Favor Loose\"=dword:00000000\r\n\"Random primary\"=dword:00000001\r\n");
       },
       false, true},
      {"the same again, but written a minute ago",
       [](ChangingSettings& s) {
         s.WriteDated("\"Favor Loose\"=dword:00000000\r\n\"Random primary\"=dword:00000001\r\n",
                      60);
       },
       false, true},
      {"a change of the same length, dated half a minute ago",
       [](ChangingSettings& s) {
         // Only one digit differs, so the length stays the same and only the time and contents
         // show the change.
         s.WriteDated("\"Favor Loose\"=dword:00000001\r\n\"Random primary\"=dword:00000001\r\n",
                      30);
       },
       true, true},
      {"a value of the other kind",
       [](ChangingSettings& s) {
         s.WriteDated("\"Favor Loose\"=\"00000001\"\r\n\"Random primary\"=dword:00000001\r\n", 20);
       },
       false, true},
      {"the store moved to another folder",
       [](ChangingSettings& s) { s.MoveStoreElsewhere("\"Favor Loose\"=dword:00000001\r\n"); },
       true, false},
      {"the settings file removed", [](ChangingSettings& s) { s.Remove(); }, false, false},
  };
  ChangingSettings settings;
  StoredGenerationSettings stored;
  for (const Step& step : steps) {
    step.Apply(settings);
    const AttemptOptions options = stored.ReadAttemptOptions();
    EXPECT_EQ(options.FavorLoose, step.FavorLoose) << step.Change;
    EXPECT_EQ(options.RandomPrimary, step.RandomPrimary) << step.Change;
  }
}

}  // namespace
}  // namespace vantrel
