#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

namespace vantrel {

// The About window's pictures, drawn in code so that they are sharp on any screen.

// The window's background: a blue band across the top with the product's name and a corner of a
// crossword grid, white below it. bandHeight is where the band ends.
QImage AboutBackground(QSize size, int bandHeight, qreal devicePixelRatio);

// Two round arrows chasing each other: the mark of "Check for updates".
QPixmap UpdateIconPixmap(int side, qreal devicePixelRatio);

// A cross in a circle: the mark of "Close".
QPixmap CloseIconPixmap(int side, qreal devicePixelRatio);

}  // namespace vantrel
