#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>

#include "ScriptedDesktop.h"
#include "ScriptedPrompter.h"
#include "engine/Crossword.h"
#include "platform/CommandResult.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"
#include "shell/commands/CommandContext.h"
#include "shell/commands/ExportCommand.h"

namespace vantrel::testing {

// What a test of the final page's commands gives them: the puzzle and the settings, scripted
// fakes for everything the user sees, and a temporary folder holding the log (switched on), the
// files written and the "Template" folder.
class CommandFixture : public ::testing::Test {
 protected:
  explicit CommandFixture(Crossword puzzle) : Puzzle(std::move(puzzle)) {}

  void SetUp() override { Log.LogEnabled = true; }

  CommandContext Context() {
    return {Puzzle, Options, Prompts, Dialogs, Shell, Clipboard, Log, 1252, TemplateFolder()};
  }

  // Runs an export as its link does, and shows its messages as the window does.
  CommandResult Export(ExportKind kind, const ExportChoices& choices = {}) {
    CommandContext context = Context();
    return ShowMessages(RunExport(context, kind, choices), Prompts);
  }

  // Writes one file of an export to path, and shows its messages as the window does.
  CommandResult WriteOne(ExportKind kind, const QString& path, const ExportChoices& choices = {}) {
    CommandContext context = Context();
    return ShowMessages(WriteExport(context, kind, path, choices), Prompts);
  }

  static ExportChoices WithAnswers(bool withAnswers) {
    ExportChoices choices;
    choices.WithAnswers = withAnswers;
    return choices;
  }

  QString PathOf(const QString& name) const { return Folder.filePath(name); }
  QString TemplateFolder() const { return PathOf(QStringLiteral("Template")); }

  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  }

  // The plain lines of the log, without their indent.
  QStringList LogLines() const {
    const QString indent = QStringLiteral("<br><img src=_blank width=40 height=1>");
    QStringList lines;
    for (const QString& line :
         QString::fromLatin1(Read(Log.Path())).split(QStringLiteral("\r\n"))) {
      if (line.startsWith(indent)) lines << line.mid(indent.size());
    }
    return lines;
  }

  // Everything in the folder but the log and the template folder.
  QStringList WrittenFiles() const {
    QStringList entries =
        QDir(Folder.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    entries.removeAll(QStringLiteral("log.html"));
    entries.removeAll(QStringLiteral("Template"));
    return entries;
  }

  void AddTemplate(const QString& fileName, const QByteArray& bytes) {
    QDir(Folder.path()).mkpath(QStringLiteral("Template"));
    QFile file(TemplateFolder() + u'/' + fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // Reading /proc/self/mem from its start fails even for a privileged user.
  void AddUnreadableTemplate(const QString& fileName) {
    QDir(Folder.path()).mkpath(QStringLiteral("Template"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), TemplateFolder() + u'/' + fileName));
  }

  // Exactly times messages were shown, each this warning with an OK button.
  void ExpectOnlyWarnings(const QString& text, int times) const {
    ASSERT_EQ(Prompts.Calls.size(), static_cast<size_t>(times));
    for (const auto& call : Prompts.Calls) {
      EXPECT_EQ(call.Text, text);
      EXPECT_EQ(call.Icon, PromptIcon::Warning);
      EXPECT_EQ(call.Buttons, PromptButtons::Ok);
    }
  }

  QTemporaryDir Folder;
  Crossword Puzzle;
  Settings Options;
  ScriptedPrompter Prompts;
  ScriptedFileDialogs Dialogs;
  RecordingShellOpen Shell;
  FakeClipboard Clipboard;
  DebugLog Log{Folder.filePath(QStringLiteral("log.html"))};
};

}  // namespace vantrel::testing
