#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "ControlHost.h"
#include "controls/NavBar.h"

namespace vantrel {
namespace {

// Records which button events the bar raised, by button index.
class ClickRecorder {
 public:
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
  NavBarTest() : bar(host.Place(new NavBar, QSize(500, 40))), recorder(*bar) {}

  void ShowAll() {
    bar->SetShowStartOver(true);
    bar->SetShowBack(true);
  }

  // A press inside the bar and a release at the given point, as a user dragging off the bar does.
  void PressAndRelease(QPoint press, QPoint release) {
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
  for (const auto& c : cases) {
    recorder.clicks.clear();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(c.x, 20));
    const std::vector<int> expected =
        c.button < 0 ? std::vector<int>{} : std::vector<int>{c.button};
    EXPECT_EQ(recorder.clicks, expected) << "x = " << c.x;
  }
}

TEST_F(NavBarTest, ReleaseBelowTheBarRaisesNothing) {
  PressAndRelease(QPoint(380, 20), QPoint(380, 40));
  PressAndRelease(QPoint(380, 20), QPoint(380, 55));
  EXPECT_TRUE(recorder.clicks.empty());
  PressAndRelease(QPoint(380, 20), QPoint(380, 39));
  EXPECT_EQ(recorder.clicks, std::vector<int>{NavBar::Next});
}

TEST_F(NavBarTest, ReleaseOnAnotherButtonRaisesThatButtonsEvent) {
  PressAndRelease(QPoint(30, 20), QPoint(460, 20));
  EXPECT_EQ(recorder.clicks, std::vector<int>{NavBar::Close});
}

TEST_F(NavBarTest, AnyMouseButtonClicks) {
  QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(100, 20));
  EXPECT_EQ(recorder.clicks, std::vector<int>{NavBar::Options});
}

TEST_F(NavBarTest, HiddenButtonRaisesNothingAndShowsNoHand) {
  // Start over and Back are hidden on a new bar; their regions are empty bar.
  for (int x : {240, 300}) {
    QTest::mouseMove(bar, QPoint(x, 20));
    EXPECT_EQ(bar->HotButton(), -1);
    EXPECT_NE(bar->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, 20));
  }
  EXPECT_TRUE(recorder.clicks.empty());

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
      ASSERT_EQ(withoutAbout.pixel(x, y), full.pixel(65, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(withoutAbout.copy(60, 0, 440, 40), full.copy(60, 0, 440, 40));
}

}  // namespace
}  // namespace vantrel
