#pragma once

namespace vantrel {

// The wizard's pages in the order Next walks them. The numbers are the ones the log and the
// help topics use, so they never change.
enum class WizardStep {
  Welcome = 0,
  WordListSource = 1,
  WordList = 2,
  PrimaryWord = 3,
  Name = 4,
  Size = 5,
  Summary = 6,
  Generation = 7,  // the generation notice; it has no page of its own
  Preview = 8,
  Final = 9,
};

inline constexpr WizardStep kFirstStep = WizardStep::Welcome;
inline constexpr WizardStep kLastStep = WizardStep::Final;

constexpr int StepNumber(WizardStep step) { return static_cast<int>(step); }

// The step after (or before) step, counting over skipped pages.
constexpr WizardStep StepAfter(WizardStep step, int count = 1) {
  return static_cast<WizardStep>(StepNumber(step) + count);
}
constexpr WizardStep StepBefore(WizardStep step) {
  return static_cast<WizardStep>(StepNumber(step) - 1);
}

}  // namespace vantrel
