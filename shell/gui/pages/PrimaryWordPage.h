#pragma once

#include "shell/gui/pages/WizardPage.h"

class QListWidget;
class QRadioButton;

namespace vantrel {

class WordList;

// Page 3: the optional primary word, chosen from the word list.
class PrimaryWordPage : public WizardPage {
 public:
  explicit PrimaryWordPage(QWidget* parent);

  // Lists the words to choose from.
  void ShowWords(const WordList& words);
  // A choice to have a primary word needs a word chosen.
  std::optional<QString> Validate() const override;
  // The index of the chosen word in the list, 0 for none.
  int ChosenWord() const;

  // Sorted; each item's data is the index of its word in the list.
  QListWidget* PrimaryWordBox;
  QRadioButton* NoPrimaryOption;
  QRadioButton* ChoosePrimaryOption;
};

}  // namespace vantrel
