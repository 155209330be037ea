#pragma once

#include <QRect>

class QPainter;

namespace vantrel {

// The navigation bar's picture, drawn as shapes so it stays sharp at any pixel density.

// The empty bar: it varies only from top to bottom, so it stretches to any width.
void PaintEmptyNavBar(QPainter& painter, const QRect& area);

// One button's artwork filling its region of the bar; button is a NavBar::Button.
void PaintNavBarButton(QPainter& painter, int button, const QRect& region);

}  // namespace vantrel
