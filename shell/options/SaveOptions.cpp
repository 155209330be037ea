/*
 * Takes the Options dialog's values out of its controls into Settings and into the store.
 * TakeVariables first puts the titles and printing values in force, and only then is the store
 * opened. If it cannot be opened, SaveOptions returns false and nothing else changes. Otherwise
 * every value is written under its own name, booleans as -1 or 0 through Flag. The region, letter
 * pairs, reading direction, optional steps, check-once, font and extension also go into Settings.
 * The Java-cheating, favour-loose, timeout, pack-more-words and random-primary values are written
 * to the store only.
 */
#include "shell/options/SaveOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "controls/VantrelSpin.h"
#include "platform/VantrelRegistry.h"
#include "shell/Settings.h"
#include "shell/SettingsKeys.h"
#include "shell/SettingsNormalization.h"
#include "shell/language/RegionList.h"
#include "shell/options/OptionsForm.h"

namespace vantrel {

namespace {

// Every true flag in the store is -1 and every false one is 0. "Code page set" is always written
// as kOn.
constexpr qint32 kOn = -1;

qint32 Flag(bool on) { return on ? kOn : 0; }

// These assignments run before the store is opened, so they are in force for this run even when
// SaveOptions returns false.
void TakeVariables(OptionsForm& form, Settings& settings) {
  settings.AcrossTitle = AcrossTitleSetting(form.AcrossTitleBox->text());
  settings.DownTitle = DownTitleSetting(form.DownTitleBox->text());
  settings.WordBankTitle = WordBankTitleSetting(form.WordBankTitleBox->text());
  settings.SquareDarkness = form.SquareDarknessBox->Value();
  settings.PrintSkeleton = form.PrintSkeletonCheck->isChecked();
  settings.PrintLettersWithClues = form.PrintLettersCheck->isChecked();
  settings.NumberSize = form.NumberSizeBox->Value();
  settings.BoxSize = form.BoxSizeBox->Value();
  settings.GridOnSeparatePage = form.GridOnSeparatePageCheck->isChecked();
}

// The font goes into Settings and the store together, and only after the store has opened.
void StorePuzzleFont(const QFont& sample, Settings& settings, VantrelRegistry& registry) {
  settings.PuzzleFontName = sample.family();
  // The setting holds whole points; a size such as 10.5 goes to the even neighbour.
  settings.PuzzleFontSize = static_cast<int>(std::lrint(sample.pointSizeF()));
  settings.PuzzleFontBold = sample.bold();
  settings.PuzzleFontItalic = sample.italic();
  registry.SetValue(QStringLiteral("Font"), settings.PuzzleFontName);
  registry.SetValueLong(QStringLiteral("Font size"), settings.PuzzleFontSize);
  registry.SetValueLong(QStringLiteral("Font bold"), Flag(settings.PuzzleFontBold));
  registry.SetValueLong(QStringLiteral("Font italic"), Flag(settings.PuzzleFontItalic));
}

}  // namespace

bool SaveOptions(OptionsForm& form, Settings& settings) {
  TakeVariables(form, settings);

  // The store is rooted at SettingsKeyPath. Every name written below is relative to that root.
  VantrelRegistry registry;
  registry.SetRootPath(SettingsKeyPath);
  if (!registry.IsOpen()) return false;
  registry.SetValue(QStringLiteral("Across title"), settings.AcrossTitle);
  registry.SetValue(QStringLiteral("Down title"), settings.DownTitle);
  registry.SetValue(QStringLiteral("Word bank title"), settings.WordBankTitle);
  registry.SetValueLong(QStringLiteral("Square darkness"), settings.SquareDarkness);
  registry.SetValueLong(QStringLiteral("Print skeleton"), Flag(settings.PrintSkeleton));
  // This value, like favour-loose, timeout, pack-more-words and random-primary, is read straight
  // from its control into the store. No Settings field is set for it here.
  registry.SetValueLong(QStringLiteral("Java disable cheating"),
                        Flag(form.JavaCheatingCheck->isChecked()));
  registry.SetValueLong(QStringLiteral("Print grid on separate page"),
                        Flag(settings.GridOnSeparatePage));
  registry.SetValueLong(QStringLiteral("Favor loose"), Flag(form.FavorLooseCheck->isChecked()));
  registry.SetValueLong(QStringLiteral("Print letters with clues"),
                        Flag(settings.PrintLettersWithClues));
  registry.SetValueLong(QStringLiteral("Timeout"), form.TimeoutBox->Value());
  registry.SetValueLong(PackInMoreWordsSetting, Flag(form.PackMoreWordsCheck->isChecked()));
  registry.SetValueLong(QStringLiteral("Random primary"),
                        Flag(form.RandomPrimaryCheck->isChecked()));
  registry.SetValueLong(QStringLiteral("Show optional steps"),
                        Flag(form.ShowOptionalStepsCheck->isChecked()));
  registry.SetValueLong(QStringLiteral("Only allow checking once"),
                        Flag(form.OnlyCheckOnceCheck->isChecked()));
  registry.SetValueLong(QStringLiteral("Box size"), settings.BoxSize);
  registry.SetValueLong(QStringLiteral("Number size"), settings.NumberSize);

  // A stored choice that no region stands for (one only detection gives) shows no region; it
  // stays the choice unless the user picks a region.
  const int codePage = SelectedRegion(*form.CodePageList).value_or(settings.CodePageSetting);
  registry.SetValueLong(QStringLiteral("Code page"), codePage);
  // This flag is written on every save, whichever region was chosen.
  registry.SetValueLong(QStringLiteral("Code page set"), kOn);

  StorePuzzleFont(form.FontSampleLabel->font(), settings, registry);

  // The store gets the pairs as Pairs gives them back after parsing, not the raw text of the box.
  settings.Pairs.ParseCombineSetting(form.CombinedCharsBox->text());
  registry.SetValue(QStringLiteral("Combine characters"), settings.Pairs.CombineSetting());
  settings.RightToLeftSetting = form.RightToLeftCheck->isChecked();
  registry.SetValueLong(QStringLiteral("Right to left"), Flag(settings.RightToLeftSetting));

  // These Settings fields change only now, after all of their store writes, and only on the path
  // where the store opened.
  settings.ShowOptionalSteps = form.ShowOptionalStepsCheck->isChecked();
  settings.OnlyCheckOnce = form.OnlyCheckOnceCheck->isChecked();
  settings.CodePageSetting = codePage;

  // The box is editable, so currentText is whatever is typed there. The text is passed through
  // HtmlFileExtensionSetting before it is kept and stored.
  settings.HtmlFileExtension = HtmlFileExtensionSetting(form.HtmlFileExtensionBox->currentText());
  registry.SetValue(QStringLiteral("HTML file extension"), settings.HtmlFileExtension);
  return true;
}

}  // namespace vantrel
