/*
 * Draws and drives an owner-drawn tab strip. Relayout feeds the caption text, width, spacing and
 * inline icon size to TabLayout::Build, and the resulting layout_ places the per-tab RegionButtons
 * for the keyboard, answers hit tests and positions everything painted. Mouse moves track a hot
 * tab and keep the mouse grabbed while one is hot; a release over it, or a drag hovering over a
 * tab, goes through ChooseTab, which sets currentTab_ and emits Click. paintEvent resolves all
 * colours once, then paints in a fixed order: background, frame and raised current tab, icons,
 * dividers, captions, so each layer lands on top of the one before.
 */
#include "controls/VantrelTab.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/Contrast.h"
#include "controls/RegionButton.h"

namespace vantrel {

namespace {

// Lower bound SetTabSpacing applies to tabSpacing_.
constexpr int kMinimumSpacing = 5;

// Integer division rounding towards minus infinity, for positions that may fall above the strip.
int FloorDiv(int value, int divisor) {
  const int quotient = value / divisor;
  // Plain division truncates towards zero, so one is taken off when a negative value leaves a
  // remainder: FloorDiv(-7, 3) gives -2 - 1 = -3, while FloorDiv(7, 3) stays 2.
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

// The drawing primitives work on whole pixels, so the strip is as crisp at 200 % as at 100 %.
class TabPixelPainter {
 public:
  // Keeps a reference to the caller's painter, so it must not outlive the paintEvent that made it.
  explicit TabPixelPainter(QPainter& painter) : painter_(painter) {}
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
  // Without tracking, moves would arrive only while a button is held, and no tab could become hot.
  setMouseTracking(true);
  // Needed for dragEnterEvent and dragMoveEvent to arrive at all.
  setAcceptDrops(true);
  // Builds layout_ and the keyboard buttons for the default captions at the current width;
  // resizeEvent lays out again once the real size is known.
  Relayout();
}

// No range check: callers pass a tab from HitTest, hotTab_ or a keyboard button, all within
// 1..TabCount().
void VantrelTab::ChooseTab(int tab) {
  currentTab_ = tab;
  update();
  emit Click(currentTab_);
}

// Brings the number of RegionButtons to TabCount() by deleting from the end or appending, then
// lays each one over its tab. Buttons are only added or removed at the end, so the tab number a
// button captured when it was made stays its index plus one.
void VantrelTab::PlaceKeyboardTabs() {
  while (keyboardTabs_.size() > TabCount()) delete keyboardTabs_.takeLast();
  while (keyboardTabs_.size() < TabCount()) {
    const int tab = int(keyboardTabs_.size()) + 1;
    auto* region = new RegionButton(QString(), this);
    connect(region, &QAbstractButton::clicked, this, [this, tab] { ChooseTab(tab); });
    region->show();
    keyboardTabs_.append(region);
  }
  for (int tab = 1; tab <= TabCount(); ++tab) {
    RegionButton* region = keyboardTabs_[tab - 1];
    region->SetText(layout_.Caption(tab));
    // Each button spans its tab's full width and the full strip height.
    region->setGeometry(
        QRect(layout_.TabLeft(tab), 0, layout_.TabRight(tab) - layout_.TabLeft(tab), height()));
  }
}

// The height is the font's line height plus 10 pixels of room for the frame.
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
  // A spacing of 3 is stored as 5.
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
  // The comparison runs before clamping, so a value out of range still gets clamped and stored. No
  // Click is emitted from here.
  if (tab == currentTab_) return;
  // With no tabs, a positive value clamps to TabCount(), which is 0.
  if (tab <= 0) {
    tab = 1;
  } else if (tab > TabCount()) {
    tab = TabCount();
  }
  currentTab_ = tab;
  update();
}

int VantrelTab::IconSize() const {
  // Measured in device-independent pixels: a picture 64 pixels high with a device pixel ratio of 2
  // gives 32. The icons are square, so this is also each icon's width.
  return picture_.isNull() ? 0 : qRound(picture_.deviceIndependentSize().height());
}

QColor VantrelTab::Resolve(OleColor color) const { return ResolveOleColor(color, palette()); }

QColor VantrelTab::DrawBackColor() const {
  // The system 3D light is barely lighter than the page below; half way to white sets the strip
  // apart from it. A dark theme's light text would fade on that, so there it goes half way to
  // black.
  if (backColor_ != OleSystemColor::Light3D) return Resolve(backColor_);
  const QColor face = Resolve(OleSystemColor::ButtonFace);
  const int toward = IsDarkPalette(palette()) ? 0 : 255;
  // Integer halving: a light face of (240, 240, 240) becomes (247, 247, 247), and on a dark
  // palette a face of (60, 60, 60) becomes (30, 30, 30).
  return QColor((toward + face.red()) / 2, (toward + face.green()) / 2, (toward + face.blue()) / 2);
}

void VantrelTab::Relayout() {
  const QFontMetrics metrics = fontMetrics();
  // Icons drawn above the captions add nothing to a tab's width, so only inline icons are passed
  // to the layout.
  const int inlineIconSize = inlineIcons_ ? IconSize() : 0;
  layout_ =
      TabLayout::Build(tabs_, width(), tabSpacing_, inlineIconSize,
                       [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
  // The keyboard buttons follow the new layout, with the new captions and positions.
  PlaceKeyboardTabs();
  update();
}

int VantrelTab::HitTest(QPoint point) const {
  // The rect check matters because moves keep arriving from outside the strip while the mouse is
  // grabbed; such points give 0 and end the hot tab.
  if (TabCount() == 0 || !rect().contains(point)) return 0;
  return layout_.TabAt(point.x());
}

void VantrelTab::resizeEvent(QResizeEvent*) { Relayout(); }

void VantrelTab::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
      // Caption widths depend on the font, so the tabs must be laid out again; a palette change
      // only alters colours.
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
  // The mouse stays grabbed only while a tab is hot.
  const int hit = HitTest(event->position().toPoint());
  if (hit == hotTab_) return;
  // hit cannot be 0 here, since it differs from hotTab_, which is 0.
  if (hotTab_ == 0) {
    // Captured so that leaving the strip still reaches us and the highlight goes away.
    grabMouse();
    hotTab_ = hit;
    // The current tab's caption is never drawn hot, so pointing at it changes nothing on screen.
    if (hit != currentTab_) update();
  } else {
    // Leaving the strip ends the grab; moving from one tab to another keeps it.
    if (hit == 0) releaseMouse();
    hotTab_ = hit;
    update();
  }
}

bool VantrelTab::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // Tooltip events go to ShowRegionToolTip and are reported as handled, so QWidget's own tooltip
    // handling never runs.
    ShowRegionToolTip(this, static_cast<QHelpEvent*>(event));
    return true;
  }
  return QWidget::event(event);
}

void VantrelTab::mouseReleaseEvent(QMouseEvent*) {
  // A tab is chosen on release over the hot tab; a press does nothing by itself.
  if (TabCount() == 0 || hotTab_ == 0) return;
  releaseMouse();
  const int chosen = hotTab_;
  // hotTab_ is cleared before Click is emitted, so its handlers already see HotTab() as 0.
  hotTab_ = 0;
  ChooseTab(chosen);
}

void VantrelTab::dragEnterEvent(QDragEnterEvent* event) {
  // Accepting the entry is what brings the moves over the tabs; nothing is ever dropped.
  event->accept();
}

void VantrelTab::dragMoveEvent(QDragMoveEvent* event) {
  const int hit = HitTest(event->position().toPoint());
  // Hovering a drag over another tab switches to it, and so to its page, without any drop.
  if (hit != 0 && hit != currentTab_) ChooseTab(hit);
  event->setDropAction(Qt::IgnoreAction);
  // Ignoring each move with IgnoreAction refuses the drop everywhere on the strip.
  event->ignore();
}

void VantrelTab::paintEvent(QPaintEvent*) {
  // With no tabs nothing at all is painted, not even the background.
  if (TabCount() == 0) return;
  QPainter painter(this);
  const StripColors colors = ResolveStripColors();
  painter.fillRect(rect(), colors.Back);
  TabPixelPainter pixels(painter);
  const CurrentTabSpan current = CurrentSpan();
  if (alignTop_) {
    PaintFrameAbovePages(pixels, colors, current);
  } else {
    PaintFrameBelowPages(pixels, colors, current);
  }
  // The height left over after the 2-pixel frame, the text and the icon, split into three gaps. At
  // a height of 30 with 16-pixel text and no icon this gives 4; with a 16-pixel icon as well it
  // gives FloorDiv(-4, 3) = -2.
  const int gap = FloorDiv(height() - 2 - fontMetrics().height() - IconSize(), 3);
  if (IconSize() > 0) PaintIcons(painter, colors, gap);
  PaintDividers(pixels, colors.Divider);
  // Captions come last, so they sit on top of the icons and dividers.
  PaintCaptions(painter, colors, gap);
}

VantrelTab::StripColors VantrelTab::ResolveStripColors() const {
  return StripColors{DrawBackColor(),
                     Resolve(tabColor_),
                     Resolve(dividerColor_),
                     Resolve(OleSystemColor::ButtonFace),
                     Resolve(OleSystemColor::ButtonShadow),
                     Resolve(OleSystemColor::Highlight3D),
                     Resolve(OleSystemColor::Light3D),
                     Resolve(OleSystemColor::DarkShadow3D)};
}

VantrelTab::CurrentTabSpan VantrelTab::CurrentSpan() const {
  // A current tab beyond the tabs there are (after the captions were cut down) is simply not
  // drawn as raised.
  const int k = currentTab_;
  // k is 0 when SetCurrentTab ran with no tabs, which also lands here.
  if (k < 1 || k > TabCount()) return CurrentTabSpan{false, 0, 0};
  return CurrentTabSpan{true, layout_.TabLeft(k), layout_.TabRight(k)};
}

void VantrelTab::PaintFrameAbovePages(TabPixelPainter& pixels, const StripColors& c,
                                      const CurrentTabSpan& current) const {
  const int w = width();
  const int h = height();
  if (thickBorder_) {
    pixels.HLine(0, w, h - 1, c.DarkShadow3D);
    pixels.HLine(0, w, h - 2, c.ButtonShadow);
    pixels.Pixel(0, h - 1, c.ButtonShadow);
    pixels.VLine(w - 1, h - 2, h, c.Highlight3D);
    pixels.Pixel(w - 2, h - 1, c.Light3D);
  } else {
    // The base line runs along the bottom row, next to the pages below.
    pixels.HLine(0, w, h - 1, c.ButtonShadow);
  }
  if (!current.Shown) return;
  const int l = current.Left;
  const int r = current.Right;
  // The boxes overwrite one another from the outside in: column l and row 0 stay highlight, column
  // r stays shadow, a one-pixel button-face ring runs inside the left, top and right edges, and
  // the tab face fills the rest. All of them reach row h, covering the base line so the tab joins
  // its page.
  pixels.Box(l, 0, r, h, c.Highlight3D);
  pixels.Box(l + 1, 1, r, h, c.ButtonShadow);
  pixels.Box(l + 1, 1, r - 1, h, c.ButtonFace);
  pixels.Box(l + 2, 2, r - 2, h, c.TabFace);
  // Setting both top corner pixels back to the background rounds the tab's corners.
  pixels.Pixel(l, 0, c.Back);
  pixels.Pixel(r, 0, c.Back);
  if (thickBorder_) {
    // With a thick border the tab's left foot is drawn again at column l over the two base rows.
    pixels.Pixel(l, h - 2, c.ButtonFace);
    pixels.Pixel(l, h - 1, c.ButtonShadow);
  }
}

void VantrelTab::PaintFrameBelowPages(TabPixelPainter& pixels, const StripColors& c,
                                      const CurrentTabSpan& current) const {
  const int w = width();
  const int h = height();
  if (thickBorder_) {
    pixels.HLine(0, w, 0, c.Light3D);
    pixels.HLine(0, w, 1, c.Highlight3D);
    pixels.Pixel(0, 0, c.ButtonShadow);
    pixels.Pixel(w - 1, 0, c.Highlight3D);
  } else {
    // Below its pages, the base line is the top row instead.
    pixels.HLine(0, w, 0, c.Highlight3D);
  }
  for (int tab = 1; tab <= TabCount(); ++tab) {
    // Full-length dividers for every tab; the raised tab drawn next covers the ones inside its
    // span.
    pixels.VLine(layout_.TabRight(tab), 5, h - 3, c.Divider);
  }
  if (!current.Shown) return;
  const int l = current.Left;
  const int r = current.Right;
  // The same layering as above the pages, mirrored: the boxes start at row 0, covering the base
  // line, and leave the bottom as the tab's edge.
  pixels.Box(l, 1, r, h - 1, c.ButtonShadow);
  pixels.VLine(l, 1, h - 1, c.Highlight3D);
  pixels.Box(l + 1, 0, r - 1, h - 2, c.ButtonFace);
  pixels.Box(l + 2, 0, r - 2, h - 3, c.TabFace);
  // Rounds the two bottom corners.
  pixels.Pixel(l, h - 1, c.Back);
  pixels.Pixel(r, h - 1, c.Back);
}

void VantrelTab::PaintIcons(QPainter& painter, const StripColors& c, int gap) {
  const int iconSize = IconSize();
  const int h = height();
  const QColor mask = Resolve(maskColor_);
  // backIcons_ and tabIcons_ each supply the picture prepared for one background: the strip's for
  // the other tabs, the tab face for the current one.
  const QImage& backIcons = backIcons_.On(picture_, mask, c.Back);
  const QImage& tabIcons = tabIcons_.On(picture_, mask, c.TabFace);
  const qreal ratio = picture_.devicePixelRatio();
  for (int tab = 1; tab <= TabCount(); ++tab) {
    // Inline icons sit one spacing plus 1 in from the tab's left and are centred vertically, 2
    // pixels higher above the pages. Icons above the caption are centred over the tab width plus
    // spacing: TabLeft 0, TabWidth 60, spacing 10 and icon 16 give x = 27, at row gap + 2.
    const QPoint at = inlineIcons_
                          ? QPoint(layout_.TabLeft(tab) + tabSpacing_ + 1,
                                   FloorDiv(h - iconSize, 2) - (alignTop_ ? 2 : 0))
                          : QPoint(layout_.TabLeft(tab) +
                                       FloorDiv(layout_.TabWidth(tab) + tabSpacing_ - iconSize, 2),
                                   gap + 2);
    // The source rect is in the picture's device pixels: tab 3 with a 16-pixel icon at ratio 2
    // starts at x = 64 and is 32 pixels square.
    const QRectF source(iconSize * (tab - 1) * ratio, 0, iconSize * ratio, iconSize * ratio);
    painter.drawImage(QRectF(at, QSizeF(iconSize, iconSize)),
                      tab == currentTab_ ? tabIcons : backIcons, source);
  }
}

void VantrelTab::PaintDividers(TabPixelPainter& pixels, const QColor& divider) const {
  // None beside the current tab, whose raised edges divide it already.
  const int k = currentTab_;
  for (int tab = 1; tab <= TabCount(); ++tab) {
    // Skipping TabRight(k) and TabRight(k - 1) leaves out the lines on both sides of current tab
    // k; with k = 2, tabs 1 and 2 get none.
    if (tab != k && tab != k - 1) pixels.VLine(layout_.TabRight(tab), 3, height() - 5, divider);
  }
}

QRect VantrelTab::CaptionBox(int tab, int gap) const {
  const int textHeight = fontMetrics().height();
  const int iconSize = IconSize();
  // Only icons above the caption push the text down; inline icons push it right instead.
  const bool iconsAbove = iconSize > 0 && !inlineIcons_;
  int top;
  int bottom;
  if (iconsAbove) {
    top = iconSize + 2 * gap;
    bottom = top + textHeight;
  } else {
    top = alignTop_ ? 0 : 2;
    // The text is centred on the middle row, its bottom nudged 1 up above the pages or 1 down
    // below them. At a height of 30 with 16-pixel text and AlignTop, this gives 0 to 22.
    bottom = height() / 2 + textHeight / 2 + (alignTop_ ? -1 : 1);
  }
  // Spacing 10 with TabLeft 0 and TabWidth 60 gives a box from x = 7 to 64, 57 wide.
  int left = layout_.TabLeft(tab) + tabSpacing_ / 2 + 2;
  if (iconSize > 0 && inlineIcons_) left += tabSpacing_ / 2 + iconSize + 1;
  const int right = layout_.TabLeft(tab) + layout_.TabWidth(tab) + tabSpacing_ / 2 - 1;
  return QRect(left, top, right - left, bottom - top);
}

void VantrelTab::PaintCaptions(QPainter& painter, const StripColors& c, int gap) const {
  const QPalette& pal = palette();
  // Each caption colour goes through ReadableOn against the colour it is drawn on: the strip
  // background for hot and other tabs, the tab face for the current one.
  const QColor hot = ReadableOn(Resolve(hotColor_), c.Back, pal);
  const QColor tabText = ReadableOn(Resolve(tabForeColor_), c.TabFace, pal);
  const QColor otherText = ReadableOn(Resolve(foreColor_), c.Back, pal);
  QFont hotFont = font();
  hotFont.setUnderline(true);
  for (int tab = 1; tab <= TabCount(); ++tab) {
    const QRect box = CaptionBox(tab, gap);
    // The current tab is never drawn hot, even under the pointer.
    const bool isHot = tab == hotTab_ && tab != currentTab_;
    painter.setFont(isHot ? hotFont : font());
    painter.setPen(isHot ? hot : (tab == currentTab_ ? tabText : otherText));
    const QString caption =
        painter.fontMetrics().elidedText(layout_.Caption(tab), Qt::ElideRight, box.width());
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, caption);
  }
}

}  // namespace vantrel
