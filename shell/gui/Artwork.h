#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace vantrel {

// The program's pictures, drawn in code so that they scale to any screen.

// The window icon: a corner of a crossword grid on a blue tile.
QIcon ProgramIcon();

// The band across the top of the main window, behind the page caption: light on the left where
// the caption stands, a few grid squares fading in on the right.
QPixmap HeaderImage(QSize size, qreal devicePixelRatio);

// The header's colour where the caption stands.
QColor HeaderTextGround();

}  // namespace vantrel
