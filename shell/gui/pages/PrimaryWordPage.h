#pragma once

#include <QWidget>

class QListWidget;
class QRadioButton;

namespace vantrel {

// Page 3: the optional primary word, chosen from the word list.
class PrimaryWordPage : public QWidget {
 public:
  explicit PrimaryWordPage(QWidget* parent);

  // Sorted; each item's data is the index of its word in the list.
  QListWidget* PrimaryWordBox;
  QRadioButton* NoPrimaryOption;
  QRadioButton* ChoosePrimaryOption;
};

}  // namespace vantrel
