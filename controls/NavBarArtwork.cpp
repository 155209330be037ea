/*
 * Draws the navigation bar's artwork in code rather than from an image. PaintEmptyNavBar fills the
 * bar, and PaintNavBarButton draws one button: a white disc holding a glyph, with a caption beside
 * it. The caption font is fitted once to every region and cached. GroupWidth is shared by the
 * fitting and the painting, so the disc-and-caption group that was measured is the same group that
 * gets centred.
 */
#include "controls/NavBarArtwork.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include "controls/NavBar.h"

namespace vantrel {

namespace {

// The bar fill; the two colours after it are its top edge line and the highlight line under it.
const QColor kBarColor(136, 168, 222);
const QColor kBarTopEdge(104, 136, 196);
const QColor kBarHighlight(172, 196, 236);
// Ink for glyphs and captions; the disc fill and its rim follow.
const QColor kInk(22, 46, 102);
const QColor kDisc(255, 255, 255);
const QColor kDiscRim(92, 124, 184);

// Disc size in a 40-pixel bar; kTextGap separates disc and caption, and kMargin is kept clear at
// each end of a region.
constexpr qreal kDiscDiameter = 18;
constexpr qreal kTextGap = 4;
constexpr qreal kMargin = 1;

// Out-of-range indices also get no caption.
QString CaptionOf(int button) {
  switch (button) {
    case NavBar::About:
      return QStringLiteral("about");
    case NavBar::Options:
      return QStringLiteral("options");
    case NavBar::Help:
      return QStringLiteral("help");
    case NavBar::Back:
      return QStringLiteral("back");
    case NavBar::Next:
      return QStringLiteral("next");
    case NavBar::Close:
      return QStringLiteral("close");
    default:
      return QString();  // start over is an icon alone: its region is too narrow for a word
  }
}

// For example, a caption 30 pixels wide gives 18 + 4 + 30 = 52; Start over gives just 18.
qreal GroupWidth(int button, const QFontMetricsF& metrics) {
  const QString caption = CaptionOf(button);
  return caption.isEmpty() ? kDiscDiameter
                           : kDiscDiameter + kTextGap + metrics.horizontalAdvance(caption);
}

// One size for every caption on the bar: the largest at which each fits its region, whatever the
// machine's default typeface.
QFont FitCaptionFont() {
  QFont font;
  font.setWeight(QFont::DemiBold);
  // Tries 12 pixels down to 8; at 8 the font is returned even if some caption still does not fit.
  for (int pixels = 12;; --pixels) {
    font.setPixelSize(pixels);
    const QFontMetricsF metrics(font);
    bool fits = true;
    for (int button = 0; button < NavBar::ButtonCount; ++button) {
      // The Options region is 70 pixels wide, leaving 68 for its group.
      const qreal room = NavBar::ButtonRegion(button).width() - 2 * kMargin;
      fits = fits && GroupWidth(button, metrics) <= room;
    }
    if (fits || pixels <= 8) return font;
  }
}

const QFont& CaptionFont() {
  // Fitted on first use only, then reused for every paint.
  static const QFont font = FitCaptionFont();
  return font;
}

// Round caps and joins soften the ends of glyph strokes.
QPen InkPen(qreal width) { return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A filled triangle for arrow heads: tip, then the two corners of its base.
void Arrowhead(QPainter& painter, QPointF tip, QPointF corner1, QPointF corner2) {
  QPainterPath head;
  head.moveTo(tip);
  head.lineTo(corner1);
  head.lineTo(corner2);
  head.closeSubpath();
  painter.fillPath(head, kInk);
}

void InfoGlyph(QPainter& painter, QPointF c) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  painter.drawEllipse(QPointF(c.x(), c.y() - 4.5), 1.5, 1.5);
  // A dot above the centre and a rounded bar below it form the information sign.
  painter.drawRoundedRect(QRectF(c.x() - 1.25, c.y() - 1.5, 2.5, 7.5), 1, 1);
}

void GearGlyph(QPainter& painter, QPointF c) {
  QPainterPath gear;
  // A body of radius 4.5 gets eight teeth united onto it, then a hole of radius 1.9 is cut out.
  gear.addEllipse(c, 4.5, 4.5);
  for (int tooth = 0; tooth < 8; ++tooth) {
    QPainterPath bar;
    // Each tooth is a 2.8 × 3.5 rectangle reaching 3 to 6.5 pixels above the origin.
    bar.addRect(QRectF(-1.4, -6.5, 2.8, 3.5));
    QTransform turn;
    turn.translate(c.x(), c.y());
    turn.rotate(tooth * 45.0);
    // The transform rotates first and then moves to c, so the teeth turn about the centre in 45°
    // steps.
    gear = gear.united(turn.map(bar));
  }
  QPainterPath hole;
  hole.addEllipse(c, 1.9, 1.9);
  painter.fillPath(gear.subtracted(hole), kInk);
}

void QuestionGlyph(QPainter& painter, QPointF c) {
  QPainterPath hook;
  hook.moveTo(c.x() - 3, c.y() - 2.5);
  // Starting at 180° and sweeping 240° clockwise draws the hook's curve; the quad curve then bends
  // down into the stem.
  hook.arcTo(QRectF(c.x() - 3, c.y() - 6.5, 6, 6), 180, -240);
  hook.quadTo(c.x(), c.y() - 0.5, c.x(), c.y() + 1.5);
  painter.setPen(InkPen(2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(hook);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  painter.drawEllipse(QPointF(c.x(), c.y() + 5), 1.4, 1.4);
}

void RestartGlyph(QPainter& painter, QPointF c) {
  const QRectF ring(c.x() - 5, c.y() - 5, 10, 10);
  painter.setPen(InkPen(2));
  painter.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree: from the top, 280° anticlockwise, which leaves an 80°
  // gap at the upper right.
  painter.drawArc(ring, 90 * 16, 280 * 16);
  // The head sits at the top of the ring, pointing right.
  Arrowhead(painter, QPointF(c.x() + 4, c.y() - 5), QPointF(c.x() - 0.5, c.y() - 8.5),
            QPointF(c.x() - 0.5, c.y() - 1.5));
}

// A direction of -1 mirrors the arrow for Back and 1 points it right for Next: shaft from -4.5 to
// 1, tip at 5.5.
void ArrowGlyph(QPainter& painter, QPointF c, int direction) {
  painter.setPen(InkPen(2.2));
  painter.drawLine(QPointF(c.x() - 4.5 * direction, c.y()), QPointF(c.x() + 1 * direction, c.y()));
  Arrowhead(painter, QPointF(c.x() + 5.5 * direction, c.y()),
            QPointF(c.x() + 0.5 * direction, c.y() - 4.5),
            QPointF(c.x() + 0.5 * direction, c.y() + 4.5));
}

void CrossGlyph(QPainter& painter, QPointF c) {
  painter.setPen(InkPen(2.2));
  painter.drawLine(QPointF(c.x() - 3.5, c.y() - 3.5), QPointF(c.x() + 3.5, c.y() + 3.5));
  painter.drawLine(QPointF(c.x() + 3.5, c.y() - 3.5), QPointF(c.x() - 3.5, c.y() + 3.5));
}

void Disc(QPainter& painter, int button, QPointF centre) {
  painter.setPen(QPen(kDiscRim, 1));
  painter.setBrush(kDisc);
  // A radius half a pixel short keeps the one-pixel rim within the 18-pixel diameter.
  painter.drawEllipse(centre, kDiscDiameter / 2 - 0.5, kDiscDiameter / 2 - 0.5);
  switch (button) {
    case NavBar::About:
      InfoGlyph(painter, centre);
      break;
    case NavBar::Options:
      GearGlyph(painter, centre);
      break;
    case NavBar::Help:
      QuestionGlyph(painter, centre);
      break;
    case NavBar::StartOver:
      RestartGlyph(painter, centre);
      break;
    case NavBar::Back:
      ArrowGlyph(painter, centre, -1);
      break;
    case NavBar::Next:
      ArrowGlyph(painter, centre, 1);
      break;
    case NavBar::Close:
      CrossGlyph(painter, centre);
      break;
    default:
      break;
  }
}

}  // namespace

void PaintEmptyNavBar(QPainter& painter, const QRect& area) {
  painter.fillRect(area, kBarColor);
  // The top row is the darker edge and the row under it is the highlight.
  painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), kBarTopEdge);
  painter.fillRect(QRect(area.left(), area.top() + 1, area.width(), 1), kBarHighlight);
}

void PaintNavBarButton(QPainter& painter, int button, const QRect& region) {
  painter.setRenderHint(QPainter::Antialiasing);
  const QString caption = CaptionOf(button);
  const QFont& font = CaptionFont();
  const QFontMetricsF metrics(font);
  const qreal textWidth = caption.isEmpty() ? 0 : metrics.horizontalAdvance(caption);
  // Centres the group: for a 60-wide region and a 52-wide group, it starts 4 pixels in.
  const qreal left = region.left() + (region.width() - GroupWidth(button, metrics)) / 2;
  // One pixel below the region's middle; for a region at 0 with height 40 this is 21.
  const qreal middle = region.top() + region.height() / 2.0 + 1;
  // "next" reads towards its arrow, so its disc follows the word.
  const bool discAfterText = button == NavBar::Next;
  // For Next the disc comes after the text and the gap; for every other button it comes first.
  const qreal discLeft = discAfterText ? left + textWidth + kTextGap : left;
  const qreal textLeft = discAfterText ? left : left + kDiscDiameter + kTextGap;

  Disc(painter, button, QPointF(discLeft + kDiscDiameter / 2, middle));
  // Start over has no caption, so the disc is all it draws.
  if (caption.isEmpty()) return;
  painter.setFont(font);
  painter.setPen(kInk);
  // Puts the baseline so the span from ascent to descent is centred on the middle.
  const qreal baseline = middle + (metrics.ascent() - metrics.descent()) / 2;
  painter.drawText(QPointF(textLeft, baseline), caption);
}

}  // namespace vantrel
