/*
 * Widget tests for the auto-update dialog and its parts, driven by synthetic mouse events and by
 * rendering widgets into images. Hotspot tests check the hover offset into a picture sheet and
 * when a release counts as a click. Marquee tests check how the light moves and that the height is
 * fixed, and form tests check layout, pictures and text. DialogTest runs a control's modal dialog
 * against the fixture's update server: a callback presses Update, waits for the page the check
 * should end on and closes the dialog. ShownPage counts a page as shown only when it is the sole
 * visible panel.
 */
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>
#include <optional>

#include "ControlFixture.h"
#include "ModalDriver.h"
#include "autoupdate/AutoUpdateArtwork.h"
#include "autoupdate/AutoUpdateForm.h"
#include "autoupdate/ClickableLabel.h"
#include "autoupdate/LibraryAboutForm.h"
#include "autoupdate/VantrelHotspot.h"
#include "autoupdate/VantrelMarquee.h"

namespace vantrel::autoupdate {
namespace {

using testing::ControlFixture;
using testing::FakePackage;
using testing::ModalDriver;

// Ten seconds, the limit for waiting on a page or on the dialog to go away.
constexpr int kWait = 10000;

// The held-buttons state includes the button only for a press, since on release Qt reports the
// button as no longer held. sendEvent delivers the event synchronously, so its effects are visible
// on return without running the event loop.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button,
                    type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// The move comes first so the hotspot sees the pointer inside before the press; (5, 5) lies inside
// any widget at least 6 pixels square.
void Click(QWidget* hotspot) {
  SendMouse(hotspot, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton);
  SendMouse(hotspot, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
  SendMouse(hotspot, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton);
}

// The one page of the dialog that shows; nothing when none or more than one shows.
std::optional<UpdatePanel> ShownPage(const AutoUpdateForm& form) {
  std::optional<UpdatePanel> shown;
  for (UpdatePanel page : kUpdatePanels) {
    if (!form.Panel(page)->isVisible()) continue;
    // A second visible panel means the dialog is between pages, so no single page is reported.
    if (shown) return std::nullopt;
    shown = page;
  }
  return shown;
}

bool WaitForPage(const AutoUpdateForm& form, UpdatePanel page) {
  // qWaitFor processes events while it polls, so network replies and timers keep running during
  // the wait.
  return QTest::qWaitFor([&] { return ShownPage(form) == page; }, kWait);
}

// grab renders the widget into a pixmap, so the colour is what it paints, not what a window
// manager shows.
QColor ColorAt(QWidget* widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }

TEST(VantrelHotspotTest, HoverShowsTheImageBelowAndOnlyAReleaseInsideClicks) {
  // The sheet is white on its left half; its right half is red on top and blue below. With
  // PictureX 10, the 10 by 10 button shows red, and hovering shows the image 10 pixels lower,
  // blue.
  QPixmap sheet(20, 20);
  sheet.fill(Qt::white);
  {
    QPainter painter(&sheet);
    painter.fillRect(10, 0, 10, 10, Qt::red);
    painter.fillRect(10, 10, 10, 10, Qt::blue);
  }
  QWidget window;
  auto* button = new VantrelHotspot(&window);
  button->setGeometry(0, 0, 10, 10);
  button->SetPicture(sheet);
  button->SetPictureX(10);
  window.show();
  QSignalSpy clicks(button, &VantrelHotspot::Click);

  EXPECT_EQ(ColorAt(button, {5, 5}), QColor(Qt::red));
  SendMouse(button, QEvent::MouseMove, {3, 3}, Qt::NoButton);
  EXPECT_TRUE(button->Hovering());
  EXPECT_EQ(ColorAt(button, {5, 5}), QColor(Qt::blue));
  // Width 10 covers x from 0 to 9, so x = 10 is outside and hovering ends.
  SendMouse(button, QEvent::MouseMove, {10, 4}, Qt::NoButton);
  EXPECT_FALSE(button->Hovering()) << "the pointer left";
  EXPECT_EQ(ColorAt(button, {5, 5}), QColor(Qt::red));

  SendMouse(button, QEvent::MouseMove, {3, 3}, Qt::NoButton);
  SendMouse(button, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton);
  // The release at y = -1 is outside, so the press does not become a click and hovering is
  // cleared.
  SendMouse(button, QEvent::MouseButtonRelease, {3, -1}, Qt::LeftButton);
  EXPECT_EQ(clicks.size(), 0);
  EXPECT_FALSE(button->Hovering());

  SendMouse(button, QEvent::MouseMove, {3, 3}, Qt::NoButton);
  // Only a move precedes this right-button release, yet a release inside still yields one click;
  // afterwards hovering is off and the red picture returns.
  SendMouse(button, QEvent::MouseButtonRelease, {9, 9}, Qt::RightButton);
  EXPECT_EQ(clicks.size(), 1);
  EXPECT_FALSE(button->Hovering());
  EXPECT_EQ(ColorAt(button, {5, 5}), QColor(Qt::red));
}

TEST(VantrelMarqueeTest, LightRunsLeftAndWraps) {
  VantrelMarquee light;
  // At 160 pixels wide the strip holds 8 lights, 20 pixels each.
  light.resize(160, 20);
  light.show();
  ASSERT_EQ(light.LightCount(), 8);
  // A cell's frame is its distance behind the light, counted rightwards and capped at 5. After one
  // Cycle the light wraps from 0 to 7, so cell 0 is 1 behind and cell 4 is (4 - 7) mod 8 = 5.
  const std::vector<int> atStart{0, 1, 2, 3, 4, 5, 5, 5};
  for (int cell = 0; cell < 8; ++cell) EXPECT_EQ(light.FrameOfCell(cell), atStart[cell]);
  light.Cycle();
  EXPECT_EQ(light.LightPosition(), 7);
  EXPECT_EQ(light.FrameOfCell(7), 0);
  EXPECT_EQ(light.FrameOfCell(0), 1);
  EXPECT_EQ(light.FrameOfCell(4), 5);
  // Together with the first Cycle, these make 8 steps, a full lap back to position 0.
  for (int tick = 1; tick < 8; ++tick) light.Cycle();
  EXPECT_EQ(light.LightPosition(), 0);
}

TEST(VantrelMarqueeTest, HeightSnapsBackTo20) {
  // The height snaps back to 20 whether the resize comes before or after the first show; 100
  // pixels wide gives 5 lights.
  for (const bool shownFirst : {true, false}) {
    VantrelMarquee light;
    if (shownFirst) light.show();
    light.resize(100, 33);
    light.show();
    QApplication::processEvents();
    EXPECT_EQ(light.height(), 20) << shownFirst;
    EXPECT_EQ(light.LightCount(), 5) << shownFirst;
  }
}

// A fresh form shows only Welcome, with the marquee hidden and its 50 ms timer stopped.
TEST(AutoUpdateFormTest, LoadsOnTheWelcomePageWithItsPictures) {
  AutoUpdateForm form;
  form.show();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("AutoUpdate"));
  EXPECT_EQ(ShownPage(form), UpdatePanel::Welcome);
  EXPECT_FALSE(form.ProgressBar->isVisible());
  EXPECT_FALSE(form.MarqueeTimer->isActive());
  EXPECT_EQ(form.MarqueeTimer->interval(), 50);
  EXPECT_EQ(form.ResPic.deviceIndependentSize(), QSizeF(260, 200));
  for (UpdatePanel page : kUpdatePanels) {
    EXPECT_EQ(form.Panel(page)->geometry(), QRect(185, 60, 305, 200));
  }
  EXPECT_EQ(form.UpdateButton->size(), QSize(100, 40));
  EXPECT_EQ(form.UpdateButton->PictureX(), 160);
  EXPECT_EQ(form.UpdateButton->PictureY(), 0);
  EXPECT_EQ(form.CloseButton->PictureY(), 80);
  EXPECT_FALSE(form.UpdateButton->Picture().isNull());
  EXPECT_EQ(form.ProgressBar->size(), QSize(160, 20));
  const QImage background = form.Background().toImage();
  const QImage sheet = form.ResPic.toImage();
  // The background is built from regions of ResPic: sheet pixel (2, 140) lands at (2, 200) and
  // sheet pixel (200, 199) at (400, 329).
  EXPECT_EQ(background.pixelColor(2, 200), sheet.pixelColor(2, 140)) << "the side strip";
  EXPECT_EQ(background.pixelColor(400, 329), sheet.pixelColor(200, 199)) << "the bottom band";
}

TEST(AutoUpdateFormTest, ProductNameReplacesEachPlaceholderOnce) {
  AutoUpdateForm form;
  const QString design = form.WelcomeLabel->text();
  form.SetProductName(QStringLiteral("My (ProductNameHere) Tool"));
  QString expected = design;
  // QString::replace does not rescan inserted text, so a product name that itself holds the
  // placeholder appears once, unexpanded.
  expected.replace(QStringLiteral("(ProductNameHere)"),
                   QStringLiteral("My (ProductNameHere) Tool"));
  EXPECT_EQ(form.WelcomeLabel->text(), expected);
  EXPECT_TRUE(form.WelcomeLabel->text().startsWith(
      QStringLiteral("This program will check the Internet for updates to My (ProductNameHere) "
                     "Tool.  If updates are available")));
  EXPECT_EQ(form.ProductNameLabel->text(), QStringLiteral("My (ProductNameHere) Tool"));
}

TEST(LibraryAboutFormTest, ShowsTheLibrarysVersion) {
  LibraryAboutForm about;
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About AutoUpdate"));
  EXPECT_EQ(about.VersionLabel->text(), QStringLiteral("Version 1.0.0"));
  EXPECT_EQ(about.WebLink->cursor().shape(), Qt::PointingHandCursor);
}

class DialogTest : public ControlFixture {
 protected:
  // Runs the control's dialog; step gets the dialog once Next was pressed.
  void RunDialog(VantrelAutoUpdate& control,
                 const std::function<void(AutoUpdateForm&)>& afterNext) {
    // The single callback gets the modal window, checks that Welcome shows, presses Update, which
    // must hide the Update button, and then hands the form to afterNext.
    ModalDriver driver({[&](QWidget* modal) {
      auto* form = qobject_cast<AutoUpdateForm*>(modal);
      ASSERT_NE(form, nullptr);
      EXPECT_EQ(ShownPage(*form), UpdatePanel::Welcome);
      Click(form->UpdateButton);
      EXPECT_TRUE(form->UpdateButton->isHidden());
      afterNext(*form);
    }});
    EXPECT_FALSE(control.ShowDialog());
    EXPECT_TRUE(driver.Finished());
    // Once the dialog has closed, the control must be idle and no longer hold the dialog.
    EXPECT_EQ(control.UpdateMode(), VantrelAutoUpdate::Idle);
    EXPECT_EQ(control.Dialog(), nullptr);
  }
};

TEST_F(DialogTest, ProductNotListed) {
  // The catalogue lists Toy but the control asks for "Unlisted", so the check ends on NotListed
  // with the marquee stopped.
  PublishCatalogue(QStringLiteral("1.1.0"), QStringLiteral("Toy.msi"));
  auto control = MakeControl();
  control->SetAppName(QStringLiteral("Unlisted"));
  RunDialog(*control, [](AutoUpdateForm& form) {
    EXPECT_EQ(form.ProductNameLabel->text(), QStringLiteral("Unlisted"));
    ASSERT_TRUE(WaitForPage(form, UpdatePanel::NotListed));
    EXPECT_FALSE(form.ProgressBar->isVisible());
    EXPECT_FALSE(form.MarqueeTimer->isActive());
    Click(form.CloseButton);
  });
}

TEST_F(DialogTest, UnavailableWhenNothingNewerOrTheCatalogueFails) {
  PublishCatalogue(QStringLiteral("1.0.0"), QStringLiteral("Toy.msi"));
  // A catalogue whose only version is 1.0.0 and a catalogue that does not exist both end on
  // Unavailable.
  for (const char* catalogue : {"updates.aul", "missing.aul"}) {
    auto control = MakeControl();
    control->SetURL(server_.Url(QString::fromLatin1(catalogue)));
    RunDialog(*control, [](AutoUpdateForm& form) {
      ASSERT_TRUE(WaitForPage(form, UpdatePanel::Unavailable));
      EXPECT_FALSE(form.ProgressBar->isVisible());
      EXPECT_FALSE(form.MarqueeTimer->isActive());
      Click(form.CloseButton);
    });
  }
}

TEST_F(DialogTest, DownloadingShowsBothVersionsWhileTheLightRuns) {
  testing::StalledServer stalled;
  // The package address points at the stalled server, so the download never finishes and the
  // Downloading page stays up. 1.2.10 counts as newer than 1.2.9, so versions compare by number,
  // not as text.
  server_.Put(QStringLiteral("updates.aul"),
              "Toy=1.2.10=" + stalled.Url(QStringLiteral("Toy.msi")).toLatin1() + "\r\n");
  auto control = MakeControl(QStringLiteral("1.2.9"));
  RunDialog(*control, [&](AutoUpdateForm& form) {
    EXPECT_EQ(ShownPage(form), UpdatePanel::Checking);
    EXPECT_TRUE(form.ProgressBar->isVisible());
    EXPECT_TRUE(form.MarqueeTimer->isActive());
    ASSERT_TRUE(WaitForPage(form, UpdatePanel::Downloading));
    EXPECT_EQ(form.CurrentVersionLabel->text(), QStringLiteral("1.2.9"));
    EXPECT_EQ(form.LatestVersionLabel->text(), QStringLiteral("1.2.10"));
    EXPECT_TRUE(form.MarqueeTimer->isActive());
    const int position = form.ProgressBar->LightPosition();
    // Waiting for the light to move shows the marquee timer really ticks during the download.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.ProgressBar->LightPosition() != position; }));
    EXPECT_EQ(control->DownloadKind(), VantrelAutoUpdate::PackageDownload);
    // The close box leaves the download running; only Close cancels it.
    form.close();
    EXPECT_EQ(control->DownloadKind(), VantrelAutoUpdate::PackageDownload);
  });
}

TEST_F(DialogTest, UnsignedPackageEndsOnTheUnavailablePage) {
  PublishCatalogue(QStringLiteral("1.1.0"), QStringLiteral("Toy.msi"));
  // The package is served without a signature, so the check must refuse it and leave no update
  // folder behind.
  server_.Put(QStringLiteral("Toy.msi"), FakePackage("{U}"));
  auto control = MakeControl();
  RunDialog(*control, [&](AutoUpdateForm& form) {
    ASSERT_TRUE(WaitForPage(form, UpdatePanel::Unavailable));
    Click(form.CloseButton);
  });
  EXPECT_TRUE(UpdateFolders().isEmpty());
}

TEST_F(DialogTest, SignedPackageClosesTheDialogAndHandsOff) {
  PublishCatalogue(QStringLiteral("1.1.0"), QStringLiteral("Toy.msi"));
  PublishSignedPackage(QStringLiteral("Toy.msi"), FakePackage("{U}"), "Toy 1.1.0");
  auto control = MakeControl();
  QStringList events;
  QObject::connect(control.get(), &VantrelAutoUpdate::BeforeClose,
                   [&] { events << "BeforeClose"; });
  QObject::connect(control.get(), &VantrelAutoUpdate::CloseProgram,
                   [&] { events << "CloseProgram"; });
  ModalDriver driver({[&](QWidget* modal) {
    // The dialog may be deleted once the hand-off starts, so QPointer guards it while waiting.
    const QPointer<QWidget> dialog(modal);
    Click(static_cast<AutoUpdateForm*>(modal)->UpdateButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull() || !dialog->isVisible(); }, kWait));
  }});
  EXPECT_FALSE(control->ShowDialog());
  // BeforeClose must be emitted before CloseProgram, and the hand-off must still arrive.
  EXPECT_EQ(events, (QStringList{"BeforeClose", "CloseProgram"}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !HandOffReceived().isEmpty(); }, kWait));
}

TEST(VantrelAutoUpdateTest, StaysFortyPixelsSquare) {
  testing::ScriptedPrompter prompter;
  // The services are built with empty parts and only the scripted prompter; showing and resizing
  // need nothing more.
  VantrelAutoUpdate control(UpdateServices{{}, {}, prompter});
  control.show();
  control.resize(120, 90);
  QApplication::processEvents();
  // The control keeps 40 by 40 pixels whatever size it is given.
  EXPECT_EQ(control.size(), QSize(40, 40));
}

}  // namespace
}  // namespace vantrel::autoupdate
