#pragma once

#include <QPalette>
#include <QString>
#include <vector>

class QWidget;

namespace vantrel::testing {

// A desktop's dark theme, as Qt takes it from GTK's Adwaita dark: light grey text on charcoal,
// a blue for links that is too dark to read there as it is.
QPalette DarkPalette();

// A text of a window that is hard to read, and how hard.
struct FaintText {
  QString Where;
  double Contrast;
};

// Every shown, enabled text of the window (labels, links, buttons, boxes, tab captions, help
// pages) whose pixels have less than the readable contrast against what lies behind them. A
// text's pixels are those that change when the text is taken away; the picture without it
// gives their background.
std::vector<FaintText> FaintTexts(QWidget& window);

}  // namespace vantrel::testing
