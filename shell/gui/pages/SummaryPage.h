#pragma once

#include <QWidget>

class QLabel;

namespace vantrel {

// Page 6: what is about to be made, before the generator starts.
class SummaryPage : public QWidget {
 public:
  explicit SummaryPage(QWidget* parent);

  QLabel* SummaryLabel;
};

}  // namespace vantrel
