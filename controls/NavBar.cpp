/*
 * Implements the bar as one fixed 500×40 widget. The widget paints the whole picture itself and
 * puts a RegionButton child over each button's region for keyboard and screen-reader use. A mouse
 * release on the bar goes through HitTest, and a click on a child comes through its clicked
 * signal; both end in RaiseClicked, which turns an index into the named signal. SetShown keeps
 * shown_, the children's visibility and the painting in step.
 */
#include "controls/NavBar.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/NavBarArtwork.h"
#include "controls/RegionButton.h"

namespace vantrel {

namespace {

// Must agree with the regions below, since the widget is fixed at this size.
constexpr int kBarWidth = 500;
constexpr int kBarHeight = 40;

// A half-open column range: from is inside, to is not.
struct Span {
  int from;
  int to;  // not included
};

// Each button's columns, indexed by NavBar::Button; every region spans the bar's full height.
constexpr Span kRegions[NavBar::ButtonCount] = {{0, 60},    {70, 140},  {150, 210}, {230, 260},
                                                {260, 340}, {340, 425}, {430, 500}};

// What each button says on the bar, for the keyboard and for screen readers.
const char* const kButtonTexts[NavBar::ButtonCount] = {"About", "Options", "Help", "Start over",
                                                       "Back",  "Next",    "Close"};

}  // namespace

// Initial shown_ flags follow the Button order, so Start over and Back start hidden.
NavBar::NavBar(QWidget* parent)
    : QWidget(parent), shown_{true, true, true, false, false, true, true} {
  setFixedSize(kBarWidth, kBarHeight);
  setMouseTracking(true);
  for (int button = 0; button < ButtonCount; ++button) {
    auto* region = new RegionButton(QString::fromLatin1(kButtonTexts[button]), this);
    region->setGeometry(ButtonRegion(button));
    region->setVisible(shown_[button]);
    // Capturing the index makes a keyboard press raise the same signal as a mouse release.
    connect(region, &QAbstractButton::clicked, this, [this, button] { RaiseClicked(button); });
    regions_[button] = region;
  }
}

QRect NavBar::ButtonRegion(int button) {
  // Each region runs the bar's full 40 pixels of height.
  return QRect(kRegions[button].from, 0, kRegions[button].to - kRegions[button].from, kBarHeight);
}

QSize NavBar::sizeHint() const { return QSize(kBarWidth, kBarHeight); }

void NavBar::SetShown(Button button, bool show) {
  // An unchanged setting costs no repaint.
  if (shown_[button] == show) return;
  shown_[button] = show;
  regions_[button]->setVisible(show);
  // Repainting lets a hidden button's place show the empty bar.
  update();
}

int NavBar::HitTest(QPoint point) const {
  // Gaps between regions, such as columns 60 to 69, and hidden buttons also give -1.
  if (point.y() < 0 || point.y() >= kBarHeight) return -1;
  for (int button = 0; button < ButtonCount; ++button) {
    if (shown_[button] && kRegions[button].from <= point.x() && point.x() < kRegions[button].to) {
      return button;
    }
  }
  return -1;
}

bool NavBar::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // Tooltips go to ShowRegionToolTip; returning true marks the event handled.
    ShowRegionToolTip(this, static_cast<QHelpEvent*>(event));
    return true;
  }
  return QWidget::event(event);
}

void NavBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The empty bar goes down first, so a skipped hidden button leaves it showing.
  PaintEmptyNavBar(painter, rect());
  for (int button = 0; button < ButtonCount; ++button) {
    if (!shown_[button]) continue;
    painter.save();
    // The clip keeps one button's drawing out of its neighbours' regions.
    painter.setClipRect(ButtonRegion(button));
    PaintNavBarButton(painter, button, ButtonRegion(button));
    painter.restore();
  }
}

void NavBar::mouseMoveEvent(QMouseEvent* event) {
  const int hit = HitTest(event->position().toPoint());
  // Still over the same button, or still over none: the cursor stays as it is.
  if (hit == hotButton_) return;
  // Moving straight from one button to the next keeps the hand.
  if (hotButton_ == -1) {
    setCursor(Qt::PointingHandCursor);
  } else if (hit == -1) {
    unsetCursor();
  }
  hotButton_ = hit;
}

void NavBar::mouseReleaseEvent(QMouseEvent* event) {
  // Where the release lands decides; -1 falls through RaiseClicked's default and emits nothing.
  RaiseClicked(HitTest(event->position().toPoint()));
}

void NavBar::RaiseClicked(int button) {
  // Any index outside the seven buttons, -1 included, emits nothing.
  switch (button) {
    case About:
      emit AboutClicked();
      break;
    case Options:
      emit OptionsClicked();
      break;
    case Help:
      emit HelpClicked();
      break;
    case StartOver:
      emit StartOverClicked();
      break;
    case Back:
      emit BackClicked();
      break;
    case Next:
      emit NextClicked();
      break;
    case Close:
      emit CloseClicked();
      break;
    default:
      break;
  }
}

}  // namespace vantrel
