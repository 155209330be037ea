#pragma once

#include <QRect>

namespace vantrel {

// The main window is designed in twips; on screen a logical pixel is 15 of them.
constexpr int Twips(int twips) { return (twips + 7) / 15; }

constexpr QRect TwipsRect(int x, int y, int width, int height) {
  return QRect(Twips(x), Twips(y), Twips(width), Twips(height));
}

}  // namespace vantrel
