/*
 * Connects the word list page's controls to editing actions on the session's word list. It keeps
 * the list box and the word count label in step with that list. Adding, editing and removing words
 * set WordListChanged, and clearing the whole list resets it; the wizard reads this flag before
 * leaving the page or closing. The event filter maps Enter in each box and a left press on the
 * tools button to the same actions as the buttons. FillWordList rebuilds the page from the session
 * each time the wizard enters the word list step.
 */
#include "shell/gui/WordListEditor.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "engine/WordList.h"
#include "platform/Prompter.h"
#include "shell/Settings.h"
#include "shell/gui/KeyEvents.h"
#include "shell/gui/PuzzleFileCommands.h"
#include "shell/gui/PuzzleSession.h"
#include "shell/gui/pages/WordListPage.h"

namespace vantrel {

namespace {

// The clue box is one paragraph: line breaks pasted into it become two spaces each.
QString ClueFromBox(const QString& text) {
  QString clue = text;
  // Windows line ends are replaced first, so "a\r\nb" becomes "a  b" with two spaces rather than
  // four.
  clue.replace(QStringLiteral("\r\n"), QStringLiteral("  "));
  clue.replace(u'\n', QStringLiteral("  "));
  return clue.trimmed();
}

}  // namespace

WordListEditor::WordListEditor(WordListPage& page, PuzzleSession& session, const Settings& settings,
                               Prompter& prompter, PuzzleFileCommands& files)
    : page_(page), session_(session), settings_(settings), prompter_(prompter), files_(files) {
  connect(page_.AddWordButton, &QPushButton::clicked, this, &WordListEditor::AddWord);
  connect(page_.ClearFieldsButton, &QPushButton::clicked, this, &WordListEditor::ClearFields);
  connect(page_.WordListBox, &QListWidget::itemDoubleClicked, this,
          &WordListEditor::EditSelectedWord);
  connect(page_.OpenWordListItem, &QAction::triggered, this, &WordListEditor::OpenWordList);
  // Saving is left entirely to the file commands.
  connect(page_.SaveWordListItem, &QAction::triggered, this, [this] { files_.SaveWordList(); });
  connect(page_.ClearWordListItem, &QAction::triggered, this, &WordListEditor::ClearWordList);
  // The filter below watches these four widgets only.
  page_.NewWordBox->installEventFilter(this);
  page_.NewClueBox->installEventFilter(this);
  page_.WordListBox->installEventFilter(this);
  page_.WordListToolsButton->installEventFilter(this);
}

bool WordListEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == page_.NewWordBox) {
    // Enter in the word box moves on to the clue box instead of adding; returning true keeps the
    // key from the box.
    if (IsEnterKey(event)) {
      page_.NewClueBox->setFocus();
      return true;
    }
    if (event->type() == QEvent::FocusOut) {
      // The word is cleaned whenever focus leaves the box, so the box shows what AddWord will use.
      page_.NewWordBox->setText(CleanWord(page_.NewWordBox->text()));
    }
  } else if (watched == page_.NewClueBox && IsEnterKey(event)) {
    // Enter in the clue box adds the word; in the list box it takes the selected word out for
    // editing.
    AddWord();
    return true;
  } else if (watched == page_.WordListBox && IsEnterKey(event)) {
    EditSelectedWord();
    return true;
  } else if (watched == page_.WordListToolsButton && event->type() == QEvent::MouseButtonPress &&
             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // A left press opens the tools menu in place of the button's normal press handling.
    PopUpToolsMenu();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void WordListEditor::FillWordList() {
  page_.WordListBox->clear();
  UpdateWordCountLabel();
  const WordList& words = session_.Puzzle.Words;
  // Entries are numbered from 1 to WordCount, inclusive.
  for (int i = 1; i <= words.WordCount(); ++i) page_.WordListBox->addItem(words.Entry(i).Word);
  page_.NewWordBox->clear();
  page_.NewClueBox->clear();
}

void WordListEditor::UpdateWordCountLabel() {
  page_.WordCountLabel->setText(WordCountCaption(session_.Puzzle.Words.WordCount()));
}

void WordListEditor::AddWord() {
  WordList& words = session_.Puzzle.Words;
  const QString word = CleanWord(page_.NewWordBox->text());
  if (word.isEmpty()) {
    Inform(QStringLiteral("Type a word in the Word box.  Words can contain only letters."));
    return;
  }
  // Length is measured after the letter pairs are combined, so a word whose combined form has one
  // character is refused.
  if (settings_.Pairs.CombinePairs(word, false).size() == 1) {
    Inform(QStringLiteral("You cannot use one-letter words."));
    page_.NewWordBox->setFocus();
    return;
  }
  // IndexOf returns 0 for a word not in the list, so any other value means a duplicate.
  if (words.IndexOf(word) != 0) {
    Inform(
        QStringLiteral("This word is already in the list.  You cannot have the same word twice "
                       "in the word list."));
    page_.NewWordBox->selectAll();
    page_.NewWordBox->setFocus();
    return;
  }
  if (page_.NewClueBox->toPlainText().isEmpty()) {
    Inform(QStringLiteral("Type a clue for this word in the Clue box."));
    page_.NewClueBox->setFocus();
    return;
  }
  // The list box gets the word only when the list accepted it. The boxes are cleared and the list
  // is marked changed in either case.
  if (words.AddWordEntry(word, ClueFromBox(page_.NewClueBox->toPlainText()), settings_.Pairs)) {
    page_.WordListBox->addItem(word);
    UpdateWordCountLabel();
  }
  page_.NewWordBox->clear();
  page_.NewClueBox->clear();
  page_.NewWordBox->setFocus();
  words.WordListChanged = true;
}

void WordListEditor::EditSelectedWord() {
  WordList& words = session_.Puzzle.Words;
  const QList<QListWidgetItem*> selected = page_.WordListBox->selectedItems();
  if (selected.isEmpty() || words.WordCount() == 0) return;
  // Only the first selected item is used.
  QListWidgetItem* item = selected.front();
  const int index = words.IndexOf(item->text());
  // A list box entry that the word list does not contain is left alone.
  if (index == 0) return;
  page_.NewWordBox->setText(words.Entry(index).Word);
  page_.NewClueBox->setPlainText(words.Entry(index).Clue);
  // Editing is removal plus a later add: the word leaves the list now and returns only if AddWord
  // runs again.
  words.RemoveEntry(index);
  UpdateWordCountLabel();
  // Deleting the item also removes it from the list box.
  delete item;
  words.WordListChanged = true;
}

void WordListEditor::ClearFields() {
  const bool boxesEmpty =
      page_.NewWordBox->text().isEmpty() && page_.NewClueBox->toPlainText().isEmpty();
  // With both boxes empty and a word selected, the word is taken out into the boxes and then
  // cleared. The net effect is that the selected word is deleted.
  if (boxesEmpty && !page_.WordListBox->selectedItems().isEmpty()) EditSelectedWord();
  page_.NewWordBox->clear();
  page_.NewClueBox->clear();
  page_.NewWordBox->setFocus();
}

void WordListEditor::ClearWordList() {
  const PromptAnswer answer = prompter_.Ask(
      QStringLiteral("This will clear your entire word list.  If you do not want to do this, "
                     "click Cancel.  If you want to proceed and clear your word list, click OK."),
      PromptIcon::Question, PromptButtons::OkCancel, PromptAnswer::Cancel);
  if (answer != PromptAnswer::Ok) return;
  WordList& words = session_.Puzzle.Words;
  words.Clear();
  page_.WordListBox->clear();
  UpdateWordCountLabel();
  page_.NewWordBox->clear();
  page_.NewClueBox->clear();
  // An emptied list counts as unchanged, so the wizard does not ask about saving it.
  words.WordListChanged = false;
  page_.NewWordBox->setFocus();
}

void WordListEditor::OpenWordList() {
  // The list box is rebuilt only when the merge reports success.
  if (files_.MergeWordList()) FillWordList();
}

void WordListEditor::PopUpToolsMenu() {
  const bool hasWords = session_.Puzzle.Words.WordCount() > 0;
  // Save and Clear, with the divider between them, appear only when there is at least one word.
  page_.SaveWordListItem->setVisible(hasWords);
  page_.WordListToolsDiv->setVisible(hasWords);
  page_.ClearWordListItem->setVisible(hasWords);
  QPushButton* button = page_.WordListToolsButton;
  // The menu opens at the button's bottom-left corner, mapped to screen coordinates.
  page_.WordListToolsMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void WordListEditor::Inform(const QString& message) {
  prompter_.Tell(message, PromptIcon::Information);
}

}  // namespace vantrel
