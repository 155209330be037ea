#pragma once

#include "shell/gui/pages/WizardPage.h"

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
class WordListPage : public WizardPage {
 public:
  explicit WordListPage(QWidget* parent);

  void Enter() override;
  // A word or clue typed but neither added nor cleared keeps the page.
  std::optional<QString> Validate() const override;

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
