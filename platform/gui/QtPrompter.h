#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <memory>

#include "platform/Prompter.h"

namespace vantrel {

// The answer a message box's button stands for. A box closed without a button press reports
// its escape button, so only the four buttons we offer come back; anything else reads as Cancel.
PromptAnswer AnswerForButton(QMessageBox::StandardButton button);

// Messages as modal QMessageBoxes on the owner window, captioned with the application title.
class QtPrompter : public Prompter {
 public:
  QtPrompter(QWidget* owner, const QString& title);

  // The caption changes when a branding file retitles the program.
  void SetTitle(const QString& title) { title_ = title; }
  // The program's first question comes before its main window exists; once the window is there,
  // the boxes belong to it and open centred on it.
  void SetOwner(QWidget* owner) { owner_ = owner; }

  PromptAnswer Ask(const QString& text, PromptIcon icon, PromptButtons buttons,
                   PromptAnswer defaultAnswer) override;

  // The box Ask shows, ready to run.
  std::unique_ptr<QMessageBox> MakeBox(const QString& text, PromptIcon icon, PromptButtons buttons,
                                       PromptAnswer defaultAnswer) const;

 private:
  QPointer<QWidget> owner_;
  QString title_;
};

}  // namespace vantrel
