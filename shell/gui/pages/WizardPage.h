#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class QLineEdit;
class QRadioButton;

namespace vantrel {

// A page of the wizard. The wizard gives a page its data through the page's own setters, then
// enters it; before Next leaves it, the page checks what was typed on it.
class WizardPage : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // The page is shown: puts the focus where the user goes on typing.
  virtual void Enter() {}
  // What keeps Next from leaving the page, as the message for the user; none when the page's
  // own entries are complete. Checks that need the puzzle are the wizard's.
  virtual std::optional<QString> Validate() const { return std::nullopt; }

 signals:
  // The user finished the page from the keyboard or with a double click, as Next would.
  void NextRequested();

 protected:
  // Enter in box finishes the page.
  void GoNextOnEnter(QLineEdit* box);
  // A double click on option chooses it and finishes the page.
  void GoNextOnDoubleClick(QRadioButton* option);

  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vantrel
