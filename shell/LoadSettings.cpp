#include "shell/LoadSettings.h"

#include <algorithm>

#include "platform/VantrelRegistry.h"
#include "shell/Settings.h"
#include "shell/SettingsKeys.h"
#include "shell/SettingsNormalization.h"

namespace vantrel {

namespace {

bool IsOn(const VantrelRegistry& registry, const QString& name) {
  return registry.ValueLong(name) != 0;
}

// 0 means never set; other values outside the range are pulled to its nearer end.
int SizeSetting(const VantrelRegistry& registry, const QString& name, int unset, int lowest,
                int highest) {
  const int stored = registry.ValueLong(name);
  if (stored == 0) return unset;
  return std::clamp(stored, lowest, highest);
}

// Older versions only knew black or grey squares.
int LoadSquareDarkness(VantrelRegistry& registry) {
  int darkness = registry.ValueLong(QStringLiteral("Square darkness"));
  if (darkness < 10) {
    darkness = IsOn(registry, QStringLiteral("Black squares")) ? 100 : 25;
    registry.SetValueLong(QStringLiteral("Square darkness"), darkness);
  }
  return std::min(darkness, 100);
}

// Versions before the region choice stored 0 without "Code page set"; for them 0 was never a
// choice, so they get automatic detection.
int LoadCodePageSetting(VantrelRegistry& registry) {
  const int codePage = registry.ValueLong(QStringLiteral("Code page"));
  if (codePage != 0 || IsOn(registry, QStringLiteral("Code page set"))) return codePage;
  registry.SetValueLong(QStringLiteral("Code page"), -1);
  registry.SetValueLong(QStringLiteral("Code page set"), -1);
  return -1;
}

void LoadLetterPairs(VantrelRegistry& registry, LetterPairs& pairs) {
  const QString stored = registry.Value(QStringLiteral("Combine characters"));
  pairs.ParseCombineSetting(LetterPairs::ValidateCombineSetting(stored) ? stored : QString());
  // Older versions had a single switch for the Dutch IJ.
  if (!IsOn(registry, QStringLiteral("Combine IJ"))) return;
  registry.SetValueLong(QStringLiteral("Combine IJ"), 0);
  if (pairs.CombineSetting().contains(QStringLiteral("IJ"))) return;
  pairs.ParseCombineSetting((pairs.CombineSetting() + QStringLiteral(" IJ")).trimmed());
  // The switch is off from now on, so the pair must be kept with the others or it would be
  // gone at the next start.
  registry.SetValue(QStringLiteral("Combine characters"), pairs.CombineSetting());
}

}  // namespace

void LoadSettings(Settings& settings, VantrelRegistry& registry) {
  registry.SetRootPath(MachineKeyPath);
  settings.CustomizationFile = registry.Value(QStringLiteral("Customization")).trimmed();

  registry.SetRootPath(SettingsKeyPath);
  settings.ShowOptionalSteps = IsOn(registry, QStringLiteral("Show optional steps"));
  settings.OnlyCheckOnce = IsOn(registry, QStringLiteral("Only allow checking once"));
  settings.GridOnSeparatePage = IsOn(registry, QStringLiteral("Print grid on separate page"));

  settings.AcrossTitle = AcrossTitleSetting(registry.Value(QStringLiteral("Across title")));
  settings.DownTitle = DownTitleSetting(registry.Value(QStringLiteral("Down title")));
  settings.WordBankTitle = WordBankTitleSetting(registry.Value(QStringLiteral("Word bank title")));
  settings.PuzzleFontName =
      TrimmedOr(registry.Value(QStringLiteral("Font")), QStringLiteral("Arial"));

  const int fontSize = registry.ValueLong(QStringLiteral("Font size"));
  settings.PuzzleFontSize = fontSize > 0 ? fontSize : 9;
  settings.PuzzleFontBold = IsOn(registry, QStringLiteral("Font bold"));
  settings.PuzzleFontItalic = IsOn(registry, QStringLiteral("Font italic"));

  settings.BoxSize = SizeSetting(registry, QStringLiteral("Box size"), 25, 10, 100);
  settings.NumberSize = SizeSetting(registry, QStringLiteral("Number size"), 30, 20, 70);
  settings.SquareDarkness = LoadSquareDarkness(registry);

  // Printing the empty grid is on unless the user turned it off.
  settings.PrintSkeleton = registry.GetValueLong(QStringLiteral("Print skeleton"), -1) != 0;
  settings.PrintLettersWithClues = IsOn(registry, QStringLiteral("Print letters with clues"));

  settings.CodePageSetting = LoadCodePageSetting(registry);
  settings.RightToLeftSetting = IsOn(registry, QStringLiteral("Right to left"));
  LoadLetterPairs(registry, settings.Pairs);
  settings.HtmlFileExtension =
      HtmlFileExtensionSetting(registry.Value(QStringLiteral("HTML file extension")));
}

}  // namespace vantrel
