#include "shell/gui/pages/WizardPages.h"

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

WizardPage* WizardPages::Of(WizardStep step) const {
  switch (step) {
    case WizardStep::Welcome:
      return Welcome;
    case WizardStep::WordListSource:
      return ListSource;
    case WizardStep::WordList:
      return ListEditing;
    case WizardStep::PrimaryWord:
      return PrimaryChoice;
    case WizardStep::Name:
      return Naming;
    case WizardStep::Size:
      return Sizing;
    case WizardStep::Summary:
      return Summary;
    case WizardStep::Generation:
      return nullptr;
    case WizardStep::Preview:
      return Preview;
    case WizardStep::Final:
      return Final;
  }
  return nullptr;
}

std::array<WizardPage*, 9> WizardPages::All() const {
  return {Welcome, ListSource, ListEditing, PrimaryChoice, Naming, Sizing, Summary, Preview, Final};
}

}  // namespace vantrel
