#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace vantrel {

// Page 2: the word list with the boxes for a new word and its clue. WordListEditor gives the
// controls their behaviour.
class WordListPage : public QWidget {
 public:
  explicit WordListPage(QWidget* parent);

  QListWidget* WordListBox;  // sorted
  QLineEdit* NewWordBox;
  QPlainTextEdit* NewClueBox;
  QPushButton* AddWordButton;
  QPushButton* ClearFieldsButton;
  QPushButton* WordListToolsButton;
  QLabel* WordCountLabel;

  // Pops up under WordListToolsButton.
  QMenu* WordListToolsMenu;
  QAction* OpenWordListItem;
  QAction* SaveWordListItem;
  QAction* WordListToolsDiv;
  QAction* ClearWordListItem;
};

}  // namespace vantrel
