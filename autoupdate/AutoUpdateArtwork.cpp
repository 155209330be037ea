/*
 * Draws all of the update dialog's artwork with QPainter at run time rather than loading images.
 * SpriteSheet combines the private painters (panel, band, emblem, button) into one sheet whose
 * layout must match the regions in the Sprite namespace. The form cuts those regions out again by
 * their coordinates. LightFrames, ControlPicture and WindowIcon build their own images from the
 * same colours and emblem. Every image starts from Canvas, so drawing coordinates stay in ratio-1
 * pixels while the pixmap holds ratio times as many real pixels.
 */
#include "autoupdate/AutoUpdateArtwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QWidget>
#include <QtMath>
#include <cmath>

namespace vantrel::autoupdate {

namespace {

const QColor kPanelLeft(36, 84, 126);
const QColor kPanelRight(62, 122, 170);
const QColor kBandTop(230, 230, 224);
const QColor kBandBottom(206, 206, 198);
const QColor kBandEdge(188, 188, 180);
const QColor kLetterCell(250, 250, 246);
const QColor kArrow(255, 196, 64);

// At ratio 1.5, a 260 by 200 sheet becomes 390 by 300 real pixels. Painters on it still use 260 by
// 200 coordinates. The transparent fill leaves undrawn parts see-through, such as the corners
// outside ControlPicture's rounded square.
QPixmap Canvas(QSize size, qreal ratio) {
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// Varies across only, so that it can be stretched to any height.
void PaintPanel(QPainter& painter, const QRect& area) {
  // The gradient runs from the left edge to the right edge. The last 3% brightens kPanelRight,
  // which gives a thin highlight at the right edge: about 5 pixels of a 160-pixel panel.
  QLinearGradient shade(area.left(), 0, area.right(), 0);
  shade.setColorAt(0, kPanelLeft);
  shade.setColorAt(0.97, kPanelRight);
  shade.setColorAt(1, kPanelRight.lighter(140));
  painter.fillRect(area, shade);
}

// Varies down only, so that it can be stretched to any width.
void PaintBand(QPainter& painter, const QRect& area) {
  QLinearGradient shade(0, area.top(), 0, area.bottom());
  shade.setColorAt(0, kBandTop);
  shade.setColorAt(1, kBandBottom);
  painter.fillRect(area, shade);
  // A single darker line marks the band's top edge, where it meets whatever lies above it.
  painter.setPen(kBandEdge);
  painter.drawLine(area.topLeft(), area.topRight());
}

// Two arrows chasing each other round a small crossword grid.
void PaintEmblem(QPainter& painter, const QRectF& area) {
  // The painter's state is saved and restored around the drawing, so antialiasing and the pens set
  // here do not reach the caller.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The cell is a sixth of the width, so the 3 by 3 grid spans half the area and is centred on it.
  // For a 100-wide area, a cell is about 16.7 and the grid starts 25 up and left of the centre.
  const qreal cell = area.width() / 6;
  const QPointF corner = area.center() - QPointF(1.5 * cell, 1.5 * cell);
  const bool dark[3][3] = {{false, false, true}, {false, true, false}, {true, false, false}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const QRectF square(corner + QPointF(column * cell, row * cell), QSizeF(cell, cell));
      painter.fillRect(square, dark[row][column] ? kPanelLeft.darker(150) : kLetterCell);
      // The border grows with the cell but never goes below 1 pixel.
      painter.setPen(QPen(kPanelLeft.darker(170), qMax(1.0, cell / 12)));
      painter.drawRect(square);
    }
  }
  // The ring is inset by a tenth on each side, so the arrows circle just inside the area and
  // around the grid.
  const QRectF ring =
      area.adjusted(area.width() / 10, area.height() / 10, -area.width() / 10, -area.height() / 10);
  const qreal thickness = area.width() / 12;
  painter.setPen(QPen(kArrow, thickness, Qt::SolidLine, Qt::FlatCap));
  for (const int start : {20, 200}) {
    // Qt angles are sixteenths of a degree, measured anticlockwise from three o'clock. The arcs
    // run 20°→160° and 200°→340°, leaving 40° gaps where the heads sit.
    painter.drawArc(ring, start * 16, 140 * 16);
    const qreal angle = qDegreesToRadians(static_cast<qreal>(start + 140));
    // The sine is negated because screen y grows downward, so the tip lands where the arc ends.
    const QPointF tip = ring.center() + QPointF(std::cos(angle) * ring.width() / 2,
                                                -std::sin(angle) * ring.height() / 2);
    // "along" is the direction of anticlockwise travel in screen coordinates and "across" points
    // outward from the centre. The head therefore points onward along the arc. With a thickness of
    // about 8.3, the head reaches about 13 ahead and is about 22 wide.
    const QPointF along(-std::sin(angle), -std::cos(angle));
    const QPointF across(std::cos(angle), -std::sin(angle));
    QPainterPath head;
    head.moveTo(tip + along * thickness * 1.6);
    head.lineTo(tip + across * thickness * 1.3);
    head.lineTo(tip - across * thickness * 1.3);
    head.closeSubpath();
    painter.fillPath(head, kArrow);
  }
  painter.restore();
}

void PaintButton(QPainter& painter, const QRect& area, const QString& caption, bool hover) {
  // The band is painted first, so the button sits on the same background as the band it is placed
  // over. Its hover image sits on the same background too.
  PaintBand(painter, area);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // In a 100 by 40 region, the inset leaves an 84 by 26 face with 5-pixel rounded corners.
  const QRectF face = QRectF(area).adjusted(8, 7, -8, -7);
  QLinearGradient shade(0, face.top(), 0, face.bottom());
  shade.setColorAt(0, hover ? QColor(255, 255, 255) : QColor(250, 250, 246));
  shade.setColorAt(1, hover ? QColor(214, 232, 248) : QColor(222, 222, 214));
  painter.setBrush(shade);
  painter.setPen(QPen(hover ? HeadingColor : kBandEdge.darker(130), 1));
  painter.drawRoundedRect(face, 5, 5);
  QFont font(QStringLiteral("Tahoma"));
  // The size is set in pixels, not points, so the caption keeps the same size relative to the 100
  // by 40 button on any screen.
  font.setPixelSize(12);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(hover ? HeadingColor : QColor(60, 60, 60));
  painter.drawText(face, Qt::AlignCenter, caption);
  painter.restore();
}

}  // namespace

QFont TahomaFont(qreal points, bool bold, bool underline) {
  QFont font(QStringLiteral("Tahoma"));
  // Point sizes may be fractional. Both 8.25 and 11.25 are used by the windows.
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

void SetHeadingLook(QWidget& heading) {
  heading.setFont(TahomaFont(11.25, true));
  // A copy of the widget's palette is changed and set back, so that only the text colour differs
  // from what the widget already had.
  QPalette colors = heading.palette();
  colors.setColor(QPalette::WindowText, HeadingColor);
  heading.setPalette(colors);
}

QPixmap SpriteSheet(qreal ratio) {
  QPixmap sheet = Canvas(Sprite::SheetSize, ratio);
  QPainter painter(&sheet);
  // The panel fills the whole left column above the corner. Sprite::Logo and Sprite::SideStrip are
  // both cut from it, and the emblem lies inside the Logo region.
  PaintPanel(painter, QRect(0, 0, 160, 150));
  PaintEmblem(painter, QRectF(25, 10, 100, 100));
  // The corner carries the panel down into the band that runs along the window's foot.
  const QRect corner = Sprite::BottomLeftCorner;
  PaintPanel(painter, corner);
  // The band starts 10 pixels below the corner's top, so the panel shows above it. The 6-pixel
  // strip painted next keeps the panel's left edge running down through the band.
  PaintBand(painter, QRect(corner.left(), corner.top() + 10, corner.width(), 40));
  painter.fillRect(QRect(corner.left(), corner.top() + 10, 6, 40), kPanelLeft);
  PaintBand(painter, Sprite::BottomBand);
  const QString next = QStringLiteral("Next >");
  const QString close = QStringLiteral("Close");
  PaintButton(painter, Sprite::NextButton, next, false);
  // Each hover image lies 40 pixels below its normal image, inside the 200-pixel sheet.
  PaintButton(painter, Sprite::NextButton.translated(0, 40), next, true);
  PaintButton(painter, Sprite::CloseButton, close, false);
  PaintButton(painter, Sprite::CloseButton.translated(0, 40), close, true);
  return sheet;
}

QPixmap LightFrames(int side, int frameCount, qreal ratio) {
  // Frames lie side by side in one row. Frame n starts at x = n × side.
  QPixmap frames = Canvas(QSize(side * frameCount, side), ratio);
  QPainter painter(&frames);
  painter.setRenderHint(QPainter::Antialiasing);
  // The background is filled with the dialog's colour, so the frames are opaque and blend in with
  // the window.
  painter.fillRect(QRect(0, 0, side * frameCount, side), DialogBackground);
  const QColor bright(90, 200, 120);
  const QColor dark(200, 200, 194);
  for (int frame = 0; frame < frameCount; ++frame) {
    // Frame 0 is fully bright and the last frame is fully dark. With 5 frames, the shares are 0,
    // 0.25, 0.5, 0.75 and 1.
    const qreal share = static_cast<qreal>(frame) / (frameCount - 1);
    const QColor color =
        QColor::fromRgbF(bright.redF() + (dark.redF() - bright.redF()) * share,
                         bright.greenF() + (dark.greenF() - bright.greenF()) * share,
                         bright.blueF() + (dark.blueF() - bright.blueF()) * share);
    // The light is 60% of the frame, centred. With side 20, frame 2's light is 12 by 12 at (44,
    // 4).
    const QRectF light(frame * side + side * 0.2, side * 0.2, side * 0.6, side * 0.6);
    // The glow's centre is moved up and left, so each light has its highlight toward the top-left.
    QRadialGradient glow(light.center() - QPointF(side * 0.1, side * 0.1), side * 0.4);
    // The brightest frame gets a stronger highlight than the rest.
    glow.setColorAt(0, color.lighter(frame == 0 ? 150 : 115));
    glow.setColorAt(1, color);
    painter.setBrush(glow);
    painter.setPen(QPen(color.darker(130), 1));
    painter.drawEllipse(light);
  }
  return frames;
}

QPixmap ControlPicture(int side, qreal ratio) {
  QPixmap picture = Canvas(QSize(side, side), ratio);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(kPanelRight);
  painter.setPen(Qt::NoPen);
  // The rounded square's corner radius is a sixth of the side. The emblem is then drawn over the
  // whole square.
  painter.drawRoundedRect(QRectF(0, 0, side, side), side / 6.0, side / 6.0);
  PaintEmblem(painter, QRectF(0, 0, side, side));
  return picture;
}

QIcon WindowIcon() {
  QIcon icon;
  // Three sizes at ratio 1 let the platform choose the closest one for each place the icon shows.
  for (const int side : {16, 32, 48}) icon.addPixmap(ControlPicture(side, 1));
  return icon;
}

}  // namespace vantrel::autoupdate
