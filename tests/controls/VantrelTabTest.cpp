/*
 * Tests VantrelTab, a strip of tabs placed 400×24 in a ControlHost. Captions come from a
 * bar-separated string laid out by TabLayout, which the strip exposes. Tab indexes start at 1, and
 * 0 means no tab. Mouse clicks, drags and the keyboard make a tab current and raise Click with its
 * index. Setting the current tab from code clamps to 1..count and raises nothing. The paint tests
 * give each palette role a distinct colour and check single pixels to see which role paints the
 * background, the base line, the current tab and the icons.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "ControlHost.h"
#include "controls/RegionButton.h"
#include "controls/VantrelTab.h"

namespace vantrel {
namespace {

class VantrelTabTest : public ::testing::Test {
 protected:
  // host must be declared before tab so that Place has a window to parent the strip to.
  VantrelTabTest()
      : tab(host.Place(new VantrelTab, QSize(400, 24))), clicks(tab, &VantrelTab::Click) {}

  // A point well inside the given tab.
  QPoint On(int index) const {
    // The midpoint of a tab's span lies well past its three dead pixels at the left, and y = 12 is
    // half the strip's height.
    return QPoint((tab->Layout().TabLeft(index) + tab->Layout().TabRight(index)) / 2, 12);
  }

  // The strip's own point as the host window sees it.
  QPoint InHost(QPoint point) const { return tab->mapTo(tab->window(), point); }

  ControlHost host;
  VantrelTab* tab;
  QSignalSpy clicks;
};

TEST_F(VantrelTabTest, NewStripHasThreeSampleTabs) {
  EXPECT_EQ(tab->Tabs(), "Tab 1|Tab 2|Tab 3");
  EXPECT_EQ(tab->TabCount(), 3);
  EXPECT_EQ(tab->CurrentTab(), 1);
  EXPECT_EQ(tab->TabSpacing(), 10);
}

TEST_F(VantrelTabTest, SpacingBelowFiveIsStoredAsFive) {
  const struct {
    int set;
    int stored;
  } cases[] = {{3, 5}, {-2, 5}, {5, 5}, {12, 12}};
  for (const auto& c : cases) {
    tab->SetTabSpacing(c.set);
    EXPECT_EQ(tab->TabSpacing(), c.stored) << c.set;
    // The gap from one tab's left edge to the next is that tab's width plus the stored spacing, so
    // 3 and -2 are laid out with 5.
    EXPECT_EQ(tab->Layout().TabLeft(2) - tab->Layout().TabLeft(1),
              tab->Layout().TabWidth(1) + c.stored);
  }
}

TEST_F(VantrelTabTest, SettingTheCurrentTabClampsAndRaisesNothing) {
  const struct {
    int set;
    int current;
  } cases[] = {{9, 3}, {-1, 1}, {2, 2}, {0, 1}, {3, 3}};
  for (const auto& c : cases) {
    tab->SetCurrentTab(c.set);
    EXPECT_EQ(tab->CurrentTab(), c.current) << c.set;
  }
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(VantrelTabTest, ClickingATabMakesItCurrent) {
  QTest::mouseMove(tab, On(2));
  EXPECT_EQ(tab->HotTab(), 2);
  QTest::mouseClick(tab, Qt::LeftButton, {}, On(2));
  EXPECT_EQ(tab->CurrentTab(), 2);
  // The click clears the hot tab even though the pointer stays over it.
  EXPECT_EQ(tab->HotTab(), 0);
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks.at(0).at(0).toInt(), 2);
}

TEST_F(VantrelTabTest, ClickingTheCurrentTabRaisesClickAgain) {
  QTest::mouseMove(tab, On(1));
  QTest::mouseClick(tab, Qt::LeftButton, {}, On(1));
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
  EXPECT_EQ(tab->CurrentTab(), 1);
}

TEST_F(VantrelTabTest, ReleaseWithNoTabUnderThePointerDoesNothing) {
  // TabLeft(2) + 1 is among the first three pixels of tab 2, which hit nothing.
  const QPoint leftEnd(tab->Layout().TabLeft(2) + 1, 12);
  QTest::mouseMove(tab, leftEnd);
  QTest::mouseClick(tab, Qt::LeftButton, {}, leftEnd);
  QTest::mouseMove(tab, QPoint(395, 12));
  QTest::mouseClick(tab, Qt::LeftButton, {}, QPoint(395, 12));
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(tab->CurrentTab(), 1);
}

TEST_F(VantrelTabTest, HotTabFollowsThePointerAndEndsOutsideTheStrip) {
  QTest::mouseMove(tab, On(3));
  EXPECT_EQ(tab->HotTab(), 3);
  EXPECT_EQ(QWidget::mouseGrabber(), tab);
  QTest::mouseMove(tab, On(2));
  EXPECT_EQ(tab->HotTab(), 2);
  // Above the strip, in the host window: the capture brings the move to the strip.
  QTest::mouseMove(host.Window(), InHost(QPoint(On(2).x(), -20)));
  EXPECT_EQ(tab->HotTab(), 0);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(VantrelTabTest, DisablingTheStripLetsGoOfThePointer) {
  QTest::mouseMove(tab, On(2));
  ASSERT_EQ(QWidget::mouseGrabber(), tab);
  tab->setEnabled(false);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(tab->HotTab(), 0);
}

TEST_F(VantrelTabTest, DraggingOverATabSwitchesToItButNothingCanBeDropped) {
  QMimeData data;
  data.setText("word");
  QDragEnterEvent enter(On(1), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
  // The drag starts over tab 1, which is already current.
  QCoreApplication::sendEvent(tab, &enter);
  auto dragOver = [&](QPoint point) {
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tab, &move);
    EXPECT_FALSE(move.isAccepted());
    EXPECT_EQ(move.dropAction(), Qt::IgnoreAction);
  };
  // Each move over a tab must leave the drag unaccepted with IgnoreAction, so nothing can be
  // dropped.
  dragOver(On(3));
  EXPECT_EQ(tab->CurrentTab(), 3);
  // A second move over the tab that is already current raises no more Click, so only one Click,
  // for tab 3, is recorded in all.
  dragOver(On(3));
  dragOver(QPoint(395, 12));
  EXPECT_EQ(tab->CurrentTab(), 3);
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks.at(0).at(0).toInt(), 3);
}

TEST_F(VantrelTabTest, ACurrentTabBeyondFewerTabsIsDrawnWithoutFault) {
  tab->SetCurrentTab(3);
  // The current tab was 3 and only one tab is left. Rendering must still give an image, and with
  // no tabs a click raises nothing.
  tab->SetTabs("Only");
  EXPECT_EQ(tab->TabCount(), 1);
  EXPECT_FALSE(Render(*tab).isNull());
  tab->SetTabs("");
  EXPECT_EQ(tab->TabCount(), 0);
  QTest::mouseMove(tab, QPoint(20, 12));
  QTest::mouseClick(tab, Qt::LeftButton, {}, QPoint(20, 12));
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(VantrelTabTest, ALargerFontWidensTheTabs) {
  const int before = tab->Layout().NaturalWidth(1);
  QFont larger = tab->font();
  larger.setPixelSize(30);
  tab->setFont(larger);
  // The layout measures captions with the strip's font, so a larger font widens the natural width.
  EXPECT_GT(tab->Layout().NaturalWidth(1), before);
}

// Paints the strip with a palette whose colours are all different, to tell the parts apart.
class VantrelTabPaintTest : public VantrelTabTest {
 protected:
  // Each role gets a colour no other role has, so a pixel shows which role painted it.
  VantrelTabPaintTest() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(100, 150, 200));  // button face
    palette.setColor(QPalette::Dark, QColor(60, 60, 60));       // button shadow
    palette.setColor(QPalette::Light, QColor(250, 250, 240));   // 3D highlight
    palette.setColor(QPalette::Midlight, QColor(230, 230, 220));
    palette.setColor(QPalette::Shadow, QColor(10, 10, 10));
    tab->setPalette(palette);
    // Three one-letter captions keep the tabs short, so x = 390 and TabRight(3) + 20 fall on empty
    // background.
    tab->SetTabs("A|B|C");
  }

  QColor Pixel(int x, int y) { return QColor(Render(*tab).pixel(x, y)); }
};

TEST_F(VantrelTabPaintTest, ThreeDLightBackgroundIsHalfWayToWhite) {
  // The background is the button face taken half way to white, dropping fractions: (100 + 255) / 2
  // = 177, (150 + 255) / 2 = 202, (200 + 255) / 2 = 227.
  EXPECT_EQ(Pixel(390, 12), QColor(177, 202, 227));
  tab->SetBackColor(OleRgb(1, 2, 3));
  // An explicit back colour replaces the derived background.
  EXPECT_EQ(Pixel(390, 12), QColor(1, 2, 3));
}

TEST_F(VantrelTabPaintTest, BaseLineFollowsTheAlignment) {
  const int right = tab->Layout().TabRight(3);
  // By default row 0 beyond the tabs is the 3D highlight line and the bottom row is background.
  EXPECT_EQ(Pixel(right + 20, 0), QColor(250, 250, 240));
  EXPECT_EQ(Pixel(right + 20, 23), QColor(177, 202, 227));

  tab->SetAlignTop(true);
  // Aligned to the top, the line moves to the bottom row and is painted in the button shadow
  // colour.
  EXPECT_EQ(Pixel(right + 20, 0), QColor(177, 202, 227));
  EXPECT_EQ(Pixel(right + 20, 23), QColor(60, 60, 60));

  tab->SetThickBorder(true);
  // A thick border adds the Shadow colour on the bottom row, with the button shadow moved up to
  // row 22.
  EXPECT_EQ(Pixel(right + 20, 23), QColor(10, 10, 10));
  EXPECT_EQ(Pixel(right + 20, 22), QColor(60, 60, 60));
}

TEST_F(VantrelTabPaintTest, CurrentTabShowsTheTabColor) {
  tab->SetTabColor(OleRgb(200, 40, 40));
  tab->SetCurrentTab(2);
  const QPoint inside(tab->Layout().TabLeft(2) + 3, 12);
  // Three pixels in from its left edge, the current tab shows the tab colour, while tab 1 shows
  // the background.
  EXPECT_EQ(Pixel(inside.x(), inside.y()), QColor(200, 40, 40));
  EXPECT_EQ(Pixel(tab->Layout().TabLeft(1) + 3, 12), QColor(177, 202, 227));
}

TEST_F(VantrelTabPaintTest, IconsTakeTheBackgroundOfTheirTab) {
  // Two 16-pixel icons in solid magenta. The expected pixels show the tab background where they
  // are drawn.
  QImage strip(2 * 16, 16, QImage::Format_RGB32);
  strip.fill(QColor(255, 0, 255));
  tab->SetTabColor(OleRgb(200, 40, 40));
  tab->SetInlineIcons(true);
  tab->SetPicture(strip);
  // Inline icons sit left of the caption, vertically centred.
  const int y = (24 - 16) / 2 + 8;
  // Left edge plus spacing 10 and the 1-pixel gap gives the icon's left, and + 8 its middle
  // column. Tab 1 is current and shows the tab colour, tab 2 the background.
  EXPECT_EQ(Pixel(tab->Layout().TabLeft(1) + 10 + 1 + 8, y), QColor(200, 40, 40));
  EXPECT_EQ(Pixel(tab->Layout().TabLeft(2) + 10 + 1 + 8, y), QColor(177, 202, 227));
}

TEST_F(VantrelTabTest, EachTabIsReachedWithTabByItsCaptionAndChosenWithEnterOrSpace) {
  tab->SetTabs("Save crossword|Print crossword|Save as a web page|Publish crossword");
  tab->KeyboardTab(1)->setFocus(Qt::TabFocusReason);
  QStringList walked;
  for (int step = 0; step < 4; ++step) {
    QWidget* focused = QApplication::focusWidget();
    walked << QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name);
    EXPECT_EQ(focused->toolTip(), walked.last());
    // The last tab gets no Tab press, so the focus stays on it for the keys below.
    if (step < 3) QTest::keyClick(focused, Qt::Key_Tab);
  }
  EXPECT_EQ(walked, tab->Tabs().split('|'));

  // Return and Space on the fourth tab each raise Click with 4, even though the first already made
  // it current.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(tab->CurrentTab(), 4);
  ASSERT_EQ(clicks.count(), 2);
  EXPECT_EQ(clicks.at(0).at(0).toInt(), 4);
  EXPECT_EQ(clicks.at(1).at(0).toInt(), 4);
}

TEST_F(VantrelTabTest, TheKeyboardTabsFollowTheCaptionsAndTheirPlaces) {
  tab->SetTabs("Crossword|Language");
  // One RegionButton per caption, with old ones removed when the captions change.
  EXPECT_EQ(tab->findChildren<RegionButton*>().size(), 2);
  EXPECT_EQ(tab->KeyboardTab(2)->text(), "Language");
  EXPECT_EQ(tab->KeyboardTab(2)->geometry().left(), tab->Layout().TabLeft(2));
  // QRect's right() is inclusive, so right() + 1 is the tab's exclusive end.
  EXPECT_EQ(tab->KeyboardTab(2)->geometry().right() + 1, tab->Layout().TabRight(2));
  tab->SetTabs("");
  EXPECT_TRUE(tab->findChildren<RegionButton*>().isEmpty());
}

}  // namespace
}  // namespace vantrel
