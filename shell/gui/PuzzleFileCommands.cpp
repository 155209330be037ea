/*
 * Carries out the window's file commands on the shared PuzzleSession: reading a crossword or word
 * list into its puzzle, saving both under names the user picks, and merging another list in. Every
 * read and write uses the session's list code page. Each result's messages go to the Prompter, not
 * back to the caller. Saving records the chosen name in the session, which is held by reference
 * and must outlive this object.
 */
#include "shell/gui/PuzzleFileCommands.h"

#include "files/CrosswordFile.h"
#include "files/FileNames.h"
#include "files/WordListFile.h"
#include "platform/FileDialogs.h"
#include "shell/Settings.h"
#include "shell/gui/LoadProgress.h"
#include "shell/gui/PuzzleSession.h"

namespace vantrel {

namespace {

// The dialog texts are Latin-1 constants; callers treat an empty path as a cancel.
QString AskSavePath(FileDialogs& dialogs, const FileDialogText& text) {
  return dialogs.ShowSaveDialog(QString::fromLatin1(text.Filter), QString::fromLatin1(text.Title),
                                QString::fromLatin1(text.DefaultExtension));
}

}  // namespace

PuzzleFileCommands::PuzzleFileCommands(PuzzleSession& session, const Settings& settings,
                                       Prompter& prompter, FileDialogs& dialogs, QWidget& window)
    : session_(session),
      settings_(settings),
      prompter_(prompter),
      dialogs_(dialogs),
      window_(window) {}

CrosswordRead PuzzleFileCommands::ReadCrossword(const QString& path) {
  const CrosswordRead read =
      ReadCrosswordFile(path, session_.Puzzle, settings_.Pairs, session_.ListCodePage());
  ShowMessages(read.Result, prompter_);
  return read;
}

bool PuzzleFileCommands::ReadWordList(const QString& path, bool append) {
  CommandResult result;
  {
    // The block holds the LoadProgress to the read alone: it is destroyed before any message is
    // shown.
    LoadProgress progress(window_);
    result = ReadWordListFile(path, append, session_.Puzzle, settings_.Pairs,
                              session_.ListCodePage(), progress.Reporter());
  }
  ShowMessages(result, prompter_);
  return result.Succeeded();
}

void PuzzleFileCommands::SaveCrossword() {
  const QString chosen = AskSavePath(dialogs_, SaveCrosswordDialog);
  if (chosen.isEmpty()) return;
  // The name CrosswordSaveName returns is both stored and written to, and it stays stored even
  // when writing reports a failure.
  session_.CrosswordFileName = CrosswordSaveName(chosen);
  ShowMessages(
      WriteCrosswordFile(session_.CrosswordFileName, session_.Puzzle, session_.ListCodePage()),
      prompter_);
}

void PuzzleFileCommands::SaveWordList() {
  const QString path = AskWordListPath();
  if (!path.isEmpty()) WriteWordList(path);
}

QString PuzzleFileCommands::AskWordListPath() {
  const QString chosen = AskSavePath(dialogs_, SaveWordListDialog);
  return chosen.isEmpty() ? chosen : WordListSaveName(chosen);
}

void PuzzleFileCommands::WriteWordList(const QString& path) {
  // The name is recorded before the write, so it stays even when the write fails.
  session_.WordListFileName = path;
  ShowMessages(WriteWordListFile(path, session_.Puzzle.Words, session_.ListCodePage()), prompter_);
}

bool PuzzleFileCommands::MergeWordList() {
  const QString path = dialogs_.ShowOpenDialog(QString::fromLatin1(OpenWordListDialog.Filter),
                                               QString::fromLatin1(OpenWordListDialog.Title));
  if (path.isEmpty() || !ReadWordList(path, true)) return false;
  // A list that had no file takes the merged file's name; a list that had one loses its name, as
  // it now mixes two files.
  session_.WordListFileName = session_.WordListFileName.isEmpty() ? path : QString();
  return true;
}

}  // namespace vantrel
