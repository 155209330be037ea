/*
 * Lays out the library's About dialog by hand at fixed pixel positions in a 400 by 300 window, and
 * paints its background and two divider lines itself. The helpers Text and Link create children
 * that the dialog owns through Qt's parent, so nothing here is deleted by hand. Two clickable
 * labels are wired at the end: the web link opens its own text through the shell, and the close
 * label accepts the dialog.
 */
#include "autoupdate/LibraryAboutForm.h"

#include <QPainter>

#include "autoupdate/AutoUpdateArtwork.h"
#include "autoupdate/ClickableLabel.h"
#include "platform/gui/QtShellOpen.h"

namespace vantrel::autoupdate {

namespace {

const QSize kWindowSize(400, 300);
const QColor kBackground(244, 245, 240);
const QColor kDivider(190, 196, 204);
// These are the y positions of the dividers. The upper one falls between the heading (14 + 26 =
// 40) and the first text (58); the lower one falls between the website row (222 + 18 = 240) and
// the version and close row (264).
constexpr int kUpperDivider = 48;
constexpr int kLowerDivider = 252;

QLabel* Text(QWidget* parent, const QString& text, const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// Unlike Text, this sizes the label to its text. adjustSize runs after setFont so the clickable
// area fits the words in the final font; a font set afterwards would leave the old size.
ClickableLabel* Link(QWidget* parent, const QString& name, const QString& text, QPoint place,
                     const QFont& font) {
  auto* link = new ClickableLabel(text, parent);
  link->setObjectName(name);
  link->setFont(font);
  link->adjustSize();
  link->move(place);
  return link;
}

}  // namespace

LibraryAboutForm::LibraryAboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("AboutForm"));
  setWindowTitle(QStringLiteral("About AutoUpdate"));
  setWindowIcon(WindowIcon());
  setFixedSize(kWindowSize);
  setFont(TahomaFont(8.25));

  QLabel* heading = Text(this, QStringLiteral("About AutoUpdate..."), QRect(20, 14, 360, 26));
  SetHeadingLook(*heading);
  Text(this,
       QStringLiteral("No personal information is sent to any party during this process.  A "
                      "product catalog containing the version numbers and other information "
                      "about available product updates will be downloaded from the server, and "
                      "then any necessary updated files will be downloaded and installed.  No "
                      "personal information or statistics about this computer are sent to the "
                      "server."),
       QRect(20, 58, 360, 100));
  Text(this,
       QStringLiteral("AutoUpdate component \u00a9 2024 Morvane.  For information about the "
                      "product that is being updated, see that product's About box.  For more "
                      "about AutoUpdate, visit the Morvane web site."),
       QRect(20, 164, 360, 52));
  Text(this, QStringLiteral("Website:"), QRect(20, 222, 60, 18))->setFont(TahomaFont(8.25, true));

  CloseButton = Link(this, QStringLiteral("CloseButton"), QStringLiteral("close"), QPoint(340, 264),
                     TahomaFont(8.25, true, true));
  WebLink = Link(this, QStringLiteral("WebLink"), QStringLiteral("https://www.morvane.example/"),
                 QPoint(84, 222), TahomaFont(8.25, false, true));
  VersionLabel = Text(this, QStringLiteral("Version X.X.X"), QRect(20, 264, 200, 18));
  VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
  // The placeholder set above is replaced at once by the build's VANTREL_AUTOUPDATE_VERSION, which
  // QStringLiteral requires to be a string literal.
  VersionLabel->setText(QStringLiteral("Version ") + QStringLiteral(VANTREL_AUTOUPDATE_VERSION));

  // The link opens whatever the label's text is when it is clicked, so changing WebLink's text
  // changes where it goes.
  WebLink->OnClick = [this] { QtShellOpen().OpenWithShell(WebLink->text()); };
  CloseButton->OnClick = [this] { accept(); };
}

// Paints over the whole dialog on each paint, so kBackground replaces the style's colour. The
// lines run from x 20 to 380, matching the labels' 20-pixel margins.
void LibraryAboutForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  painter.setPen(kDivider);
  painter.drawLine(20, kUpperDivider, kWindowSize.width() - 20, kUpperDivider);
  painter.drawLine(20, kLowerDivider, kWindowSize.width() - 20, kLowerDivider);
}

}  // namespace vantrel::autoupdate
