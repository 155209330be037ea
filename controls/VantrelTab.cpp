#include "controls/VantrelTab.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace vantrel {

namespace {

constexpr int kMinimumSpacing = 5;

// Integer division rounding towards minus infinity, for positions that may fall above the strip.
int FloorDiv(int value, int divisor) {
  const int quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// The drawing primitives work on whole pixels, so the strip is as crisp at 200 % as at 100 %.
class PixelPainter {
 public:
  explicit PixelPainter(QPainter& painter) : painter_(painter) {}
  // Filled rectangle with both corners included.
  void Box(int x1, int y1, int x2, int y2, const QColor& color) {
    painter_.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), color);
  }
  // Horizontal line from x1 up to, not including, x2.
  void HLine(int x1, int x2, int y, const QColor& color) {
    painter_.fillRect(QRect(x1, y, x2 - x1, 1), color);
  }
  // Vertical line from y1 up to, not including, y2.
  void VLine(int x, int y1, int y2, const QColor& color) {
    painter_.fillRect(QRect(x, y1, 1, y2 - y1), color);
  }
  void Pixel(int x, int y, const QColor& color) { painter_.fillRect(QRect(x, y, 1, 1), color); }

 private:
  QPainter& painter_;
};

}  // namespace

VantrelTab::VantrelTab(QWidget* parent)
    : QWidget(parent),
      tabs_(QStringLiteral("Tab 1|Tab 2|Tab 3")),
      foreColor_(OleSystemColor::WindowText),
      tabForeColor_(OleSystemColor::ButtonText),
      backColor_(OleSystemColor::Light3D),
      tabColor_(OleSystemColor::ButtonFace),
      hotColor_(OleRgb(49, 106, 197)),
      dividerColor_(OleSystemColor::ButtonShadow),
      maskColor_(OleRgb(255, 0, 255)) {
  setMouseTracking(true);
  setAcceptDrops(true);
  Relayout();
}

QSize VantrelTab::sizeHint() const { return QSize(300, fontMetrics().height() + 10); }

void VantrelTab::SetTabs(const QString& tabs) {
  tabs_ = tabs;
  Relayout();
}

void VantrelTab::SetThickBorder(bool thick) {
  if (thickBorder_ == thick) return;
  thickBorder_ = thick;
  update();
}

void VantrelTab::SetAlignTop(bool alignTop) {
  if (alignTop_ == alignTop) return;
  alignTop_ = alignTop;
  update();
}

void VantrelTab::SetForeColor(OleColor color) {
  foreColor_ = color;
  update();
}

void VantrelTab::SetTabForeColor(OleColor color) {
  tabForeColor_ = color;
  update();
}

void VantrelTab::SetBackColor(OleColor color) {
  backColor_ = color;
  update();
}

void VantrelTab::SetTabColor(OleColor color) {
  tabColor_ = color;
  update();
}

void VantrelTab::SetHotColor(OleColor color) {
  hotColor_ = color;
  update();
}

void VantrelTab::SetDividerColor(OleColor color) {
  dividerColor_ = color;
  update();
}

void VantrelTab::SetMaskColor(OleColor color) {
  maskColor_ = color;
  update();
}

void VantrelTab::SetTabSpacing(int spacing) {
  tabSpacing_ = std::max(spacing, kMinimumSpacing);
  Relayout();
}

void VantrelTab::SetPicture(const QImage& picture) {
  picture_ = picture;
  Relayout();
}

void VantrelTab::SetInlineIcons(bool inlineIcons) {
  inlineIcons_ = inlineIcons;
  Relayout();
}

void VantrelTab::SetCurrentTab(int tab) {
  if (tab == currentTab_) return;
  if (tab <= 0) {
    tab = 1;
  } else if (tab > TabCount()) {
    tab = TabCount();
  }
  currentTab_ = tab;
  update();
}

int VantrelTab::IconSize() const {
  return picture_.isNull() ? 0 : qRound(picture_.deviceIndependentSize().height());
}

QColor VantrelTab::Resolve(OleColor color) const { return ResolveOleColor(color, palette()); }

QColor VantrelTab::DrawBackColor() const {
  // The system 3D light is barely lighter than the page below; half way to white sets the strip
  // apart from it.
  if (backColor_ != OleSystemColor::Light3D) return Resolve(backColor_);
  const QColor face = Resolve(OleSystemColor::ButtonFace);
  return QColor((255 + face.red()) / 2, (255 + face.green()) / 2, (255 + face.blue()) / 2);
}

void VantrelTab::Relayout() {
  const QFontMetrics metrics = fontMetrics();
  const int inlineIconSize = inlineIcons_ ? IconSize() : 0;
  layout_ =
      TabLayout::Build(tabs_, width(), tabSpacing_, inlineIconSize,
                       [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
  update();
}

int VantrelTab::HitTest(QPoint point) const {
  if (TabCount() == 0 || !rect().contains(point)) return 0;
  return layout_.TabAt(point.x());
}

void VantrelTab::resizeEvent(QResizeEvent*) { Relayout(); }

void VantrelTab::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
      Relayout();
      break;
    case QEvent::PaletteChange:
      update();
      break;
    case QEvent::EnabledChange:
      // A disabled strip gets no more mouse input, so it must not keep the pointer captured.
      if (!isEnabled() && hotTab_ != 0) ReleaseHotTab();
      break;
    default:
      break;
  }
  QWidget::changeEvent(event);
}

void VantrelTab::ReleaseHotTab() {
  releaseMouse();
  hotTab_ = 0;
  update();
}

void VantrelTab::mouseMoveEvent(QMouseEvent* event) {
  const int hit = HitTest(event->position().toPoint());
  if (hit == hotTab_) return;
  if (hotTab_ == 0) {
    // Captured so that leaving the strip still reaches us and the highlight goes away.
    grabMouse();
    hotTab_ = hit;
    if (hit != currentTab_) update();
  } else {
    if (hit == 0) releaseMouse();
    hotTab_ = hit;
    update();
  }
}

void VantrelTab::mouseReleaseEvent(QMouseEvent*) {
  if (TabCount() == 0 || hotTab_ == 0) return;
  releaseMouse();
  currentTab_ = hotTab_;
  hotTab_ = 0;
  update();
  emit Click(currentTab_);
}

void VantrelTab::dragEnterEvent(QDragEnterEvent* event) {
  // Accepting the entry is what brings the moves over the tabs; nothing is ever dropped.
  event->accept();
}

void VantrelTab::dragMoveEvent(QDragMoveEvent* event) {
  const int hit = HitTest(event->position().toPoint());
  if (hit != 0 && hit != currentTab_) {
    currentTab_ = hit;
    update();
    emit Click(currentTab_);
  }
  event->setDropAction(Qt::IgnoreAction);
  event->ignore();
}

void VantrelTab::paintEvent(QPaintEvent*) {
  const int count = TabCount();
  if (count == 0) return;

  QPainter painter(this);
  PixelPainter pixels(painter);
  const QPalette& pal = palette();
  auto system = [&pal](OleColor color) { return ResolveOleColor(color, pal); };
  const QColor back = DrawBackColor();
  const QColor tabFace = Resolve(tabColor_);
  const QColor divider = Resolve(dividerColor_);
  const QColor buttonFace = system(OleSystemColor::ButtonFace);
  const QColor buttonShadow = system(OleSystemColor::ButtonShadow);
  const QColor highlight3D = system(OleSystemColor::Highlight3D);
  const QColor light3D = system(OleSystemColor::Light3D);
  const int w = width();
  const int h = height();
  const int spacing = tabSpacing_;
  // A current tab beyond the tabs there are (after the captions were cut down) is simply not
  // drawn as raised.
  const int k = currentTab_;
  const bool currentShown = 1 <= k && k <= count;
  const int l = currentShown ? layout_.TabLeft(k) : 0;
  const int r = currentShown ? layout_.TabRight(k) : 0;

  painter.fillRect(rect(), back);

  if (alignTop_) {
    if (thickBorder_) {
      pixels.HLine(0, w, h - 1, system(OleSystemColor::DarkShadow3D));
      pixels.HLine(0, w, h - 2, buttonShadow);
      pixels.Pixel(0, h - 1, buttonShadow);
      pixels.VLine(w - 1, h - 2, h, highlight3D);
      pixels.Pixel(w - 2, h - 1, light3D);
    } else {
      pixels.HLine(0, w, h - 1, buttonShadow);
    }
    if (currentShown) {
      pixels.Box(l, 0, r, h, highlight3D);
      pixels.Box(l + 1, 1, r, h, buttonShadow);
      pixels.Box(l + 1, 1, r - 1, h, buttonFace);
      pixels.Box(l + 2, 2, r - 2, h, tabFace);
      pixels.Pixel(l, 0, back);
      pixels.Pixel(r, 0, back);
      if (thickBorder_) {
        pixels.Pixel(l, h - 2, buttonFace);
        pixels.Pixel(l, h - 1, buttonShadow);
      }
    }
  } else {
    if (thickBorder_) {
      pixels.HLine(0, w, 0, light3D);
      pixels.HLine(0, w, 1, highlight3D);
      pixels.Pixel(0, 0, buttonShadow);
      pixels.Pixel(w - 1, 0, highlight3D);
    } else {
      pixels.HLine(0, w, 0, highlight3D);
    }
    for (int tab = 1; tab <= count; ++tab) pixels.VLine(layout_.TabRight(tab), 5, h - 3, divider);
    if (currentShown) {
      pixels.Box(l, 1, r, h - 1, buttonShadow);
      pixels.VLine(l, 1, h - 1, highlight3D);
      pixels.Box(l + 1, 0, r - 1, h - 2, buttonFace);
      pixels.Box(l + 2, 0, r - 2, h - 3, tabFace);
      pixels.Pixel(l, h - 1, back);
      pixels.Pixel(r, h - 1, back);
    }
  }

  const QFontMetrics metrics = fontMetrics();
  const int textHeight = metrics.height();
  const int iconSize = IconSize();
  const bool icons = iconSize > 0;
  const int gap = FloorDiv(h - 2 - textHeight - iconSize, 3);

  if (icons) {
    const QColor mask = Resolve(maskColor_);
    const QImage& backIcons = backIcons_.On(picture_, mask, back);
    const QImage& tabIcons = tabIcons_.On(picture_, mask, tabFace);
    const qreal ratio = picture_.devicePixelRatio();
    for (int tab = 1; tab <= count; ++tab) {
      const QPoint at = inlineIcons_
                            ? QPoint(layout_.TabLeft(tab) + spacing + 1,
                                     FloorDiv(h - iconSize, 2) - (alignTop_ ? 2 : 0))
                            : QPoint(layout_.TabLeft(tab) +
                                         FloorDiv(layout_.TabWidth(tab) + spacing - iconSize, 2),
                                     gap + 2);
      const QRectF source(iconSize * (tab - 1) * ratio, 0, iconSize * ratio, iconSize * ratio);
      painter.drawImage(QRectF(at, QSizeF(iconSize, iconSize)), tab == k ? tabIcons : backIcons,
                        source);
    }
  }

  for (int tab = 1; tab <= count; ++tab) {
    if (tab != k && tab != k - 1) pixels.VLine(layout_.TabRight(tab), 3, h - 5, divider);
  }

  int captionTop;
  int captionBottom;
  if (!icons || inlineIcons_) {
    captionTop = alignTop_ ? 0 : 2;
    captionBottom = h / 2 + textHeight / 2 + (alignTop_ ? -1 : 1);
  } else {
    captionTop = iconSize + 2 * gap;
    captionBottom = captionTop + textHeight;
  }
  const QColor hot = Resolve(hotColor_);
  const QColor tabText = Resolve(tabForeColor_);
  const QColor otherText = Resolve(foreColor_);
  QFont hotFont = font();
  hotFont.setUnderline(true);
  for (int tab = 1; tab <= count; ++tab) {
    int left = layout_.TabLeft(tab) + spacing / 2 + 2;
    if (icons && inlineIcons_) left += spacing / 2 + iconSize + 1;
    const int right = layout_.TabLeft(tab) + layout_.TabWidth(tab) + spacing / 2 - 1;
    const QRect box(left, captionTop, right - left, captionBottom - captionTop);
    const bool isHot = tab == hotTab_ && tab != k;
    painter.setFont(isHot ? hotFont : font());
    painter.setPen(isHot ? hot : (tab == k ? tabText : otherText));
    const QString caption =
        painter.fontMetrics().elidedText(layout_.Caption(tab), Qt::ElideRight, box.width());
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, caption);
  }
}

}  // namespace vantrel
