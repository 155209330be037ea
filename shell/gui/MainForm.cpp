#include "shell/gui/MainForm.h"

#include <QCloseEvent>
#include <QDate>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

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

  Notice = std::make_unique<GenerationNotice>(this, windowIcon());
  BuildCaptionArea();
  BuildPages();
  Nav = new NavBar(this);
  Nav->setGeometry(TwipsRect(0, 5070, 7500, 600));

  files_ = std::make_unique<PuzzleFileCommands>(session_, services_.Options, services_.Prompts,
                                                services_.Dialogs);
  editor_ = std::make_unique<WordListEditor>(*ListEditing, session_, services_.Options,
                                             services_.Prompts, *files_);
  progress_ = std::make_unique<GenerationProgress>(*Notice, *this, log_);
  wizard_ = std::make_unique<Wizard>(*this);
  finalCommands_ = std::make_unique<FinalCommands>(*this);
  windowCommands_ = std::make_unique<WindowCommands>(*this);
  keys_ = std::make_unique<WizardKeys>(*this);
  ConnectCommands();
}

MainForm::~MainForm() = default;

void MainForm::BuildCaptionArea() {
  CaptionLabel = new QLabel(QStringLiteral("Welcome to VantrelCrossword!"), this);
  CaptionLabel->setGeometry(TwipsRect(240, 240, 5535, 615));
  CaptionLabel->setFont(CaptionFont(QStringLiteral("Times New Roman")));
  CaptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  CaptionLabel->setWordWrap(true);

  LogLabel = new QLabel(QStringLiteral("Writing log..."), this);
  LogLabel->setGeometry(TwipsRect(240, 840, 1335, 210));
  QFont bold = LogLabel->font();
  bold.setBold(true);
  LogLabel->setFont(bold);
  QPalette lightGrey = LogLabel->palette();
  lightGrey.setColor(QPalette::WindowText, QColor(192, 192, 192));
  LogLabel->setPalette(lightGrey);
  LogLabel->hide();
}

void MainForm::BuildPages() {
  Welcome = new WelcomePage(this);
  ListSource = new WordListSourcePage(this);
  ListEditing = new WordListPage(this);
  PrimaryChoice = new PrimaryWordPage(this);
  Naming = new NamePage(this);
  Sizing = new SizePage(this);
  Summary = new SummaryPage(this);
  Preview = new PreviewPage(this);
  Final = new FinalPage(this);
  for (int step = 0; step <= 9; ++step) {
    QWidget* page = ContentPanel(step);
    if (page == nullptr) continue;
    // Opaque, so that the page covers the generation notice behind it.
    page->setAutoFillBackground(true);
    page->setGeometry(0, kPagesTop, Twips(7500), Twips(3975));
    page->hide();
  }
}

void MainForm::ConnectCommands() {
  connect(Nav, &NavBar::NextClicked, this, [this] { wizard_->GoNext(); });
  connect(Nav, &NavBar::BackClicked, this, [this] { wizard_->GoBack(); });
  connect(Nav, &NavBar::StartOverClicked, this, [this] { wizard_->StartOver(); });
  connect(Nav, &NavBar::CloseClicked, this, &MainForm::CloseFromNavBar);
  connect(Notice->TryHardCancelButton, &VantrelLink::Click, this,
          [this] { session_.Flags.StopGenerating = true; });
  connect(Preview->RetryButton, &VantrelLink::Click, this,
          [this] { wizard_->MakeAnotherPuzzle(); });
  connect(Preview->RetryButton2, &VantrelLink::Click, this,
          [this] { wizard_->RearrangeLoadedPuzzle(); });
  connect(Preview->JumpToWordListLink, &VantrelLink::Click, this,
          [this] { wizard_->JumpToWordList(); });
  connect(Preview->UnusedWordsLabel, &VantrelLink::Click, this,
          [this] { wizard_->ReportUnusedWords(); });
}

QWidget* MainForm::ContentPanel(int step) const {
  switch (step) {
    case 0:
      return Welcome;
    case 1:
      return ListSource;
    case 2:
      return ListEditing;
    case 3:
      return PrimaryChoice;
    case 4:
      return Naming;
    case 5:
      return Sizing;
    case 6:
      return Summary;
    case 8:
      return Preview;
    case 9:
      return Final;
    default:
      return nullptr;
  }
}

void MainForm::Load(const QStringList& arguments) {
  if (QFontDatabase::hasFamily(QStringLiteral("Garamond"))) {
    CaptionLabel->setFont(CaptionFont(QStringLiteral("Garamond")));
  }
  ApplyBranding();
  session_.Puzzle.CopyrightText =
      QStringLiteral("\u00a9 ") + QString::number(QDate::currentDate().year());
  for (QLineEdit* box : findChildren<QLineEdit*>()) box->setTextMargins(3, 0, 0, 0);
  if (services_.Options.ShowOptionalSteps) Final->AddAdvancedTab();

  const CommandLine commandLine = ParseCommandLine(arguments);
  if (commandLine.LogSwitch) {
    log_.LogEnabled = true;
    LogLabel->show();
  }
  wizard_->OpenFromCommandLine(commandLine);
}

void MainForm::ApplyBranding() {
  const MainWindowBranding branding = BrandingOfMainWindow(services_.Brand);
  if (!branding.Caption.isEmpty()) setWindowTitle(branding.Caption);
  banner_ = branding.Banner;
  if (branding.ReplaceWelcome) Welcome->ShowWelcomeTexts(branding.Welcome1, branding.Welcome2);
}

void MainForm::UpdateFont(int charset) {
  vantrel::UpdateFont(this, charset, services_.Options, session_.CodePages);
}

void MainForm::DebugWriteLog(const QString& message, bool heading) {
  log_.DebugWriteLog(message, heading);
}

void MainForm::CloseFromNavBar() {
  if (!wizard_->ConfirmDiscardWordList()) return;
  closeConfirmed_ = true;
  close();
}

void MainForm::CloseForUpdate() {
  closeConfirmed_ = true;
  close();
}

void MainForm::closeEvent(QCloseEvent* event) {
  if (!closeConfirmed_ && !wizard_->ConfirmDiscardWordList()) {
    event->ignore();
    return;
  }
  closeConfirmed_ = false;
  Unload();
  event->accept();
}

void MainForm::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  log_.DebugCloseLog();
  // A generation in progress stops after its current attempt and leaves the puzzle alone.
  session_.Flags.StopGenerating = true;
  session_.Flags.ClosingDown = true;
  emit Unloaded();
}

void MainForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QSize headerSize(width(), kHeaderHeight);
  if (!banner_.isNull()) {
    // At its own size from the top left corner, as a window's background picture is drawn.
    painter.setClipRect(QRect(QPoint(0, 0), headerSize));
    painter.drawImage(0, 0, banner_);
    painter.setClipping(false);
  } else {
    if (header_.isNull() || header_.deviceIndependentSize().toSize() != headerSize ||
        header_.devicePixelRatio() != devicePixelRatioF()) {
      header_ = HeaderImage(headerSize, devicePixelRatioF());
    }
    painter.drawPixmap(0, 0, header_);
  }
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(0, kHeaderHeight, width(), kHeaderHeight);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(0, kHeaderHeight + 1, width(), kHeaderHeight + 1);
}

}  // namespace vantrel
