/*
 * Checks LoadProgress, which shows a window-modal progress dialog over a window while a read
 * reports (done, total) through its Reporter. The dialog appears only after the given delay and is
 * gone once the LoadProgress is destroyed.
 */
#include <gtest/gtest.h>

#include <QProgressDialog>
#include <QWidget>
#include <chrono>

#include "shell/gui/LoadProgress.h"

namespace vantrel {
namespace {

// A hidden dialog counts as no bar, so the tests see only what a user would see.
QProgressDialog* ShownBar(const QWidget& window) {
  QProgressDialog* bar = window.findChild<QProgressDialog*>();
  return bar != nullptr && bar->isVisible() ? bar : nullptr;
}

TEST(LoadProgress, ABarOverTheWindowFollowsALongLoadAndGoesWithIt) {
  QWidget window;
  window.setWindowTitle(QStringLiteral("VantrelCrossword"));
  window.show();
  {
    // A zero delay lets the very first report show the bar.
    LoadProgress progress(window, std::chrono::milliseconds(0));
    const ReadProgress report = progress.Reporter();
    report(0, 400);
    QProgressDialog* bar = ShownBar(window);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->windowTitle(), window.windowTitle());
    EXPECT_EQ(bar->windowModality(), Qt::WindowModal);
    report(100, 400);
    // 100 of 400 is a quarter, so the value times four equals the maximum, whatever scale the bar
    // uses.
    EXPECT_EQ(bar->value() * 4, bar->maximum());
  }
  // After the scope ends the dialog is no longer a child at all, so it was destroyed, not just
  // hidden.
  EXPECT_EQ(window.findChild<QProgressDialog*>(), nullptr);
}

TEST(LoadProgress, AShortLoadShowsNothing) {
  QWidget window;
  window.show();
  // With a one-hour delay both reports come long before the bar is due, so no dialog is even
  // created.
  LoadProgress progress(window, std::chrono::hours(1));
  const ReadProgress report = progress.Reporter();
  report(0, 400);
  report(200, 400);
  EXPECT_EQ(window.findChild<QProgressDialog*>(), nullptr);
}

}  // namespace
}  // namespace vantrel
