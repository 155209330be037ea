/*
 * Tests NavBar, placed 500×40 in a ControlHost: which button event a release raises by its x
 * position, hover and cursor state, hidden buttons, painting, and the RegionButton children that
 * give keyboard and screen-reader access. Each test gets a fresh fixture. The host places the bar,
 * then a ClickRecorder turns each button signal into its NavBar index, so a test compares
 * recorder.clicks with the sequence it expects. The regions used throughout are About 0–59,
 * Options 70–139, Help 150–209, Start over 230–259, Back 260–339, Next 340–424 and Close 430–499,
 * with gaps between them that raise nothing. Start over and Back are hidden on a new bar, so tests
 * that need them call ShowAll first.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "ControlHost.h"
#include "controls/NavBar.h"
#include "controls/RegionButton.h"

namespace vantrel {
namespace {

// Records which button events the bar raised, by button index.
class ClickRecorder {
 public:
  // Each lambda appends the NavBar index of its signal, so clicks keeps the events in the order
  // the bar raised them.
  explicit ClickRecorder(NavBar& bar) {
    QObject::connect(&bar, &NavBar::AboutClicked, [this] { clicks.push_back(NavBar::About); });
    QObject::connect(&bar, &NavBar::OptionsClicked, [this] { clicks.push_back(NavBar::Options); });
    QObject::connect(&bar, &NavBar::HelpClicked, [this] { clicks.push_back(NavBar::Help); });
    QObject::connect(&bar, &NavBar::StartOverClicked,
                     [this] { clicks.push_back(NavBar::StartOver); });
    QObject::connect(&bar, &NavBar::BackClicked, [this] { clicks.push_back(NavBar::Back); });
    QObject::connect(&bar, &NavBar::NextClicked, [this] { clicks.push_back(NavBar::Next); });
    QObject::connect(&bar, &NavBar::CloseClicked, [this] { clicks.push_back(NavBar::Close); });
  }

  std::vector<int> clicks;
};

class NavBarTest : public ::testing::Test {
 protected:
  // The members are built in the order they are declared. host must exist before Place parents the
  // bar to its window, and recorder needs the bar that Place returned.
  NavBarTest() : bar(host.Place(new NavBar, QSize(500, 40))), recorder(*bar) {}

  void ShowAll() {
    bar->SetShowStartOver(true);
    bar->SetShowBack(true);
  }

  // A press inside the bar and a release at the given point, as a user dragging off the bar does.
  void PressAndRelease(QPoint press, QPoint release) {
    // The press always lands inside the bar and only the release point varies, so a test can tell
    // which point decides the event.
    QTest::mousePress(bar, Qt::LeftButton, {}, press);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, release);
  }

  ControlHost host;
  NavBar* bar;
  ClickRecorder recorder;
};

TEST_F(NavBarTest, NewBarShowsAllButStartOverAndBack) {
  EXPECT_TRUE(bar->ShowAbout());
  EXPECT_TRUE(bar->ShowOptions());
  EXPECT_TRUE(bar->ShowHelp());
  EXPECT_FALSE(bar->ShowStartOver());
  EXPECT_FALSE(bar->ShowBack());
  EXPECT_TRUE(bar->ShowNext());
  EXPECT_TRUE(bar->ShowClose());
  // -1 is the value HotButton gives when no shown button is under the pointer.
  EXPECT_EQ(bar->HotButton(), -1);
}

TEST_F(NavBarTest, ReleaseRaisesTheEventOfTheRegionItFallsIn) {
  ShowAll();
  const struct {
    int x;
    int button;
  } cases[] = {
      {0, NavBar::About},
      {59, NavBar::About},
      {60, -1},
      {69, -1},
      {70, NavBar::Options},
      {139, NavBar::Options},
      {140, -1},
      {149, -1},
      {150, NavBar::Help},
      {209, NavBar::Help},
      {210, -1},
      {229, -1},
      {230, NavBar::StartOver},
      {259, NavBar::StartOver},
      {260, NavBar::Back},
      {339, NavBar::Back},
      {340, NavBar::Next},
      {424, NavBar::Next},
      {425, -1},
      {429, -1},
      {430, NavBar::Close},
      {499, NavBar::Close},
  };
  // Each case clears the record and clicks at mid-height (y = 20). The table checks both end
  // columns of every region and of every gap, so moving any boundary by one pixel fails.
  for (const auto& c : cases) {
    recorder.clicks.clear();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(c.x, 20));
    const std::vector<int> expected =
        c.button < 0 ? std::vector<int>{} : std::vector<int>{c.button};
    EXPECT_EQ(recorder.clicks, expected) << "x = " << c.x;
  }
}

TEST_F(NavBarTest, ReleaseBelowTheBarRaisesNothing) {
  // The bar is 40 high, so y = 40 is the first row below it. y = 39 is its last row, and only that
  // release raises Next.
  PressAndRelease(QPoint(380, 20), QPoint(380, 40));
  PressAndRelease(QPoint(380, 20), QPoint(380, 55));
  EXPECT_TRUE(recorder.clicks.empty());
  PressAndRelease(QPoint(380, 20), QPoint(380, 39));
  EXPECT_EQ(recorder.clicks, std::vector<int>{NavBar::Next});
}

TEST_F(NavBarTest, ReleaseOnAnotherButtonRaisesThatButtonsEvent) {
  // The press is on About (x = 30) and the release is on Close (x = 460). Only Close is raised, so
  // the release point alone picks the button.
  PressAndRelease(QPoint(30, 20), QPoint(460, 20));
  EXPECT_EQ(recorder.clicks, std::vector<int>{NavBar::Close});
}

TEST_F(NavBarTest, AnyMouseButtonClicks) {
  // A right-button click at x = 100, inside Options, still raises Options.
  QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(100, 20));
  EXPECT_EQ(recorder.clicks, std::vector<int>{NavBar::Options});
}

TEST_F(NavBarTest, HiddenButtonRaisesNothingAndShowsNoHand) {
  // Start over and Back are hidden on a new bar; their regions are empty bar.
  for (int x : {240, 300}) {
    // x = 240 lies in the Start over region and x = 300 in the Back region. Both are hidden on a
    // new bar.
    QTest::mouseMove(bar, QPoint(x, 20));
    EXPECT_EQ(bar->HotButton(), -1);
    EXPECT_NE(bar->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, 20));
  }
  EXPECT_TRUE(recorder.clicks.empty());

  // Hiding a button that was shown also stops its events: x = 380 is inside Next.
  bar->SetShowNext(false);
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(380, 20));
  EXPECT_TRUE(recorder.clicks.empty());
}

TEST_F(NavBarTest, HandCursorOverShownButtonsOnly) {
  QTest::mouseMove(bar, QPoint(380, 20));
  EXPECT_EQ(bar->HotButton(), NavBar::Next);
  EXPECT_EQ(bar->cursor().shape(), Qt::PointingHandCursor);

  // Straight from one button to the next keeps the hand.
  QTest::mouseMove(bar, QPoint(440, 20));
  EXPECT_EQ(bar->HotButton(), NavBar::Close);
  EXPECT_EQ(bar->cursor().shape(), Qt::PointingHandCursor);

  // x = 427 lies in the gap between Next (up to 424) and Close (from 430), so there is no hot
  // button and the arrow cursor comes back.
  QTest::mouseMove(bar, QPoint(427, 20));
  EXPECT_EQ(bar->HotButton(), -1);
  EXPECT_EQ(bar->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(NavBarTest, HiddenButtonsShowTheEmptyBar) {
  const QImage full = Render(*bar);
  bar->SetShowAbout(false);
  const QImage withoutAbout = Render(*bar);
  // The About region now looks like the empty gap beside it, column for column.
  for (int x = 0; x < 60; ++x) {
    for (int y = 0; y < 40; ++y) {
      // Column 65 lies in the empty gap at 60–69. Every column of the hidden About region must
      // equal it, row for row.
      ASSERT_EQ(withoutAbout.pixel(x, y), full.pixel(65, y)) << x << "," << y;
    }
  }
  // Everything right of the About region must be unchanged, so hiding one button repaints no other
  // part of the bar.
  EXPECT_EQ(withoutAbout.copy(60, 0, 440, 40), full.copy(60, 0, 440, 40));
}

// The accessible name of the widget with the focus, as a screen reader announces it.
QString FocusedName() {
  QWidget* focused = QApplication::focusWidget();
  // With no focused widget the name is empty, so a comparison fails instead of dereferencing null.
  if (focused == nullptr) return QString();
  return QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name);
}

TEST_F(NavBarTest, TabWalksTheShownButtonsByNameAndEnterOrSpacePressesThem) {
  bar->KeyboardButton(NavBar::About)->setFocus(Qt::TabFocusReason);
  QStringList walked{FocusedName()};
  // Four Tab presses from About reach Options, Help, Next and Close. Start over and Back are
  // hidden on a new bar, so the focus skips them.
  for (int step = 0; step < 4; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walked << FocusedName();
  }
  EXPECT_EQ(walked, QStringList({"About", "Options", "Help", "Next", "Close"}));

  // Return on Close raises Close. Then Space and the keypad Enter on Next each raise Next, so the
  // order in clicks is Close, Next, Next.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  bar->KeyboardButton(NavBar::Next)->setFocus(Qt::BacktabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
  EXPECT_EQ(recorder.clicks, std::vector<int>({NavBar::Close, NavBar::Next, NavBar::Next}));
}

TEST_F(NavBarTest, EveryButtonIsNamedAndAHiddenOneCannotBeReached) {
  const char* const names[] = {"About", "Options", "Help", "Start over", "Back", "Next", "Close"};
  ShowAll();
  // The loop index is the button index, so names must list the buttons in NavBar order. Each
  // keyboard button must carry that name as its accessible name and tooltip, and cover the same
  // region as the mouse hit area.
  for (int button = 0; button < NavBar::ButtonCount; ++button) {
    RegionButton* region = bar->KeyboardButton(button);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(region)->text(QAccessible::Name),
              QString::fromLatin1(names[button]));
    EXPECT_EQ(region->toolTip(), QString::fromLatin1(names[button]));
    EXPECT_EQ(region->geometry(), NavBar::ButtonRegion(button));
  }
  bar->SetShowBack(false);
  // After Back is hidden, Tab from Start over must land on Next, so a hidden button leaves the
  // focus chain.
  bar->KeyboardButton(NavBar::StartOver)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(FocusedName(), "Next");
}

TEST_F(NavBarTest, TheFocusMarkShowsOnlyWhileTheKeyboardMovesTheFocus) {
  const QImage unfocused = Render(*bar);
  // As when a hidden page passes the focus on to the bar.
  bar->KeyboardButton(NavBar::About)->setFocus();
  EXPECT_EQ(Render(*bar), unfocused);
  // Tab moves the focus with TabFocusReason, which must draw the mark, and clearing the focus must
  // remove it again.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), bar->KeyboardButton(NavBar::Options));
  EXPECT_NE(Render(*bar), unfocused);
  bar->KeyboardButton(NavBar::Options)->clearFocus();
  EXPECT_EQ(Render(*bar), unfocused);
}

}  // namespace
}  // namespace vantrel
