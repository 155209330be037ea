#pragma once

#include <QWidget>

class QLabel;
class QRadioButton;

namespace vantrel {

// Page 0: start a new puzzle or open a saved one.
class WelcomePage : public QWidget {
 public:
  explicit WelcomePage(QWidget* parent);

  // Replaces the first two introduction texts, shown as written (never read as markup), and
  // makes room for them.
  void ShowWelcomeTexts(const QString& first, const QString& second);

  QLabel* WelcomeLabel1;
  QLabel* WelcomeLabel2;
  QLabel* WelcomeLabel3;
  QRadioButton* NewCrosswordOption;
  QRadioButton* OpenCrosswordOption;
};

}  // namespace vantrel
