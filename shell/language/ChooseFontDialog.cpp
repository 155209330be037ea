#include "shell/language/ChooseFontDialog.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>

namespace vantrel {

QFont ToFont(const FontChoice& choice) {
  QFont font;
  font.setFamilies({choice.Name});
  font.setPointSizeF(choice.Size);
  font.setWeight(static_cast<QFont::Weight>(choice.Weight));
  font.setItalic(choice.Italic);
  font.setUnderline(choice.Underline);
  font.setStrikeOut(choice.Strikethrough);
  return font;
}

FontChoice FontChoiceOf(const QFont& font) {
  FontChoice choice;
  AdoptChosenFont(choice, font);
  return choice;
}

std::unique_ptr<QFontDialog> MakeFontDialog(QWidget* owner, const FontChoice& choice) {
  auto dialog = std::make_unique<QFontDialog>(owner);
  // Only the built-in chooser lets its effects be left out; a platform's own may offer them.
  dialog->setOption(QFontDialog::DontUseNativeDialog);
  dialog->setCurrentFont(ToFont(choice));
  // Underline and strike-out are no part of a puzzle font (the settings keep neither), so the
  // chooser offers face, style and size only. Its effect boxes are its only check boxes.
  for (QCheckBox* effect : dialog->findChildren<QCheckBox*>()) {
    QWidget* group = effect->parentWidget();
    (qobject_cast<QGroupBox*>(group) != nullptr ? group : effect)->hide();
  }
  return dialog;
}

void AdoptChosenFont(FontChoice& choice, const QFont& chosen) {
  choice.Bold = chosen.bold();
  choice.Italic = chosen.italic();
  choice.Weight = chosen.weight();
  choice.Underline = chosen.underline();
  choice.Strikethrough = chosen.strikeOut();
  choice.Size = chosen.pointSizeF();
  choice.Name = chosen.family();
}

bool ChooseFontDialog(QWidget* owner, FontChoice& choice) {
  const std::unique_ptr<QFontDialog> dialog = MakeFontDialog(owner, choice);
  if (dialog->exec() != QDialog::Accepted) return false;
  AdoptChosenFont(choice, dialog->selectedFont());
  return true;
}

}  // namespace vantrel
