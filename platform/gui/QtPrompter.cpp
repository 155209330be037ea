/*
 * Shows prompts as modal QMessageBoxes, mapping between the prompt enums and Qt's icons and
 * buttons. Ask builds a box with MakeBox, runs it, and turns the button that closed it back into a
 * PromptAnswer through AnswerForButton. The owner window and the caption are stored state, read
 * each time a box is made, so SetOwner and SetTitle affect only later boxes.
 */
#include "platform/gui/QtPrompter.h"

namespace vantrel {

namespace {

QMessageBox::Icon BoxIcon(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Information:
      return QMessageBox::Information;
    case PromptIcon::Warning:
      return QMessageBox::Warning;
    case PromptIcon::Question:
      return QMessageBox::Question;
  }
  // Reached only for a value outside the enumerators, which then shows no icon.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(PromptButtons buttons) {
  switch (buttons) {
    case PromptButtons::Ok:
      return QMessageBox::Ok;
    case PromptButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  // A button set outside the enumerators falls back to a single Ok.
  return QMessageBox::Ok;
}

QMessageBox::StandardButton ButtonForAnswer(PromptAnswer answer) {
  switch (answer) {
    case PromptAnswer::Ok:
      return QMessageBox::Ok;
    case PromptAnswer::Cancel:
      return QMessageBox::Cancel;
    case PromptAnswer::Yes:
      return QMessageBox::Yes;
    case PromptAnswer::No:
      return QMessageBox::No;
  }
  // NoButton is never among a box's buttons, so MakeBox skips an unknown default.
  return QMessageBox::NoButton;
}

}  // namespace

PromptAnswer AnswerForButton(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok:
      return PromptAnswer::Ok;
    case QMessageBox::Yes:
      return PromptAnswer::Yes;
    case QMessageBox::No:
      return PromptAnswer::No;
    // NoButton, Cancel and every standard button not listed above read as Cancel.
    default:
      return PromptAnswer::Cancel;
  }
}

QtPrompter::QtPrompter(QWidget* owner, const QString& title) : owner_(owner), title_(title) {}

std::unique_ptr<QMessageBox> QtPrompter::MakeBox(const QString& text, PromptIcon icon,
                                                 PromptButtons buttons,
                                                 PromptAnswer defaultAnswer) const {
  auto box = std::make_unique<QMessageBox>(BoxIcon(icon), title_, text, BoxButtons(buttons),
                                           owner_.data());
  // Messages quote file names and typed words, which must never be read as markup.
  box->setTextFormat(Qt::PlainText);
  // A default the buttons do not offer leaves the platform's choice.
  const QMessageBox::StandardButton defaultButton = ButtonForAnswer(defaultAnswer);
  // For example, a Yes default on an OkCancel box finds no Yes button, so setDefaultButton is not
  // called.
  if (box->button(defaultButton) != nullptr) box->setDefaultButton(defaultButton);
  return box;
}

PromptAnswer QtPrompter::Ask(const QString& text, PromptIcon icon, PromptButtons buttons,
                             PromptAnswer defaultAnswer) {
  std::unique_ptr<QMessageBox> box = MakeBox(text, icon, buttons, defaultAnswer);
  box->exec();
  // clickedButton is the button that closed the box, and standardButton turns it into the
  // StandardButton value that AnswerForButton maps.
  return AnswerForButton(box->standardButton(box->clickedButton()));
}

}  // namespace vantrel
