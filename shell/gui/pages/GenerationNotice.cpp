/*
 * Creates the notice's frame, texts, logo, rule and progress wave as children of the window
 * itself, placed with Twips and TwipsRect, most of them in the tooltip colours. The try-hard label
 * and the cancel link start hidden. The class only builds and places its controls; showing, hiding
 * and updating them is left to code that uses the public pointers.
 */
#include "shell/gui/pages/GenerationNotice.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>

#include "controls/VantrelLink.h"
#include "controls/VantrelWave.h"
#include "shell/gui/Twips.h"

namespace vantrel {

namespace {

constexpr int kLabelHeight = 16;

// Copies the tooltip colours into the Window and WindowText roles, so the widget's background and
// text take them.
void UseTooltipColors(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
  palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
  widget->setPalette(palette);
}

}  // namespace

GenerationNotice::GenerationNotice(QWidget* window, const QIcon& logo) {
  NoticeRectangle = new QFrame(window);
  NoticeRectangle->setGeometry(TwipsRect(1680, 2160, 4095, 1530));
  NoticeRectangle->setFrameStyle(QFrame::Box | QFrame::Plain);
  UseTooltipColors(NoticeRectangle);
  // The plain box border is drawn in WindowText, so replacing it with Dark after the tooltip
  // colours gives a dark border on the tooltip background.
  QPalette border = NoticeRectangle->palette();
  border.setColor(QPalette::WindowText, border.color(QPalette::Dark));
  NoticeRectangle->setPalette(border);
  // Without this the frame would not paint its Window colour behind itself.
  NoticeRectangle->setAutoFillBackground(true);

  PleaseWaitLabel =
      new QLabel(QStringLiteral("Please wait while VantrelCrossword is thinking..."), window);
  PleaseWaitLabel->setGeometry(Twips(1800), Twips(3000), Twips(3900), kLabelHeight);
  PleaseWaitLabel->setAlignment(Qt::AlignCenter);
  UseTooltipColors(PleaseWaitLabel);

  LogoImage = new QLabel(window);
  LogoImage->setGeometry(TwipsRect(3510, 2400, 480, 480));
  // The pixmap is asked for at the label's own size, so the logo fills its place.
  LogoImage->setPixmap(logo.pixmap(LogoImage->size()));

  NoticeLine = new QFrame(window);
  NoticeLine->setFrameStyle(QFrame::HLine | QFrame::Plain);
  // The width is a difference of two converted positions, so the rule ends exactly at Twips(5700).
  NoticeLine->setGeometry(Twips(1755), Twips(3390), Twips(5700) - Twips(1755), 1);
  UseTooltipColors(NoticeLine);
  QPalette line = NoticeLine->palette();
  line.setColor(QPalette::WindowText, line.color(QPalette::Dark));
  NoticeLine->setPalette(line);

  ProgressWave = new VantrelWave(window);
  ProgressWave->setGeometry(TwipsRect(1755, 3450, 3945, 180));
  ProgressWave->SetColor1(10645054);
  ProgressWave->SetColor2(16572101);

  TryHardLabel = new QLabel(QStringLiteral("No crosswords tried"), window);
  TryHardLabel->setGeometry(Twips(1770), Twips(3750), Twips(2055), kLabelHeight);
  TryHardLabel->hide();

  TryHardCancelButton = new VantrelLink(window);
  TryHardCancelButton->SetCaption(QStringLiteral("cancel"));
  TryHardCancelButton->SetCenter(false);
  // The highlight colour and the underline make the caption look like a link.
  TryHardCancelButton->SetForeColor(OleSystemColor::Highlight);
  QFont underlined = TryHardCancelButton->font();
  underlined.setUnderline(true);
  TryHardCancelButton->setFont(underlined);
  // Right-aligned within its place: as wide as its caption, ending where the place ends.
  const int right = Twips(5190) + Twips(495);
  const int width = TryHardCancelButton->sizeHint().width() + 1;
  TryHardCancelButton->setGeometry(right - width, Twips(3750), width, kLabelHeight);
  TryHardCancelButton->hide();
}

}  // namespace vantrel
