#pragma once

#include "shell/gui/pages/WizardPage.h"

class QLabel;
class QLineEdit;

namespace vantrel {

// Page 5: the largest width and height the puzzle may take.
class SizePage : public WizardPage {
 public:
  explicit SizePage(QWidget* parent);

  // The smallest side the words allow, and the sizes to offer.
  void ShowSizes(int minimumSide, int width, int height);
  QString MinimumSizeText() const;
  QString WidthText() const;
  QString HeightText() const;
  void Enter() override;

  QLabel* MinimumSizeLabel;
  QLineEdit* WidthBox;
  QLineEdit* HeightBox;

 protected:
  // Enter in the width box moves on to the height; a box that takes the focus selects its text.
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vantrel
