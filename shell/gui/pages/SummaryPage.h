#pragma once

#include "shell/gui/pages/WizardPage.h"

class QLabel;

namespace vantrel {

// Page 6: what is about to be made, before the generator starts.
class SummaryPage : public WizardPage {
 public:
  explicit SummaryPage(QWidget* parent);

  void ShowSummary(const QString& summary);

  QLabel* SummaryLabel;
};

}  // namespace vantrel
