#pragma once

#include "shell/gui/pages/WizardPage.h"

class QLabel;
class QRadioButton;

namespace vantrel {

// Page 0: start a new puzzle or open a saved one.
class WelcomePage : public WizardPage {
 public:
  explicit WelcomePage(QWidget* parent);

  // Replaces the first two introduction texts, shown as written (never read as markup), and
  // makes room for them.
  void ShowWelcomeTexts(const QString& first, const QString& second);

  // Whether the user chose to open a saved crossword rather than start a new one.
  bool OpensCrossword() const;
  void ChooseOpenCrossword(bool open);

  QLabel* WelcomeLabel1;
  QLabel* WelcomeLabel2;
  QLabel* WelcomeLabel3;
  QRadioButton* NewCrosswordOption;
  QRadioButton* OpenCrosswordOption;
};

}  // namespace vantrel
