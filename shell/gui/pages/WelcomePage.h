#pragma once

#include <QWidget>

class QLabel;
class QRadioButton;

namespace vantrel {

// Page 0: start a new puzzle or open a saved one.
class WelcomePage : public QWidget {
 public:
  explicit WelcomePage(QWidget* parent);

  QLabel* WelcomeLabel1;
  QLabel* WelcomeLabel2;
  QLabel* WelcomeLabel3;
  QRadioButton* NewCrosswordOption;
  QRadioButton* OpenCrosswordOption;
};

}  // namespace vantrel
