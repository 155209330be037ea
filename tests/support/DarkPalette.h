#pragma once

#include <QColor>
#include <QPalette>

namespace vantrel::testing {

// A dark desktop theme's palette: light text on dark grey, the links a light blue.
inline QPalette DarkPalette() {
  QPalette dark(QColor(45, 45, 48), QColor(30, 30, 30));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  dark.setColor(QPalette::Link, QColor(120, 170, 255));
  return dark;
}

}  // namespace vantrel::testing
