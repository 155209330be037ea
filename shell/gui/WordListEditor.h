#pragma once

#include <QObject>

namespace vantrel {

struct PuzzleSession;
struct Settings;
class Prompter;
class PuzzleFileCommands;
class WordListPage;

// The word-list page at work: adding, editing and removing words, clearing the list, and the
// Tools menu. Every change to the list made here marks it as changed.
class WordListEditor : public QObject {
 public:
  WordListEditor(WordListPage& page, PuzzleSession& session, const Settings& settings,
                 Prompter& prompter, PuzzleFileCommands& files);

  // Shows the list as it now is, with the count, and empties the boxes for a new word.
  void FillWordList();
  void UpdateWordCountLabel();

  // AddWordButton, and Enter in the clue box.
  void AddWord();
  // A double-click on a word, or Enter in the list: the word goes back into the boxes and out
  // of the list until it is added again.
  void EditSelectedWord();
  // ClearFieldsButton: with both boxes empty it deletes the chosen word; otherwise it discards
  // what was typed.
  void ClearFields();
  // ClearWordListItem, after asking.
  void ClearWordList();
  // OpenWordListItem: adds the words of another list.
  void OpenWordList();
  // A press on WordListToolsButton pops the menu up under it, with the commands that need words
  // only when there are some.
  void PopUpToolsMenu();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Inform(const QString& message);

  WordListPage& page_;
  PuzzleSession& session_;
  const Settings& settings_;
  Prompter& prompter_;
  PuzzleFileCommands& files_;
};

}  // namespace vantrel
