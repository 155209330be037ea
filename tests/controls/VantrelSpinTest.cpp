/*
 * Tests VantrelSpin, a number box with scroll arrows placed 60×20 in a ControlHost. The child line
 * edit "MainBox" and scroll bar "ValueScroll" are found by object name. A second line edit,
 * elsewhere, sits at the host's top-left as a place to move the focus to, which commits typed
 * text. Click carries the new value and then the old one. Every value set through SetValue raises
 * it, but typed text and arrow clicks raise it only when the value changes. Min, Max and Value
 * keep min ≤ value ≤ max.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "ControlHost.h"
#include "controls/VantrelSpin.h"

namespace vantrel {
namespace {

class VantrelSpinTest : public ::testing::Test {
 protected:
  // findChild returns null when no child has the name. NewBox asserts on that before other tests
  // rely on the pointers.
  VantrelSpinTest()
      : spin(host.Place(new VantrelSpin, QSize(60, 20))),
        box(spin->findChild<QLineEdit*>("MainBox")),
        arrows(spin->findChild<QScrollBar*>("ValueScroll")),
        elsewhere(new QLineEdit(host.Window())),
        clicks(spin, &VantrelSpin::Click) {
    elsewhere->setGeometry(0, 0, 40, 20);
    elsewhere->show();
  }

  // Sets up a range and value, then forgets the events that raised.
  void Start(int min, int max, int value) {
    // Max is set before Min: a Min above the current Max drags Max up, as tested below.
    spin->SetMax(max);
    spin->SetMin(min);
    spin->SetValue(value);
    // Clears the Click signals the setup raised, so each test counts only its own.
    clicks.clear();
  }

  // Types into the box as a user does after clicking in it, then moves the focus away.
  void TypeAndLeave(const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    // Selecting all first makes the typed text replace the shown value instead of adding to it.
    box->selectAll();
    QTest::keyClicks(box, text);
    // Moving the focus to another widget is what commits the typed text.
    elsewhere->setFocus(Qt::TabFocusReason);
  }

  std::pair<int, int> Click(int index) const {
    // Each recorded Click holds the new value at argument 0 and the old value at argument 1.
    return {clicks.at(index).at(0).toInt(), clicks.at(index).at(1).toInt()};
  }

  ControlHost host;
  VantrelSpin* spin;
  QLineEdit* box;
  QScrollBar* arrows;
  QLineEdit* elsewhere;
  QSignalSpy clicks;
};

TEST_F(VantrelSpinTest, NewBox) {
  ASSERT_NE(box, nullptr);
  ASSERT_NE(arrows, nullptr);
  EXPECT_EQ(spin->Min(), 0);
  EXPECT_EQ(spin->Max(), 100);
  EXPECT_EQ(spin->Value(), 0);
  EXPECT_EQ(box->text(), "0");
}

TEST_F(VantrelSpinTest, SettingTheValueClampsAndAlwaysRaisesClick) {
  Start(1, 250, 5);
  const struct {
    int set;
    int stored;
  } cases[] = {{300, 250}, {0, 1}, {-40, 1}, {17, 17}, {17, 17}};
  int previous = 5;
  for (int i = 0; i < int(std::size(cases)); ++i) {
    spin->SetValue(cases[i].set);
    EXPECT_EQ(spin->Value(), cases[i].stored) << cases[i].set;
    EXPECT_EQ(box->text(), QString::number(cases[i].stored));
    // After each set the text cursor sits at the end of the text.
    EXPECT_EQ(box->cursorPosition(), box->text().size());
    ASSERT_EQ(clicks.count(), i + 1);
    EXPECT_EQ(Click(i), std::make_pair(cases[i].stored, previous));
    previous = cases[i].stored;
  }
}

TEST_F(VantrelSpinTest, TypingThenLeavingTakesTheClampedNumber) {
  Start(1, 250, 5);
  TypeAndLeave("300");
  EXPECT_EQ(box->text(), "250");
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(Click(0), std::make_pair(250, 5));
  EXPECT_EQ(spin->Value(), 250);
}

TEST_F(VantrelSpinTest, TypedTextIsReadAsANumber) {
  const struct {
    const char* typed;
    int value;
  } cases[] = {{" 42 ", 42}, {"0", 1},      {"-7", 1},   {"12.5", 12},
               {"13.5", 14}, {"1e20", 250}, {"-1e20", 1}};
  for (const auto& c : cases) {
    Start(1, 250, 100);
    TypeAndLeave(c.typed);
    EXPECT_EQ(spin->Value(), c.value) << c.typed;
    EXPECT_EQ(box->text(), QString::number(c.value)) << c.typed;
  }
}

TEST_F(VantrelSpinTest, TextThatIsNoNumberRestoresTheValue) {
  // Text that is empty, has trailing letters or spells nan or inf must restore the shown value and
  // raise nothing.
  for (const char* typed : {"abc", "", "12abc", "nan", "inf"}) {
    Start(0, 100, 33);
    TypeAndLeave(typed);
    EXPECT_EQ(box->text(), "33") << typed;
    EXPECT_EQ(clicks.count(), 0) << typed;
  }
}

TEST_F(VantrelSpinTest, TypingTheSameValueRaisesNothing) {
  Start(0, 100, 33);
  TypeAndLeave("33");
  // Unlike SetValue, typing the current value raises no Click.
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(VantrelSpinTest, ReadingTheValueTakesTheTypedText) {
  Start(0, 100, 10);
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, "64");
  // Value() reads the typed text while the box still has the focus and commits it, which raises
  // Click.
  EXPECT_EQ(spin->Value(), 64);
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(Click(0), std::make_pair(64, 10));
}

TEST_F(VantrelSpinTest, ClickDuringATypedChangeStillSeesTheOldValue) {
  Start(0, 100, 10);
  int seen = -1;
  QObject::connect(spin, &VantrelSpin::Click, [&] { seen = spin->Value(); });
  TypeAndLeave("20");
  // The handler runs before the stored value changes, so Value() inside Click still returns the
  // old value.
  EXPECT_EQ(seen, 10);
  EXPECT_EQ(spin->Value(), 20);
}

TEST_F(VantrelSpinTest, RaisingMinAboveMaxRaisesMaxAndValueWithIt) {
  Start(0, 100, 50);
  spin->SetMin(200);
  EXPECT_EQ(spin->Max(), 200);
  EXPECT_EQ(spin->Value(), 200);
  // More than one Click may come from this change, so only the last one is checked.
  ASSERT_GE(clicks.count(), 1);
  EXPECT_EQ(Click(clicks.count() - 1), std::make_pair(200, 50));
}

TEST_F(VantrelSpinTest, MaxBelowMinBecomesMin) {
  Start(10, 100, 50);
  spin->SetMax(3);
  EXPECT_EQ(spin->Max(), 10);
  EXPECT_EQ(spin->Value(), 10);
}

TEST_F(VantrelSpinTest, LoweringMaxBelowTheValueLowersTheValue) {
  Start(0, 100, 80);
  spin->SetMax(60);
  EXPECT_EQ(spin->Value(), 60);
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(Click(0), std::make_pair(60, 80));
}

TEST_F(VantrelSpinTest, UpperArrowRaisesTheValue) {
  Start(5, 7, 6);
  // Points near the top and the bottom of the scroll bar hit the up and down arrows.
  const QPoint upper(arrows->width() / 2, 2);
  const QPoint lower(arrows->width() / 2, arrows->height() - 3);
  QTest::mouseClick(arrows, Qt::LeftButton, {}, upper);
  EXPECT_EQ(spin->Value(), 7);
  QTest::mouseClick(arrows, Qt::LeftButton, {}, upper);  // already at the top
  EXPECT_EQ(spin->Value(), 7);
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(Click(0), std::make_pair(7, 6));
  EXPECT_EQ(box->text(), "7");

  QTest::mouseClick(arrows, Qt::LeftButton, {}, lower);
  QTest::mouseClick(arrows, Qt::LeftButton, {}, lower);
  QTest::mouseClick(arrows, Qt::LeftButton, {}, lower);
  EXPECT_EQ(spin->Value(), 5);
  // From 7 the three down clicks give 6, 5 and then stay at 5. Only changes raise Click: one up
  // and two down make 3.
  EXPECT_EQ(clicks.count(), 3);
}

TEST_F(VantrelSpinTest, FocusSelectsTheWholeText) {
  Start(0, 1000, 250);
  // Each focus reason, mouse, Tab or other, must select the whole text.
  for (Qt::FocusReason reason : {Qt::MouseFocusReason, Qt::TabFocusReason, Qt::OtherFocusReason}) {
    elsewhere->setFocus();
    box->deselect();
    box->setFocus(reason);
    EXPECT_EQ(box->selectedText(), "250") << reason;
  }
  box->deselect();
  spin->SelectAll();
  EXPECT_EQ(box->selectedText(), "250");
}

TEST_F(VantrelSpinTest, SizeIsAlwaysTwentyHighAndAtLeastThirtyWide) {
  const struct {
    QSize set;
    QSize size;
  } cases[] = {{QSize(25, 30), QSize(30, 20)},
               {QSize(80, 12), QSize(80, 20)},
               {QSize(45, 20), QSize(45, 20)}};
  for (const auto& c : cases) {
    spin->resize(c.set);
    EXPECT_EQ(spin->size(), c.size) << c.set.width() << "x" << c.set.height();
    // Box and arrows are placed from the clamped width. At 30 wide the box is (1, 1, 15, 18) and
    // the arrows sit at x = 17, 13 wide and the full 20 high.
    EXPECT_EQ(box->geometry(), QRect(1, 1, c.size.width() - 15, 18));
    EXPECT_EQ(arrows->geometry(), QRect(c.size.width() - 13, 0, 13, 20));
  }
}

TEST_F(VantrelSpinTest, EnabledAppliesToBoxAndArrows) {
  spin->setEnabled(false);
  EXPECT_FALSE(box->isEnabled());
  EXPECT_FALSE(arrows->isEnabled());
  spin->setEnabled(true);
  EXPECT_TRUE(box->isEnabled());
  EXPECT_TRUE(arrows->isEnabled());
}

}  // namespace
}  // namespace vantrel
