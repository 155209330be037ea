#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "shell/language/ChooseFontDialog.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel {

class Prompter;
class VantrelSpin;
class VantrelTab;
struct Settings;

// The Options dialog: the stored preferences on five tabbed pages. It opens on the settings in
// force (and the few that are read from the store when used) and changes nothing until OK,
// which stores every value shown and puts it in force; exec() then returns Accepted, after
// which the owner re-applies its fonts. Cancel, Esc and the close box discard everything.
class OptionsForm : public QDialog {
  Q_OBJECT

 public:
  using HelpOpener = std::function<void(int topic)>;
  using FontChooser = std::function<bool(QWidget* owner, FontChoice& font)>;

  // owner: the main window, whose icon the dialog takes and over which it is centred.
  OptionsForm(Settings& settings, Prompter& prompter, HelpOpener openHelpTopic,
              QWidget* owner = nullptr, FontChooser chooseFont = ChooseFontDialog);

  // Tab i (from 1) shows OptionPictureBox[i - 1] and hides the other pages.
  void ShowPageOfTab(int tab);
  // The marked boxes take the sample's face and the chosen region's character set.
  void UpdateOptionsFonts();

  VantrelTab* TabStrip;
  std::array<QWidget*, 5> OptionPictureBox;
  QPushButton* HelpButton;
  QPushButton* OKButton;
  QPushButton* CancelButton;

  // "Crossword"
  VantrelSpin* TimeoutBox;
  QCheckBox* PackMoreWordsCheck;
  QCheckBox* FavorLooseCheck;
  QCheckBox* RandomPrimaryCheck;

  // "Language"
  QComboBox* CodePageList;
  QLineEdit* CombinedCharsBox;
  QCheckBox* RightToLeftCheck;
  QLineEdit* AcrossTitleBox;
  QLineEdit* DownTitleBox;
  QLineEdit* WordBankTitleBox;

  // "Printing"
  VantrelSpin* SquareDarknessBox;
  QFrame* ColorPreviewBox;
  VantrelSpin* BoxSizeBox;
  VantrelSpin* NumberSizeBox;
  QCheckBox* GridOnSeparatePageCheck;
  QCheckBox* PrintLettersCheck;
  QCheckBox* PrintSkeletonCheck;
  QLabel* FontSampleLabel;
  QPushButton* FontBrowseButton;

  // "Web"
  QCheckBox* JavaCheatingCheck;
  QCheckBox* OnlyCheckOnceCheck;
  QComboBox* HtmlFileExtensionBox;

  // "Advanced"
  QCheckBox* ShowOptionalStepsCheck;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildFrame();
  void ConnectCommands();
  void Ok();
  void BrowseFont();

  Settings& settings_;
  Prompter& prompter_;
  HelpOpener openHelpTopic_;
  FontChooser chooseFont_;
};

}  // namespace vantrel
