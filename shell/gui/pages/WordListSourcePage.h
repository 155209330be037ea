#pragma once

#include <QWidget>

class QRadioButton;

namespace vantrel {

// Page 1: make a new word list or open one.
class WordListSourcePage : public QWidget {
 public:
  explicit WordListSourcePage(QWidget* parent);

  QRadioButton* NewWordListOption;
  QRadioButton* OpenWordListOption;
};

}  // namespace vantrel
