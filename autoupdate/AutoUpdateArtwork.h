#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRect>

class QWidget;

namespace vantrel::autoupdate {

inline const QColor DialogBackground(244, 244, 240);
inline const QColor HeadingColor(47, 103, 150);

// The windows' typeface, Tahoma, at the size given.
QFont TahomaFont(qreal points, bool bold = false, bool underline = false);
// A window's heading: large bold Tahoma in the heading colour.
void SetHeadingLook(QWidget& heading);

// The update dialog's sprite sheet, 260 by 200 pixels, and the regions cut from it.
namespace Sprite {
inline const QSize SheetSize(260, 200);
inline const QRect Logo(0, 0, 150, 150);
inline const QRect SideStrip(0, 130, 160, 20);
inline const QRect BottomLeftCorner(0, 150, 160, 50);
inline const QRect NextButton(160, 0, 100, 40);    // hover image directly below
inline const QRect CloseButton(160, 80, 100, 40);  // hover image directly below
inline const QRect BottomBand(160, 160, 100, 40);
}  // namespace Sprite

// Drawn at the device pixel ratio given; regions are in pixels of ratio 1.
QPixmap SpriteSheet(qreal ratio);
// frameCount frames of side by side pixels, from the brightest light to a dark one.
QPixmap LightFrames(int side, int frameCount, qreal ratio);
// The picture the control shows on its host, and the windows' icon.
QPixmap ControlPicture(int side, qreal ratio);
QIcon WindowIcon();

}  // namespace vantrel::autoupdate
