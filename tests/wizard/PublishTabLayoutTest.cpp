#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPalette>

#include "DarkPalette.h"
#include "controls/VantrelLink.h"
#include "shell/gui/pages/FinalPage.h"

namespace vantrel {
namespace {

// The "Publish crossword" tab at the window's size: every link and every description lies whole
// inside the panel's scrolling column, each text as high as its wrapped lines need, and no text
// over another.
class PublishTabLayout : public ::testing::TestWithParam<bool> {};

TEST_P(PublishTabLayout, ShowsEveryLinkAndDescriptionWhole) {
  const QPalette before = QApplication::palette();
  if (GetParam()) QApplication::setPalette(testing::DarkPalette());
  {
    FinalPage page(nullptr);
    page.ShowPanelOfTab(4);
    const QList<VantrelLink*> links = page.FinalPanel[3]->findChildren<VantrelLink*>();
    ASSERT_EQ(links.size(), 8);
    QWidget* content = links.front()->parentWidget();
    for (VantrelLink* link : links) {
      EXPECT_GE(link->width(), link->sizeHint().width()) << link->Caption().toStdString();
      EXPECT_TRUE(content->rect().contains(link->geometry())) << link->Caption().toStdString();
    }
    const QList<QLabel*> labels = content->findChildren<QLabel*>();
    for (QLabel* label : labels) {
      EXPECT_GE(label->height(), label->heightForWidth(label->width()))
          << label->text().toStdString();
      EXPECT_TRUE(content->rect().contains(label->geometry())) << label->text().toStdString();
      for (QLabel* other : labels) {
        if (other != label) {
          EXPECT_FALSE(label->geometry().intersects(other->geometry()))
              << label->text().toStdString() << " / " << other->text().toStdString();
        }
      }
    }
  }
  QApplication::setPalette(before);
}

INSTANTIATE_TEST_SUITE_P(Palettes, PublishTabLayout, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

}  // namespace
}  // namespace vantrel
