/*
 * Tests VantrelLink, a clickable caption placed 120×20 in a ControlHost: when a press and release
 * raise Click, how hovering grabs the pointer and sets the hand cursor, where the caption is
 * drawn, which colour paints it, and how the keyboard and screen readers reach it. Each test
 * starts with the caption "Save crossword" and a QSignalSpy counting Click. Events that must not
 * reach the label first are sent to the host window at points mapped by InHost.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include "ControlHost.h"
#include "controls/VantrelLink.h"

namespace vantrel {
namespace {

class VantrelLinkTest : public ::testing::Test {
 protected:
  // host must be declared before link so that Place has a window to parent the label to.
  VantrelLinkTest()
      : link(host.Place(new VantrelLink, QSize(120, 20))), clicks(link, &VantrelLink::Click) {
    link->SetCaption("Save crossword");
  }

  // A point of the label as the host window sees it.
  QPoint InHost(QPoint point) const { return link->mapTo(link->window(), point); }

  ControlHost host;
  VantrelLink* link;
  QSignalSpy clicks;
  // inside is the label's centre. outside has the same x but lies 20 pixels below the label, in
  // the host window.
  const QPoint inside{60, 10};
  const QPoint outside{60, 40};
};

TEST_F(VantrelLinkTest, NewLabel) {
  const VantrelLink fresh;
  // A label built on its own shows the defaults before any setter runs.
  EXPECT_EQ(fresh.Caption(), "Link");
  EXPECT_TRUE(fresh.Center());
  EXPECT_EQ(fresh.ForeColor(), OleRgb(49, 106, 197));
  EXPECT_EQ(fresh.HoverColor(), OleRgb(255, 128, 0));
}

TEST_F(VantrelLinkTest, PressAndReleaseOverTheLabelClicks) {
  QTest::mouseMove(link, inside);
  QTest::mouseClick(link, Qt::LeftButton, {}, inside);
  EXPECT_EQ(clicks.count(), 1);
  // The click ends the hover even though the pointer stays over the label.
  EXPECT_FALSE(link->Hovering());
}

TEST_F(VantrelLinkTest, ReleaseOutsideRaisesNothingButComingBackInDoes) {
  QTest::mousePress(link, Qt::LeftButton, {}, inside);
  QTest::mouseMove(link, outside);
  QTest::mouseRelease(link, Qt::LeftButton, {}, outside);
  EXPECT_EQ(clicks.count(), 0);

  QTest::mousePress(link, Qt::LeftButton, {}, inside);
  QTest::mouseMove(link, outside);
  // Coming back in before the release is enough to raise Click once.
  QTest::mouseMove(link, inside);
  QTest::mouseRelease(link, Qt::LeftButton, {}, inside);
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(VantrelLinkTest, PressThatBeganOutsideRaisesNothing) {
  // The press goes to the host window, so the label never sees it, and the release over the label
  // must not count as a click.
  QTest::mousePress(host.Window(), Qt::LeftButton, {}, InHost(outside));
  QTest::mouseMove(host.Window(), InHost(inside));
  QTest::mouseRelease(host.Window(), Qt::LeftButton, {}, InHost(inside));
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(VantrelLinkTest, HoveringCapturesUntilThePointerLeaves) {
  QTest::mouseMove(link, inside);
  EXPECT_TRUE(link->Hovering());
  // While hovered the label grabs the mouse, so it still gets the move that takes the pointer out.
  EXPECT_EQ(QWidget::mouseGrabber(), link);
  // The label spans x = 0–119, so x = 120 is the first column outside it.
  QTest::mouseMove(host.Window(), InHost(QPoint(120, 10)));  // one past the right edge
  EXPECT_FALSE(link->Hovering());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(VantrelLinkTest, DisabledLabelRaisesNothingAndShowsNoHand) {
  EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
  link->setEnabled(false);
  EXPECT_NE(link->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseMove(link, inside);
  QTest::mouseClick(link, Qt::LeftButton, {}, inside);
  EXPECT_EQ(clicks.count(), 0);
  link->setEnabled(true);
  EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(VantrelLinkTest, DisablingWhileHoveredLetsGoOfThePointer) {
  QTest::mouseMove(link, inside);
  ASSERT_EQ(QWidget::mouseGrabber(), link);
  // Disabling must end the grab and the hover on its own, with no further pointer move.
  link->setEnabled(false);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_FALSE(link->Hovering());
}

TEST_F(VantrelLinkTest, CaptionPosition) {
  const QFontMetrics metrics = link->fontMetrics();
  const int textWidth = metrics.horizontalAdvance("Save crossword");
  // Centred, the caption starts at half the spare width and half the spare height, in integer
  // division.
  EXPECT_EQ(link->TextPosition(), QPoint((120 - textWidth) / 2, (20 - metrics.height()) / 2));

  link->SetCenter(false);
  // Uncentred, the caption stays at (0, 0) for any size, even one smaller than the text.
  for (const QSize size : {QSize(120, 20), QSize(300, 90), QSize(10, 5)}) {
    link->resize(size);
    EXPECT_EQ(link->TextPosition(), QPoint(0, 0)) << size.width();
  }
}

TEST_F(VantrelLinkTest, ANewFontRecentresTheCaption) {
  QFont larger = link->font();
  larger.setPixelSize(16);
  link->setFont(larger);
  const QFontMetrics metrics(larger);
  // Setting a font must recompute the position from the new metrics.
  EXPECT_EQ(link->TextPosition().x(), (120 - metrics.horizontalAdvance("Save crossword")) / 2);
}

// Counts the pixels of one exact colour: text of a large bold font has solid strokes.
int CountColor(const QImage& image, QColor color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    // Only exact matches count. Anti-aliased edges blend colours, so only the solid strokes of a
    // large bold font give reliable counts.
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == color.rgb() ? 1 : 0;
  }
  return count;
}

TEST_F(VantrelLinkTest, CaptionColorFollowsHoverAndEnabledState) {
  QFont bold = link->font();
  bold.setPixelSize(18);
  bold.setBold(true);
  link->setFont(bold);
  link->SetForeColor(OleRgb(10, 20, 200));
  link->SetHoverColor(OleRgb(220, 110, 0));
  QPalette palette = link->palette();
  // The disabled grey is chosen so that no other colour on the label matches it.
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 129));
  link->setPalette(palette);
  const QColor fore(10, 20, 200), hover(220, 110, 0), grey(128, 128, 129);

  QImage image = Render(*link);
  EXPECT_GT(CountColor(image, fore), 0);
  EXPECT_EQ(CountColor(image, hover), 0);

  QTest::mouseMove(link, inside);
  image = Render(*link);
  EXPECT_EQ(CountColor(image, fore), 0);
  // The underline adds a line of hover colour as long as the caption.
  EXPECT_GT(CountColor(image, hover), link->fontMetrics().horizontalAdvance("Save crossword"));

  // The pointer leaves first, so the disabled rendering starts from an unhovered label.
  QTest::mouseMove(host.Window(), InHost(outside));
  link->setEnabled(false);
  image = Render(*link);
  EXPECT_EQ(CountColor(image, fore), 0);
  EXPECT_GT(CountColor(image, grey), 0);
}

TEST_F(VantrelLinkTest, EnterAndSpaceClickOnceTabHasBroughtTheFocus) {
  EXPECT_EQ(link->focusPolicy(), Qt::TabFocus);
  link->setFocus(Qt::TabFocusReason);
  QTest::keyClick(link, Qt::Key_Return);
  QTest::keyClick(link, Qt::Key_Space);
  QTest::keyClick(link, Qt::Key_Enter);
  // Return, Space and the keypad Enter each click, while a letter key does not, so the count is 3.
  QTest::keyClick(link, Qt::Key_A);
  EXPECT_EQ(clicks.count(), 3);

  link->setEnabled(false);
  // Activate on a disabled label raises nothing.
  link->Activate();
  EXPECT_EQ(clicks.count(), 3);
}

TEST_F(VantrelLinkTest, TheCaptionIsTheAccessibleNameAndTheTooltip) {
  EXPECT_EQ(QAccessible::queryAccessibleInterface(link)->text(QAccessible::Name), "Save crossword");
  EXPECT_EQ(link->toolTip(), "Save crossword");
  // A new caption must update both the accessible name and the tooltip.
  link->SetCaption("Print everything checked above");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(link)->text(QAccessible::Name),
            "Print everything checked above");
  EXPECT_EQ(link->toolTip(), "Print everything checked above");
}

TEST_F(VantrelLinkTest, TheFocusMarkShowsOnlyWhileTheKeyboardMovesTheFocus) {
  const QImage unfocused = Render(*link);
  // setFocus() without a reason is OtherFocusReason, which must not draw the focus mark.
  link->setFocus();
  EXPECT_EQ(Render(*link), unfocused);
  // The label is the window's only stop, so Tab brings the focus back to it by the keyboard.
  QTest::keyClick(link, Qt::Key_Tab);
  ASSERT_TRUE(link->hasFocus());
  EXPECT_NE(Render(*link), unfocused);
  link->clearFocus();
  EXPECT_EQ(Render(*link), unfocused);
}

}  // namespace
}  // namespace vantrel
