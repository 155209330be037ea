#pragma once

#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "shell/DebugLog.h"
#include "shell/gui/MainFormServices.h"
#include "shell/gui/PuzzleSession.h"
#include "shell/gui/pages/WizardPages.h"

class QLabel;

namespace vantrel {

class NavBar;
class GenerationNotice;
class GenerationProgress;
class WordListEditor;
class PuzzleFileCommands;
class FinalCommands;
class WindowCommands;
class Wizard;
class WizardKeys;

// The program's window: a caption area, one wizard page at a time over the generation notice,
// and the navigation bar. It owns the puzzle and everything the wizard remembers about it.
class MainForm : public QWidget {
  Q_OBJECT

 public:
  explicit MainForm(const MainFormServices& services, QWidget* parent = nullptr);
  ~MainForm() override;

  // Finishes setting up once the settings are loaded: the caption face, the branding, the date
  // of the copyright note and the Advanced tab; then opens what the program's arguments name and
  // shows the first page.
  void Load(const QStringList& arguments);

  // Gives the controls that show puzzle text the puzzle font. -1 stands for the character set
  // of the user's choice (or of the locale), which then also becomes the one in force for new
  // puzzles; any other number is the character set of a puzzle read from a file.
  void UpdateFont(int charset);

  void DebugWriteLog(const QString& message, bool heading = false);

  // Set when an update is being installed: the window closes as soon as the About window has.
  bool UpdateExit = false;
  // Closes the window without asking about the word list: the update has asked already.
  void CloseForUpdate();

  // The caption over the page: the step's title or the puzzle's name.
  void ShowCaption(const QString& caption);
  QString Caption() const;
  // The note under the caption that says a log is being written.
  const QLabel& LogNote() const { return *logLabel_; }

  NavBar* Nav;
  std::unique_ptr<GenerationNotice> Notice;

  const WizardPages& Pages() const { return pages_; }

  const MainFormServices& Services() const { return services_; }
  PuzzleSession& Session() { return session_; }
  DebugLog& Log() { return log_; }
  Wizard& TheWizard() { return *wizard_; }
  WordListEditor& Editor() { return *editor_; }
  PuzzleFileCommands& Files() { return *files_; }
  GenerationProgress& Progress() { return *progress_; }
  WindowCommands& Windows() { return *windowCommands_; }

 signals:
  // The window has closed for good; the program ends.
  void Unloaded();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildCaptionArea();
  void BuildPages();
  void ConnectCommands();
  void ApplyBranding();
  // The colour behind the caption: of the header picture, or of a distributor's banner.
  QColor HeaderGround() const;
  // Keeps the caption and the log label readable on the header in any theme.
  void MatchHeaderTexts();
  // The navigation bar's Close: it asks about the word list itself, then closes without a
  // second question.
  void CloseFromNavBar();
  void Unload();

  QLabel* captionLabel_ = nullptr;
  QLabel* logLabel_ = nullptr;
  WizardPages pages_;
  MainFormServices services_;
  PuzzleSession session_;
  DebugLog log_;
  std::unique_ptr<Wizard> wizard_;
  std::unique_ptr<WordListEditor> editor_;
  std::unique_ptr<PuzzleFileCommands> files_;
  std::unique_ptr<GenerationProgress> progress_;
  std::unique_ptr<FinalCommands> finalCommands_;
  std::unique_ptr<WindowCommands> windowCommands_;
  std::unique_ptr<WizardKeys> keys_;
  QPixmap header_;
  // A distributor's picture in place of the header; null for none.
  QImage banner_;
  bool closeConfirmed_ = false;
  bool unloaded_ = false;
};

}  // namespace vantrel
