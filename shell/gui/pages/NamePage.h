#pragma once

#include <QWidget>

class QLineEdit;

namespace vantrel {

// Page 4: the puzzle's name, its author and the copyright note.
class NamePage : public QWidget {
 public:
  explicit NamePage(QWidget* parent);

  QLineEdit* CrosswordNameBox;
  QLineEdit* UserNameBox;
  QLineEdit* CopyrightBox;
};

}  // namespace vantrel
