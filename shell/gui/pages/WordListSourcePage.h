#pragma once

#include "shell/gui/pages/WizardPage.h"

class QRadioButton;

namespace vantrel {

// Page 1: make a new word list or open one.
class WordListSourcePage : public WizardPage {
 public:
  explicit WordListSourcePage(QWidget* parent);

  bool StartsNewWordList() const;
  bool OpensWordList() const;
  void ChooseOpenWordList();

  QRadioButton* NewWordListOption;
  QRadioButton* OpenWordListOption;
};

}  // namespace vantrel
