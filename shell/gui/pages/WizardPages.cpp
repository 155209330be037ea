/*
 * Pairs each wizard step with its page through one fixed listing. That listing serves both the
 * lookup by step and the list of every page in step order. The pointers are read from the struct
 * as they stand, so a page not yet assigned shows up as null.
 */
#include "shell/gui/pages/WizardPages.h"

#include <algorithm>

#include "shell/gui/pages/FinalPage.h"
#include "shell/gui/pages/NamePage.h"
#include "shell/gui/pages/PreviewPage.h"
#include "shell/gui/pages/PrimaryWordPage.h"
#include "shell/gui/pages/SizePage.h"
#include "shell/gui/pages/SummaryPage.h"
#include "shell/gui/pages/WelcomePage.h"
#include "shell/gui/pages/WordListPage.h"
#include "shell/gui/pages/WordListSourcePage.h"

namespace vantrel {

namespace {

struct StepPage {
  WizardStep Step;
  WizardPage* Page;
};

// Every page with its step, in the order of the steps.
std::array<StepPage, WizardPages::kPageCount> Listing(const WizardPages& pages) {
  // The listing is built anew from the current pointers on each call. Its nine entries must follow
  // the order of the steps and match kPageCount.
  return {{{WizardStep::Welcome, pages.Welcome},
           {WizardStep::WordListSource, pages.ListSource},
           {WizardStep::WordList, pages.ListEditing},
           {WizardStep::PrimaryWord, pages.PrimaryChoice},
           {WizardStep::Name, pages.Naming},
           {WizardStep::Size, pages.Sizing},
           {WizardStep::Summary, pages.Summary},
           {WizardStep::Preview, pages.Preview},
           {WizardStep::Final, pages.Final}}};
}

}  // namespace

// Searches the nine entries in turn. It returns nullptr for a step that is not listed, such as
// generation, and also for a listed step whose page has not been assigned yet.
WizardPage* WizardPages::Of(WizardStep step) const {
  for (const StepPage& entry : Listing(*this)) {
    if (entry.Step == step) return entry.Page;
  }
  return nullptr;
}

std::array<WizardPage*, WizardPages::kPageCount> WizardPages::All() const {
  std::array<WizardPage*, kPageCount> pages;
  // The member projection takes each entry's Page, keeping the order of the listing.
  std::ranges::transform(Listing(*this), pages.begin(), &StepPage::Page);
  return pages;
}

}  // namespace vantrel
