#pragma once

#include <QFont>
#include <QString>
#include <memory>

class QFontDialog;
class QWidget;

namespace vantrel {

// A font as the settings and the font chooser describe it.
struct FontChoice {
  QString Name;
  double Size = 9;  // points; fractions such as 10.5 are kept
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;
  int Weight = QFont::Normal;  // 100 thin .. 400 normal .. 700 bold .. 900 black
  // Qt fonts are Unicode, so the chooser keeps the character set as it was given.
  int Charset = 0;
};

QFont ToFont(const FontChoice& choice);
// The font's face, size and styles, with the Western character set.
FontChoice FontChoiceOf(const QFont& font);

// The chooser, owned by owner and starting at the font, offering face, style and size; the
// caller runs it.
std::unique_ptr<QFontDialog> MakeFontDialog(QWidget* owner, const FontChoice& choice);
// Takes the face, size and styles of the font the user confirmed; the character set stays.
void AdoptChosenFont(FontChoice& choice, const QFont& chosen);

// Lets the user choose a font, modally over owner. True when the user confirmed; choice then
// holds the new font. Otherwise choice is left as it was.
bool ChooseFontDialog(QWidget* owner, FontChoice& choice);

}  // namespace vantrel
