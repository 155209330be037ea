/*
 * Builds the final page: a tab strip across the top and five equal panels under it, all hidden and
 * then filled by the panel builders, after which only the first panel is shown. A click on a tab
 * reports its number from 1, and ShowPanelOfTab shows the matching panel. The advanced caption is
 * appended to the strip only when AddAdvancedTab is called.
 */
#include "shell/gui/pages/FinalPage.h"

#include <QLabel>

#include "controls/VantrelTab.h"
#include "shell/gui/pages/FinalPanels.h"
#include "shell/gui/pages/PageColumn.h"

namespace vantrel {

namespace {

// The leading bar joins this caption to the existing '|'-separated list, so appending it adds a
// fifth tab.
const QString kAdvancedTab = QStringLiteral("|Advanced");
constexpr int kTabsLeft = 8;
constexpr int kTabsTop = 6;
constexpr int kTabsHeight = 24;
// With PageWidth 500 the panels are 484 wide, leaving 8 pixels on each side.
constexpr int kPanelWidth = PageWidth - 2 * kTabsLeft;

}  // namespace

FinalPage::FinalPage(QWidget* parent) : WizardPage(parent) {
  FinalTabs = new VantrelTab(this);
  FinalTabs->SetAlignTop(true);
  FinalTabs->SetTabs(
      QStringLiteral("Save crossword|Print crossword|Save as a web page|Publish crossword"));
  FinalTabs->setGeometry(kTabsLeft, kTabsTop, kPanelWidth, kTabsHeight);
  // Panels start right under the tabs, at 6 + 24 = 30, so each is 265 - 30 = 235 high.
  const int panelTop = kTabsTop + kTabsHeight;
  // Taken by reference so the array slots themselves receive the new panels.
  for (QWidget*& panel : FinalPanel) {
    panel = new QWidget(this);
    panel->setGeometry(kTabsLeft, panelTop, kPanelWidth, PageHeight - panelTop);
    panel->hide();
  }
  // The builders must run after the loop: each reads its slot of FinalPanel and sizes its controls
  // from that panel's width and height.
  BuildSavePanel(*this);
  BuildPrintPanel(*this);
  BuildWebPanel(*this);
  BuildPublishPanel(*this);
  BuildAdvancedPanel(*this);
  FinalPanel[0]->show();
  connect(FinalTabs, &VantrelTab::Click, this, &FinalPage::ShowPanelOfTab);
}

void FinalPage::ShowPanelOfTab(int tab) {
  for (int i = 0; i < static_cast<int>(FinalPanel.size()); ++i) {
    // Tab 1 shows index 0; a number outside 1..5 hides every panel.
    FinalPanel[i]->setVisible(i == tab - 1);
  }
}

void FinalPage::AddAdvancedTab() {
  // Checks first, so repeated calls add the tab only once.
  if (!FinalTabs->Tabs().contains(kAdvancedTab))
    FinalTabs->SetTabs(FinalTabs->Tabs() + kAdvancedTab);
}

void FinalPage::ShowPrintingInfo(const QString& text) { PrintingInfoLabel->setText(text); }

}  // namespace vantrel
