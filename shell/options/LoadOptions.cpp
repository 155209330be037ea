/*
 * Fills the Options dialog from two sources: the Settings structure for the values the program
 * holds, and a registry object rooted at the settings key for values read fresh from the store.
 * The region is selected before the form's font update runs, so the marked controls show that
 * region's character set when the dialog opens.
 */
#include "shell/options/LoadOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "controls/VantrelSpin.h"
#include "platform/VantrelRegistry.h"
#include "shell/Settings.h"
#include "shell/SettingsKeys.h"
#include "shell/language/RegionList.h"
#include "shell/options/OptionsForm.h"

namespace vantrel {

namespace {

// Starts from the label's own font so the properties the settings do not hold keep the dialog's
// values. The size is set in whole points here.
QFont PuzzleFont(const QFont& base, const Settings& settings) {
  QFont font = base;
  font.setFamilies({settings.PuzzleFontName});
  font.setPointSize(settings.PuzzleFontSize);
  font.setBold(settings.PuzzleFontBold);
  font.setItalic(settings.PuzzleFontItalic);
  return font;
}

void CheckFromStore(QCheckBox* check, const VantrelRegistry& registry, const QString& name) {
  // Any non-zero stored number checks the box.
  check->setChecked(registry.ValueLong(name) != 0);
}

}  // namespace

void LoadOptions(OptionsForm& form, const Settings& settings) {
  form.FontSampleLabel->setFont(PuzzleFont(form.FontSampleLabel->font(), settings));

  VantrelRegistry registry;
  // The root must be set before any value is read, because the names below are relative to it.
  registry.SetRootPath(SettingsKeyPath);
  CheckFromStore(form.JavaCheatingCheck, registry, QStringLiteral("Java disable cheating"));
  CheckFromStore(form.FavorLooseCheck, registry, QStringLiteral("Favor loose"));
  form.PrintLettersCheck->setChecked(settings.PrintLettersWithClues);
  // The box keeps to its range, so a missing value shows the shortest time.
  form.TimeoutBox->SetValue(registry.ValueLong(QStringLiteral("Timeout")));
  CheckFromStore(form.PackMoreWordsCheck, registry, PackInMoreWordsSetting);
  form.BoxSizeBox->SetValue(settings.BoxSize);
  form.NumberSizeBox->SetValue(settings.NumberSize);
  CheckFromStore(form.RandomPrimaryCheck, registry, QStringLiteral("Random primary"));
  CheckFromStore(form.ShowOptionalStepsCheck, registry, QStringLiteral("Show optional steps"));
  form.GridOnSeparatePageCheck->setChecked(settings.GridOnSeparatePage);
  form.OnlyCheckOnceCheck->setChecked(settings.OnlyCheckOnce);
  form.CombinedCharsBox->setText(settings.Pairs.CombineSetting());
  form.RightToLeftCheck->setChecked(settings.RightToLeftSetting);
  form.SquareDarknessBox->SetValue(settings.SquareDarkness);
  form.PrintSkeletonCheck->setChecked(settings.PrintSkeleton);
  // The fonts follow the list's selection, so this must come first. A stored number the list lacks
  // leaves nothing selected, which then resolves like automatic detection. The explicit update
  // below covers a selection that does not change the index, which would not trigger the signal
  // connected earlier.
  SelectRegion(*form.CodePageList, settings.CodePageSetting);
  form.UpdateOptionsFonts();
  form.AcrossTitleBox->setText(settings.AcrossTitle);
  form.DownTitleBox->setText(settings.DownTitle);
  form.WordBankTitleBox->setText(settings.WordBankTitle);
  // The edit text is set directly, so an extension that is not one of the list's items still
  // shows.
  form.HtmlFileExtensionBox->setEditText(settings.HtmlFileExtension);
}

}  // namespace vantrel
