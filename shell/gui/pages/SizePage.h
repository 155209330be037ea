#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace vantrel {

// Page 5: the largest width and height the puzzle may take.
class SizePage : public QWidget {
 public:
  explicit SizePage(QWidget* parent);

  QLabel* MinimumSizeLabel;
  QLineEdit* WidthBox;
  QLineEdit* HeightBox;
};

}  // namespace vantrel
