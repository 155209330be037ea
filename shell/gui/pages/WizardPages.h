#pragma once

#include <array>

#include "shell/gui/WizardStep.h"

namespace vantrel {

class WizardPage;
class WelcomePage;
class WordListSourcePage;
class WordListPage;
class PrimaryWordPage;
class NamePage;
class SizePage;
class SummaryPage;
class PreviewPage;
class FinalPage;

// The main window's pages, one for each step but the generation notice's.
struct WizardPages {
  static constexpr std::size_t kPageCount = 9;

  WelcomePage* Welcome = nullptr;
  WordListSourcePage* ListSource = nullptr;
  WordListPage* ListEditing = nullptr;
  PrimaryWordPage* PrimaryChoice = nullptr;
  NamePage* Naming = nullptr;
  SizePage* Sizing = nullptr;
  SummaryPage* Summary = nullptr;
  PreviewPage* Preview = nullptr;
  FinalPage* Final = nullptr;

  // The page of step; none for the generation step.
  WizardPage* Of(WizardStep step) const;
  // Every page, in the order of the steps.
  std::array<WizardPage*, kPageCount> All() const;
};

}  // namespace vantrel
