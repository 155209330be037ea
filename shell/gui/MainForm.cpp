/*
 * Builds and runs the main window of the wizard. The constructor builds the header labels, the
 * nine pages, the navigation bar and the command objects. Load then applies the branding and the
 * command line, and the wizard opens whatever that names. The header is painted from a branding
 * banner or a generated picture, and the header label colours follow that picture. Closing goes
 * through a confirm-once flag, and Unload runs a single time, setting the session's stop flags and
 * emitting Unloaded.
 */
#include "shell/gui/MainForm.h"

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "controls/Contrast.h"
#include "controls/NavBar.h"
#include "controls/VantrelLink.h"
#include "shell/Settings.h"
#include "shell/branding/LoadBranding.h"
#include "shell/gui/Artwork.h"
#include "shell/gui/CommandLine.h"
#include "shell/gui/FinalCommands.h"
#include "shell/gui/GenerationProgress.h"
#include "shell/gui/PuzzleFileCommands.h"
#include "shell/gui/Twips.h"
#include "shell/gui/WindowCommands.h"
#include "shell/gui/Wizard.h"
#include "shell/gui/WizardKeys.h"
#include "shell/gui/WordListEditor.h"
#include "shell/gui/pages/FinalPage.h"
#include "shell/gui/pages/GenerationNotice.h"
#include "shell/gui/pages/NamePage.h"
#include "shell/gui/pages/PreviewPage.h"
#include "shell/gui/pages/PrimaryWordPage.h"
#include "shell/gui/pages/SizePage.h"
#include "shell/gui/pages/SummaryPage.h"
#include "shell/gui/pages/WelcomePage.h"
#include "shell/gui/pages/WordListPage.h"
#include "shell/gui/pages/WordListSourcePage.h"
#include "shell/language/UpdateFont.h"

namespace vantrel {

namespace {

// Sizes are given in twips and converted by Twips, so the layout keeps its proportions.
constexpr QSize kClientSize(Twips(7500), Twips(5655));
constexpr int kHeaderHeight = Twips(1050);
constexpr int kPagesTop = Twips(1080);

QFont WindowFont() {
  QFont font;
  // Where Tahoma is missing, a face of Arial's proportions keeps the texts to their places.
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Nimbus Sans"), QStringLiteral("Arial")});
  font.setPointSizeF(8.25);
  return font;
}

QFont CaptionFont(const QString& family) {
  QFont font(family);
  font.setStyleHint(QFont::Serif);
  font.setPointSize(12);
  font.setBold(true);
  return font;
}

}  // namespace

// The hints leave out a maximise button, in keeping with the fixed size set below.
MainForm::MainForm(const MainFormServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      services_(services),
      log_(services.LogPath) {
  setWindowTitle(QStringLiteral("VantrelCrossword"));
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());
  setFixedSize(kClientSize);

  // Created before the pages, so the pages, as later siblings, are drawn over it.
  Notice = std::make_unique<GenerationNotice>(this, windowIcon());
  BuildCaptionArea();
  BuildPages();
  // Placed along the bottom band below the pages.
  Nav = new NavBar(this);
  Nav->setGeometry(TwipsRect(0, 5070, 7500, 600));

  // files_ comes before editor_, which is handed a reference to it.
  files_ = std::make_unique<PuzzleFileCommands>(session_, services_.Options, services_.Prompts,
                                                services_.Dialogs, *this);
  editor_ = std::make_unique<WordListEditor>(*pages_.ListEditing, session_, services_.Options,
                                             services_.Prompts, *files_);
  // The progress object writes to log_, which is already built because it is a member initialised
  // above.
  progress_ = std::make_unique<GenerationProgress>(*Notice, *this, log_);
  wizard_ = std::make_unique<Wizard>(*this);
  finalCommands_ = std::make_unique<FinalCommands>(*this);
  windowCommands_ = std::make_unique<WindowCommands>(*this);
  keys_ = std::make_unique<WizardKeys>(*this);
  // Runs last, once the Nav, the pages, the Notice and the wizard all exist.
  ConnectCommands();
}

MainForm::~MainForm() = default;

void MainForm::BuildCaptionArea() {
  captionLabel_ = new QLabel(QStringLiteral("Welcome to VantrelCrossword!"), this);
  captionLabel_->setGeometry(TwipsRect(240, 240, 5535, 615));
  captionLabel_->setFont(CaptionFont(QStringLiteral("Times New Roman")));
  captionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  captionLabel_->setWordWrap(true);

  logLabel_ = new QLabel(QStringLiteral("Writing log..."), this);
  logLabel_->setGeometry(TwipsRect(240, 840, 1335, 210));
  QFont bold = logLabel_->font();
  bold.setBold(true);
  logLabel_->setFont(bold);
  logLabel_->hide();
  // The banner is still null here, so its rect is empty and HeaderGround falls back to
  // HeaderTextGround.
  MatchHeaderTexts();
}

QColor MainForm::HeaderGround() const {
  // A distributor's banner may be any colour; what counts is the part behind the caption.
  const QRect behindCaption = captionLabel_->geometry() & banner_.rect();
  if (behindCaption.isEmpty()) return HeaderTextGround();
  // Scaling the covered part smoothly down to one pixel gives roughly its average colour.
  return banner_.copy(behindCaption)
      .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .pixelColor(0, 0);
}

void MainForm::MatchHeaderTexts() {
  // The header is a picture, light whatever the theme, so its texts go with the picture.
  const QColor ground = HeaderGround();
  const QPalette& window = palette();
  QPalette caption = captionLabel_->palette();
  // The caption takes the theme's text colour, adjusted by ReadableOn against the header's ground.
  caption.setColor(QPalette::WindowText,
                   ReadableOn(window.color(QPalette::WindowText), ground, window));
  captionLabel_->setPalette(caption);
  QPalette lightGrey = logLabel_->palette();
  // The log label starts from a light grey and is adjusted the same way.
  lightGrey.setColor(QPalette::WindowText, ReadableOn(QColor(192, 192, 192), ground, window));
  logLabel_->setPalette(lightGrey);
}

void MainForm::changeEvent(QEvent* event) {
  // The labels exist only once the caption area is built.
  if (event->type() == QEvent::PaletteChange && captionLabel_ != nullptr) MatchHeaderTexts();
  QWidget::changeEvent(event);
}

void MainForm::BuildPages() {
  pages_.Welcome = new WelcomePage(this);
  pages_.ListSource = new WordListSourcePage(this);
  pages_.ListEditing = new WordListPage(this);
  pages_.PrimaryChoice = new PrimaryWordPage(this);
  pages_.Naming = new NamePage(this);
  pages_.Sizing = new SizePage(this);
  pages_.Summary = new SummaryPage(this);
  pages_.Preview = new PreviewPage(this);
  pages_.Final = new FinalPage(this);
  // Every page starts hidden; the wizard decides which one shows.
  for (WizardPage* page : pages_.All()) {
    // Opaque, so that the page covers the generation notice behind it.
    page->setAutoFillBackground(true);
    // Every page shares one rectangle below the header, so only one is visible at a time.
    page->setGeometry(0, kPagesTop, Twips(7500), Twips(3975));
    page->hide();
  }
}

void MainForm::ConnectCommands() {
  connect(Nav, &NavBar::NextClicked, this, [this] { wizard_->GoNext(); });
  connect(Nav, &NavBar::BackClicked, this, [this] { wizard_->GoBack(); });
  connect(Nav, &NavBar::StartOverClicked, this, [this] { wizard_->StartOver(); });
  connect(Nav, &NavBar::CloseClicked, this, &MainForm::CloseFromNavBar);
  for (WizardPage* page : pages_.All()) {
    connect(page, &WizardPage::NextRequested, this, [this] { wizard_->GoNext(); });
  }
  connect(Notice->TryHardCancelButton, &VantrelLink::Click, this,
          [this] { session_.Flags.StopGenerating = true; });
  connect(pages_.Preview->RetryButton, &VantrelLink::Click, this,
          [this] { wizard_->MakeAnotherPuzzle(); });
  connect(pages_.Preview->RetryButton2, &VantrelLink::Click, this,
          [this] { wizard_->RearrangeLoadedPuzzle(); });
  connect(pages_.Preview->JumpToWordListLink, &VantrelLink::Click, this,
          [this] { wizard_->JumpToWordList(); });
  connect(pages_.Preview->UnusedWordsLabel, &VantrelLink::Click, this,
          [this] { wizard_->ReportUnusedWords(); });
}

void MainForm::ShowCaption(const QString& caption) { captionLabel_->setText(caption); }

QString MainForm::Caption() const { return captionLabel_->text(); }

void MainForm::Load(const QStringList& arguments) {
  // Garamond replaces the Times New Roman caption only where it is installed.
  if (QFontDatabase::hasFamily(QStringLiteral("Garamond"))) {
    captionLabel_->setFont(CaptionFont(QStringLiteral("Garamond")));
  }
  ApplyBranding();
  session_.Puzzle.CopyrightText =
      QStringLiteral("\u00a9 ") + QString::number(QDate::currentDate().year());
  // Applied to every line edit on every page, which exist by now because the pages were built in
  // the constructor.
  for (QLineEdit* box : findChildren<QLineEdit*>()) box->setTextMargins(3, 0, 0, 0);
  // The advanced tab is added only when the options ask for the optional steps.
  if (services_.Options.ShowOptionalSteps) pages_.Final->AddAdvancedTab();

  const CommandLine commandLine = ParseCommandLine(arguments);
  if (commandLine.LogSwitch) {
    // A fresh account has no state folder yet.
    QDir().mkpath(QFileInfo(log_.Path()).absolutePath());
    log_.LogEnabled = true;
    logLabel_->show();
  }
  // Runs after the branding and the log are in place, so opening a file can already write to the
  // log.
  wizard_->OpenFromCommandLine(commandLine);
}

void MainForm::ApplyBranding() {
  const MainWindowBranding branding = BrandingOfMainWindow(services_.Brand);
  // An empty branding caption keeps the default title.
  if (!branding.Caption.isEmpty()) setWindowTitle(branding.Caption);
  banner_ = branding.Banner;
  // Run again because the banner has changed and, with it, the colour behind the caption.
  MatchHeaderTexts();
  if (branding.ReplaceWelcome)
    pages_.Welcome->ShowWelcomeTexts(branding.Welcome1, branding.Welcome2);
}

void MainForm::UpdateFont(int charset) {
  vantrel::UpdateFont(this, charset, services_.Options, session_.CodePages);
}

void MainForm::DebugWriteLog(const QString& message, bool heading) {
  log_.DebugWriteLog(message, heading);
}

void MainForm::CloseFromNavBar() {
  // Declining to discard the word list leaves the window open.
  if (!wizard_->ConfirmDiscardWordList()) return;
  // Set so that closeEvent does not ask the same question a second time.
  closeConfirmed_ = true;
  close();
}

// An update closes without asking about the word list.
void MainForm::CloseForUpdate() {
  closeConfirmed_ = true;
  close();
}

void MainForm::closeEvent(QCloseEvent* event) {
  // Closes from the title bar or the system menu ask here; the navigation bar and update paths
  // have already set closeConfirmed_.
  if (!closeConfirmed_ && !wizard_->ConfirmDiscardWordList()) {
    event->ignore();
    return;
  }
  // Reset, so a later close asks again.
  closeConfirmed_ = false;
  Unload();
  event->accept();
}

void MainForm::Unload() {
  // Guarded so that the log is closed and Unloaded emitted only once, however many times this
  // runs.
  if (unloaded_) return;
  unloaded_ = true;
  log_.DebugCloseLog();
  // A generation in progress stops after its current attempt and leaves the puzzle alone.
  session_.Flags.StopGenerating = true;
  session_.Flags.ClosingDown = true;
  // Main connects this, queued, to application quit.
  emit Unloaded();
}

void MainForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QSize headerSize(width(), kHeaderHeight);
  // A branding banner replaces the generated header entirely.
  if (!banner_.isNull()) {
    // At its own size from the top left corner, as a window's background picture is drawn.
    painter.setClipRect(QRect(QPoint(0, 0), headerSize));
    painter.drawImage(0, 0, banner_);
    painter.setClipping(false);
  } else {
    // The cached picture is rebuilt only when the header's size or the screen's pixel ratio
    // differs from the one it was drawn for.
    if (header_.isNull() || header_.deviceIndependentSize().toSize() != headerSize ||
        header_.devicePixelRatio() != devicePixelRatioF()) {
      header_ = HeaderImage(headerSize, devicePixelRatioF());
    }
    painter.drawPixmap(0, 0, header_);
  }
  // A dark line with a light line beneath it divides the header from the pages.
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(0, kHeaderHeight, width(), kHeaderHeight);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(0, kHeaderHeight + 1, width(), kHeaderHeight + 1);
}

}  // namespace vantrel
