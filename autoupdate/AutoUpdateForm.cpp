/*
 * Builds the update dialog in code: a fixed 500 by 330 window with five page widgets stacked at
 * one place, a heading, a marquee driven by a timer, Next and Close picture buttons cut from the
 * sprite sheet, and an About link. The constructor draws the sprite sheet first, because both the
 * buttons and the background are taken from it. The background is composed once into background_,
 * and paintEvent only copies it. Next and Close call back through MyParent, which reject clears,
 * so a window that has gone makes no more calls.
 */
#include "autoupdate/AutoUpdateForm.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "autoupdate/AutoUpdateArtwork.h"
#include "autoupdate/ClickableLabel.h"
#include "autoupdate/LibraryAboutForm.h"
#include "autoupdate/VantrelAutoUpdate.h"
#include "autoupdate/VantrelHotspot.h"
#include "autoupdate/VantrelMarquee.h"

namespace vantrel::autoupdate {

namespace {

// The pages span x 185 to 490 and y 60 to 260. That leaves room for the progress bar at y 264 to
// 284, above the 40-pixel bottom band that starts at y 290.
const QSize kInnerSize(500, 330);
const QPoint kPagePlace(185, 60);
const QSize kPageSize(305, 200);
const QSize kButtonSize(100, 40);
constexpr int kSideWidth = 160;
constexpr int kBandHeight = 40;
// 50 ms gives the marquee 20 steps a second.
constexpr int kMarqueeInterval = 50;
const QColor kNotListedBackground(232, 232, 228);

QLabel* PageText(QWidget* page, const QString& text, const QRect& place, bool bold = false) {
  // The label belongs to the page, so it shows and hides with it. Word wrap with top-left
  // alignment lets long messages flow down the page's fixed rectangle.
  auto* label = new QLabel(text, page);
  label->setGeometry(place);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFont(TahomaFont(9, bold));
  return label;
}

VantrelHotspot* PictureButton(QWidget* parent, const QString& name, QPoint place,
                              const QRect& sprite) {
  auto* button = new VantrelHotspot(parent);
  button->setObjectName(name);
  // The hotspot's size is kButtonSize, the same 100 by 40 as the sprite regions whose corner it is
  // given.
  button->setGeometry(QRect(place, kButtonSize));
  button->SetPictureX(sprite.x());
  button->SetPictureY(sprite.y());
  return button;
}

}  // namespace

AutoUpdateForm::AutoUpdateForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("AutoUpdateForm"));
  setWindowTitle(QStringLiteral("AutoUpdate"));
  setWindowIcon(WindowIcon());
  setFixedSize(kInnerSize);
  setFont(TahomaFont(8.25));
  // paintEvent covers the whole window with background_, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The sheet is drawn at the ratio the window has when it is built.
  ResPic = SpriteSheet(devicePixelRatioF());
  CreatePages();
  CreateControls();

  UpdateButton->SetPicture(ResPic);
  CloseButton->SetPicture(ResPic);
  // All pages are moved to the same place and hidden. Only the welcome page is shown at the end.
  for (QWidget* page : panels_) {
    page->hide();
    page->move(kPagePlace);
  }
  // PaintBackground needs ResPic already drawn.
  PaintBackground();
  Panel(UpdatePanel::Welcome)->show();
}

void AutoUpdateForm::CreatePages() {
  for (std::size_t index = 0; index < panels_.size(); ++index) {
    auto* page = new QWidget(this);
    // The index in the name is the enum's value, because Panel casts the enum to index panels_.
    page->setObjectName(QStringLiteral("ContentPanel(%1)").arg(index));
    page->resize(kPageSize);
    panels_[index] = page;
  }
  QWidget* welcome = Panel(UpdatePanel::Welcome);
  QWidget* downloading = Panel(UpdatePanel::Downloading);
  // The welcome text keeps its placeholder until SetProductName replaces it.
  WelcomeLabel = PageText(
      welcome,
      QStringLiteral("This program will check the Internet for updates to (ProductNameHere).  If "
                     "updates are available, they will be downloaded and installed on your "
                     "computer.  If you would like to proceed, click the Next button below.  "
                     "Otherwise, click Close."),
      QRect(0, 0, 305, 120));
  WelcomeLabel->setObjectName(QStringLiteral("WelcomeLabel"));
  PageText(welcome, QStringLiteral("No personal information is shared during this process."),
           QRect(0, 150, 305, 40));
  PageText(Panel(UpdatePanel::Checking),
           QStringLiteral("Please wait while AutoUpdate checks for updates to your software."),
           QRect(0, 0, 305, 60));
  QLabel* notListed = PageText(
      Panel(UpdatePanel::NotListed),
      QStringLiteral("No updates were found for this product.  The version that you have is "
                     "already up-to-date.  Click the Close button below to close this window."),
      QRect(0, 0, 305, 80));
  // The filled grey background and 6-pixel margin set the "no updates" message in a box.
  notListed->setAutoFillBackground(true);
  QPalette grey = notListed->palette();
  grey.setColor(QPalette::Window, kNotListedBackground);
  notListed->setPalette(grey);
  notListed->setMargin(6);
  PageText(downloading,
           QStringLiteral("AutoUpdate has found a newer version of this product. Please wait while "
                          "the product files are downloaded."),
           QRect(0, 0, 305, 60));
  PageText(downloading, QStringLiteral("You have version:"), QRect(0, 80, 150, 20));
  // Both version labels start at "1.0.0" and are bold, so the numbers stand out from their
  // captions.
  CurrentVersionLabel =
      PageText(downloading, QStringLiteral("1.0.0"), QRect(160, 80, 140, 20), true);
  CurrentVersionLabel->setObjectName(QStringLiteral("CurrentVersionLabel"));
  PageText(downloading, QStringLiteral("The latest version is:"), QRect(0, 104, 150, 20));
  LatestVersionLabel =
      PageText(downloading, QStringLiteral("1.0.0"), QRect(160, 104, 140, 20), true);
  LatestVersionLabel->setObjectName(QStringLiteral("LatestVersionLabel"));
  PageText(Panel(UpdatePanel::Unavailable),
           QStringLiteral("No software updates are available at this moment.  Click Close to "
                          "close this window."),
           QRect(0, 0, 305, 60));
}

void AutoUpdateForm::CreateControls() {
  ProductNameLabel = new QLabel(QStringLiteral("(ProductNameHere)"), this);
  ProductNameLabel->setObjectName(QStringLiteral("ProductNameLabel"));
  // The heading lines up with the pages and sits 12 pixels above them.
  ProductNameLabel->setGeometry(kPagePlace.x(), 20, kPageSize.width(), 28);
  SetHeadingLook(*ProductNameLabel);

  ProgressBar = new VantrelMarquee(this);
  ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  ProgressBar->setGeometry(kPagePlace.x(), kPagePlace.y() + kPageSize.height() + 4, 160, 20);
  ProgressBar->hide();
  MarqueeTimer = new QTimer(this);
  MarqueeTimer->setInterval(kMarqueeInterval);
  connect(MarqueeTimer, &QTimer::timeout, this, [this] {
    // The timer only advances a marquee that is showing, so it may keep running while the bar is
    // hidden.
    if (ProgressBar->isVisible()) ProgressBar->Cycle();
  });

  // 330 − 40 = 290, so the buttons lie exactly over the bottom band.
  const int buttonTop = kInnerSize.height() - kButtonSize.height();
  // Next sits at x 290 and Close at x 390, which ends 10 pixels from the right edge.
  UpdateButton = PictureButton(this, QStringLiteral("UpdateButton"),
                               QPoint(kInnerSize.width() - 2 * kButtonSize.width() - 10, buttonTop),
                               Sprite::NextButton);
  CloseButton = PictureButton(this, QStringLiteral("CloseButton"),
                              QPoint(kInnerSize.width() - kButtonSize.width() - 10, buttonTop),
                              Sprite::CloseButton);
  connect(UpdateButton, &VantrelHotspot::Click, this, &AutoUpdateForm::Next);
  connect(CloseButton, &VantrelHotspot::Click, this, &AutoUpdateForm::CloseWindow);

  AboutButton = new ClickableLabel(QStringLiteral("About..."), this);
  AboutButton->setObjectName(QStringLiteral("AboutButton"));
  AboutButton->setFont(TahomaFont(6.75, false, true));
  AboutButton->setAutoFillBackground(true);
  QPalette greyOnWhite = AboutButton->palette();
  greyOnWhite.setColor(QPalette::Window, Qt::white);
  greyOnWhite.setColor(QPalette::WindowText, Qt::gray);
  AboutButton->setPalette(greyOnWhite);
  // The label is sized to its text first, so its height can centre it in the band. A 12-pixel-high
  // label lands at 290 + 14 = 304.
  AboutButton->adjustSize();
  AboutButton->move(kPagePlace.x(), buttonTop + (kBandHeight - AboutButton->height()) / 2);
  AboutButton->OnClick = [this] { ShowAbout(); };
}

void AutoUpdateForm::SetProductName(const QString& name) {
  // One pass from left to right: a name that itself holds the placeholder is not expanded again.
  WelcomeLabel->setText(WelcomeLabel->text().replace(QStringLiteral("(ProductNameHere)"), name));
  ProductNameLabel->setText(name);
}

void AutoUpdateForm::PaintBackground() {
  const qreal ratio = ResPic.devicePixelRatio();
  // drawPixmap's source rectangle is in the sheet's real pixels, so regions given at ratio 1 are
  // scaled. At ratio 2, SideStrip (0, 130, 160, 20) becomes (0, 260, 320, 40).
  const auto source = [ratio](const QRect& region) {
    return QRectF(region.x() * ratio, region.y() * ratio, region.width() * ratio,
                  region.height() * ratio);
  };
  background_ = QPixmap(kInnerSize * ratio);
  background_.setDevicePixelRatio(ratio);
  background_.fill(DialogBackground);
  QPainter painter(&background_);
  // The 20-row strip is stretched down the full 330-pixel height. This shows no seams, because the
  // panel varies only across.
  painter.drawPixmap(QRectF(0, 0, kSideWidth, kInnerSize.height()), ResPic,
                     source(Sprite::SideStrip));
  // The 100-wide band is stretched across 500 pixels, which works because it varies only down.
  painter.drawPixmap(QRectF(0, kInnerSize.height() - kBandHeight, kInnerSize.width(), kBandHeight),
                     ResPic, source(Sprite::BottomBand));
  const QRect corner = Sprite::BottomLeftCorner;
  // The corner is drawn over the strip and band at y 280. Its own band starts 10 lower at 290,
  // exactly where the bottom band begins. The logo is drawn last, so it covers the strip beneath
  // it.
  painter.drawPixmap(QRectF(QPointF(0, kInnerSize.height() - corner.height()), corner.size()),
                     ResPic, source(corner));
  painter.drawPixmap(QRectF(QPointF(0, 15), Sprite::Logo.size()), ResPic, source(Sprite::Logo));
}

void AutoUpdateForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // background_ carries its device pixel ratio, so it is drawn at the window's logical size.
  painter.drawPixmap(0, 0, background_);
}

void AutoUpdateForm::Next() {
  // The pages change first: a check that cannot even start shows its result at once.
  UpdateButton->hide();
  Panel(UpdatePanel::Welcome)->hide();
  Panel(UpdatePanel::Checking)->show();
  ProgressBar->show();
  MarqueeTimer->start();
  // Without a control, the window only shows the checking page.
  if (MyParent) MyParent->StartCatalogueCheck();
}

void AutoUpdateForm::CloseWindow() {
  // The check is cancelled before reject clears MyParent, which is the last point at which the
  // control can still be reached.
  if (MyParent) MyParent->CancelUpdate();
  reject();
}

void AutoUpdateForm::reject() {
  // Clearing MyParent first means nothing the window does while closing reaches the control.
  MyParent = nullptr;
  QDialog::reject();
}

void AutoUpdateForm::ShowAbout() {
  // The About box is modal and lives only for the duration of the exec call.
  LibraryAboutForm about(this);
  about.exec();
}

}  // namespace vantrel::autoupdate
