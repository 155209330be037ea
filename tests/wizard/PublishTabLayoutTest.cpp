#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPalette>

#include "DarkPalette.h"
#include "controls/VantrelLink.h"
#include "shell/gui/pages/FinalPage.h"

namespace vantrel {
namespace {

// The "Publish crossword" tab at the window's size: every link and every description lies
// whole inside the panel, each text as high as its wrapped lines need, and none over another.
class PublishTabLayout : public ::testing::TestWithParam<bool> {};

TEST_P(PublishTabLayout, ShowsEveryLinkAndDescriptionWhole) {
  const QPalette before = QApplication::palette();
  if (GetParam()) QApplication::setPalette(testing::DarkPalette());
  {
    FinalPage page(nullptr);
    page.ShowPanelOfTab(4);
    QWidget* panel = page.FinalPanel[3];
    const QList<VantrelLink*> links = panel->findChildren<VantrelLink*>();
    EXPECT_EQ(links.size(), 8);
    QList<QWidget*> shown;
    for (VantrelLink* link : links) {
      EXPECT_GE(link->width(), link->sizeHint().width()) << link->Caption().toStdString();
      shown << link;
    }
    for (QLabel* label : panel->findChildren<QLabel*>()) {
      EXPECT_GE(label->height(), label->heightForWidth(label->width()))
          << label->text().toStdString();
      shown << label;
    }
    for (QWidget* widget : shown) {
      EXPECT_TRUE(panel->rect().contains(widget->geometry())) << widget->metaObject()->className();
      for (QWidget* other : shown) {
        if (other == widget) continue;
        EXPECT_FALSE(widget->geometry().intersects(other->geometry()))
            << widget->geometry().x() << "," << widget->geometry().y() << " and "
            << other->geometry().x() << "," << other->geometry().y();
      }
    }
  }
  QApplication::setPalette(before);
}

INSTANTIATE_TEST_SUITE_P(Palettes, PublishTabLayout, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

}  // namespace
}  // namespace vantrel
