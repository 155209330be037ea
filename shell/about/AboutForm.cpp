/*
 * Builds the fixed-size About dialog from labels and links placed at fixed positions over a
 * background it paints itself. The constructor draws the background, creates the controls, adjusts
 * label colours, applies any active branding, fills in the version and finally tries to load the
 * update control; each later step may hide or replace what an earlier one set. Clicking the web
 * link opens the site through the shell. "Check for updates" creates a new update control for that
 * check, whose host actions save the user's work and then close the window. Failed checks are
 * reported through the prompter as warnings.
 */
#include "shell/about/AboutForm.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

#include "Version.h"
#include "controls/Contrast.h"
#include "controls/VantrelLink.h"
#include "platform/FileDialogs.h"
#include "platform/Prompter.h"
#include "shell/about/AboutArtwork.h"
#include "shell/about/AboutText.h"
#include "shell/about/UpdateForm.h"
#include "shell/branding/LoadBranding.h"

namespace vantrel {

namespace {

// Layout in logical pixels: a 420 by 300 window with the band's lower edge at 84 and the
// information box spanning x 16 to 403 and y 142 to 241.
const QSize kWindowSize(420, 300);
constexpr int kBandHeight = 84;
const QRect kInfoBox(16, 142, 388, 100);
const QColor kInfoBoxFill(245, 248, 252);
const QColor kInfoBoxFrame(170, 190, 215);
const QColor kDividerColor(30, 60, 100);

// Makes a child label at a fixed rectangle that wraps its text from the top left, so a long text
// grows downward inside that rectangle.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                  bool bold) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

// A link sized to its caption, so that its background shows only behind the text.
VantrelLink* MakeLink(QWidget* parent, const QString& name, const QString& caption, QPoint place,
                      const QColor& background, bool boldUnderlined) {
  auto* link = new VantrelLink(parent);
  link->setObjectName(name);
  link->SetCenter(false);
  link->SetBackColor(OleRgb(background.red(), background.green(), background.blue()));
  if (boldUnderlined) {
    QFont font = link->font();
    font.setBold(true);
    font.setUnderline(true);
    link->setFont(font);
  }
  link->SetCaption(caption);
  // The caption and font are set first because the size hint, and so the link's rectangle and the
  // area its background colour covers, depends on both.
  link->setGeometry(QRect(place, link->sizeHint()));
  return link;
}

QLabel* MakeIcon(QWidget* parent, const QString& name, const QPixmap& pixmap, QPoint place) {
  auto* icon = new QLabel(parent);
  icon->setObjectName(name);
  icon->setPixmap(pixmap);
  icon->setGeometry(QRect(place, QSize(16, 16)));
  return icon;
}

}  // namespace

AboutForm::AboutForm(QWidget* owner, const AboutServices& services)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      prompter_(services.Prompts),
      shell_(services.Shell),
      createUpdater_(services.CreateUpdater),
      saveWorkForUpdate_(services.SaveWorkForUpdate),
      exitForUpdate_(services.ExitForUpdate) {
  setObjectName(QStringLiteral("AboutForm"));
  setFixedSize(kWindowSize);
  setWindowTitle(QStringLiteral("About VantrelCrossword"));
  // Drawn before the controls exist and at the dialog's own device pixel ratio; a branding banner
  // may replace it below.
  background_ = AboutBackground(kWindowSize, kBandHeight, devicePixelRatioF());
  CreateControls();

  // The order matters. Labels must exist before their colours are matched, branding may replace
  // texts and hide the update link, and LoadUpdater runs last so that a missing component hides
  // the update link whatever the branding allowed.
  MatchLabelsToBackground();
  if (services.Brand.BrandingActive) ApplyBranding(services.Brand);
  VersionLabel->setText(VersionCaption(VersionMajor, VersionMinor, VersionRevision));
  if (owner != nullptr) setWindowIcon(owner->windowIcon());
  LoadUpdater();
}

AboutForm::~AboutForm() = default;

void AboutForm::CreateControls() {
  VersionLabel = MakeLabel(this, QStringLiteral("VersionLabel"), QStringLiteral("Version X.X.XX"),
                           QRect(20, 94, 380, 18), true);
  CopyrightLabel = MakeLabel(this, QStringLiteral("CopyrightLabel"),
                             QStringLiteral("Puzzle engine \u00a9 Morvane.  All rights reserved."),
                             QRect(20, 114, 380, 18), false);
  MoreInfoLabel = MakeLabel(
      this, QStringLiteral("MoreInfoLabel"),
      QStringLiteral("Puzzles that you make with VantrelCrossword are yours: you may print them, "
                     "publish them and pass them on freely.  Visit the VantrelCrossword web "
                     "site for tutorials, sample puzzles and news."),
      QRect(kInfoBox.left() + 10, kInfoBox.top() + 8, kInfoBox.width() - 20, 62), false);
  // QRect::bottom is top plus height minus one, so the link row sits at 241 minus 26, that is y
  // 215. The "Website:" caption is 62 wide and the link starts 74 pixels in.
  const int linkRow = kInfoBox.bottom() - 26;
  Label1 = MakeLabel(this, QStringLiteral("Label(1)"), QStringLiteral("Website:"),
                     QRect(kInfoBox.left() + 10, linkRow, 62, 18), true);
  WebLink = MakeLink(this, QStringLiteral("WebLink"), ProductWebLinkText(),
                     QPoint(kInfoBox.left() + 74, linkRow), kInfoBoxFill, false);

  // Both bottom links sit at y 264, and each icon is placed 20 pixels left of its link, which
  // starts at x 40 or x 356.
  const int bottomRow = kWindowSize.height() - 36;
  const qreal ratio = devicePixelRatioF();
  UpdateIcon = MakeIcon(this, QStringLiteral("UpdateIcon"), UpdateIconPixmap(16, ratio),
                        QPoint(20, bottomRow));
  UpdateLink = MakeLink(this, QStringLiteral("UpdateLink"), QStringLiteral("Check for updates"),
                        QPoint(40, bottomRow), Qt::white, true);
  CloseIcon = MakeIcon(this, QStringLiteral("CloseIcon"), CloseIconPixmap(16, ratio),
                       QPoint(kWindowSize.width() - 84, bottomRow));
  CloseButton = MakeLink(this, QStringLiteral("CloseButton"), QStringLiteral("Close"),
                         QPoint(kWindowSize.width() - 64, bottomRow), Qt::white, true);

  connect(WebLink, &VantrelLink::Click, this, &AboutForm::OpenWebSite);
  connect(UpdateLink, &VantrelLink::Click, this, &AboutForm::CheckForUpdates);
  connect(CloseButton, &VantrelLink::Click, this, &QDialog::close);
}

void AboutForm::MatchLabelsToBackground() {
  // The window is drawn white in every theme, so its texts keep to dark colours on it; what
  // reads on the info box, the least light part, reads everywhere on it.
  for (QLabel* label : {VersionLabel, CopyrightLabel, MoreInfoLabel, Label1}) {
    QPalette readable = label->palette();
    readable.setColor(QPalette::WindowText,
                      ReadableOn(readable.color(QPalette::WindowText), kInfoBoxFill, palette()));
    label->setPalette(readable);
  }
}

// Each branding field replaces the default only when it is given, so empty texts and a null banner
// leave the defaults. The update link and icon follow BrandAllowUpdates either way.
void AboutForm::ApplyBranding(const Branding& branding) {
  if (!branding.BrandTitle.isEmpty()) {
    setWindowTitle(QStringLiteral("About ") + branding.BrandTitle);
  }
  if (!branding.BrandAboutBanner.isNull()) background_ = branding.BrandAboutBanner;
  if (!branding.BrandAboutText.isEmpty()) MoreInfoLabel->setText(branding.BrandAboutText);
  UpdateLink->setVisible(branding.BrandAllowUpdates);
  UpdateIcon->setVisible(branding.BrandAllowUpdates);
  if (!branding.BrandWebsite.isEmpty()) {
    WebLink->SetCaption(branding.BrandWebsite);
    // Resized after the new caption so the link's background again covers only its text.
    WebLink->resize(WebLink->sizeHint());
  }
}

// Creates one update control when the window opens and keeps it in loadedUpdater_ while the window
// lives. Only ComponentMissingError hides the update link and icon; after any other failure they
// stay, and a check then reports that error.
void AboutForm::LoadUpdater() {
  auto loaded = UpdateForm::Load(createUpdater_, QCoreApplication::applicationFilePath());
  if (auto* form = std::get_if<std::unique_ptr<UpdateForm>>(&loaded)) {
    loadedUpdater_ = std::move(*form);
  } else if (std::get<AutomationError>(loaded).Number == ComponentMissingError) {
    UpdateIcon->hide();
    UpdateLink->hide();
  }
}

// Opens the link's current caption, which branding may have replaced, after WebLinkAddress has
// turned it into an address.
void AboutForm::OpenWebSite() { shell_.OpenWithShell(WebLinkAddress(WebLink->Caption())); }

// Each check loads its own update control, separate from loadedUpdater_, and hands it the host
// actions before showing its dialog; ShowDialog returns only once that dialog has closed.
void AboutForm::CheckForUpdates() {
  auto loaded = UpdateForm::Load(createUpdater_, QCoreApplication::applicationFilePath());
  std::optional<AutomationError> failure;
  if (auto* form = std::get_if<std::unique_ptr<UpdateForm>>(&loaded)) {
    (*form)->Updater().SetHostActions(saveWorkForUpdate_, [this] { CloseForUpdate(); });
    failure = (*form)->Updater().ShowDialog();
  } else {
    failure = std::get<AutomationError>(loaded);
  }
  // Both a control that could not be created and a check that failed end up here, and are reported
  // as a warning with the error's number and description.
  if (failure) {
    prompter_.Tell(
        QStringLiteral("There was a problem checking for VantrelCrossword updates:\r\n\r\nError ") +
            QString::number(failure->Number) + QStringLiteral(": ") + failure->Description,
        PromptIcon::Warning);
  }
  // The control of this check goes with `loaded`, so the next check starts from a new one.
}

// Runs the exit action first, when one was given, so the program is marked to end before this
// window closes.
void AboutForm::CloseForUpdate() {
  if (exitForUpdate_) exitForUpdate_();
  close();
}

// Fills with white first, so that a branding banner smaller than the window, or one with
// transparent parts, shows white around it. The 2-pixel divider at the band's edge and the
// information box are drawn next, and the child controls paint over them.
void AboutForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(QPoint(0, 0), background_);
  painter.setPen(QPen(kDividerColor, 2));
  painter.drawLine(QPoint(0, kBandHeight), QPoint(width(), kBandHeight));
  painter.setPen(kInfoBoxFrame);
  painter.setBrush(kInfoBoxFill);
  painter.drawRect(kInfoBox);
}

}  // namespace vantrel
