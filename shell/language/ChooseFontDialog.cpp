#include "shell/language/ChooseFontDialog.h"

#include <QFontDialog>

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
  return std::make_unique<QFontDialog>(ToFont(choice), owner);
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
