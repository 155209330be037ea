/*
 * Builds the size page: two line edits for the largest width and height, each followed by a label,
 * with a label for the minimum side above them. ShowSizes fills that label and both boxes. The
 * getters return the raw text unparsed, so any check of the numbers is left to the caller. The
 * event filter moves Enter in the width box on to the height box and selects a box's text when it
 * takes the focus. Enter in the height box reaches WizardPage's filter and asks for Next.
 */
#include "shell/gui/pages/SizePage.h"

#include <QLabel>
#include <QLineEdit>

#include "shell/gui/KeyEvents.h"
#include "shell/gui/Twips.h"
#include "shell/gui/pages/PageColumn.h"

namespace vantrel {

namespace {

constexpr int kTextGap = 6;

// The box starts with "5". Its label begins kTextGap to the right of the box and runs to the right
// edge of the text area.
QLineEdit* AddSizeBox(QWidget* page, const QRect& rect, const QString& after) {
  auto* box = new QLineEdit(QStringLiteral("5"), page);
  box->setGeometry(rect);
  auto* label = new QLabel(after, page);
  // right() is the last pixel column, hence the +1. For example, a box at x 200 of width 47 has
  // right() 246, so its label starts at 253.
  label->setGeometry(rect.right() + 1 + kTextGap, rect.top(),
                     PageTextLeft + PageTextWidth - rect.right() - kTextGap, rect.height());
  return box;
}

}  // namespace

SizePage::SizePage(QWidget* parent) : WizardPage(parent) {
  PageColumn column(this, PageTextLeft, PageTextTop, PageTextWidth);
  column.Heading(QStringLiteral("How big would you like the puzzle to be?"));
  column.Text(QStringLiteral(
      "You may choose how large the generated crossword puzzle should be.  Type the maximum "
      "width and height of the crossword puzzle in the boxes below.  (The resulting puzzle may "
      "be smaller than this size, but never larger.)"));

  const QRect widthRect = TwipsRect(3000, 1875, 700, 300);
  const QRect heightRect = TwipsRect(3000, 2235, 700, 300);
  MinimumSizeLabel = new QLabel(this);
  // The minimum-size line sits 26 pixels above the width box.
  MinimumSizeLabel->setGeometry(PageTextLeft, widthRect.top() - 26, PageTextWidth, 16);
  auto* lead = new QLabel(QStringLiteral("I want the crossword puzzle to be"), this);
  lead->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lead->setGeometry(PageTextLeft, widthRect.top(), widthRect.left() - kTextGap - PageTextLeft,
                    widthRect.height());
  WidthBox = AddSizeBox(this, widthRect, QStringLiteral("letters wide, by"));
  HeightBox = AddSizeBox(this, heightRect, QStringLiteral("letters tall."));
  // The width box gets this page's filter directly, for Enter to the height box. GoNextOnEnter
  // marks the height box and installs the same filter on it.
  WidthBox->installEventFilter(this);
  GoNextOnEnter(HeightBox);

  PageColumn closing(this, PageTextLeft, heightRect.bottom() + 1 + 16, PageTextWidth);
  closing.Text(QStringLiteral("Once you are satisfied, click the \"next\" link below."));
}

void SizePage::ShowSizes(int minimumSide, int width, int height) {
  MinimumSizeLabel->setText(
      QStringLiteral("This crossword puzzle must be at least %1 letters square.").arg(minimumSide));
  WidthBox->setText(QString::number(width));
  HeightBox->setText(QString::number(height));
}

QString SizePage::MinimumSizeText() const { return MinimumSizeLabel->text(); }

QString SizePage::WidthText() const { return WidthBox->text(); }

QString SizePage::HeightText() const { return HeightBox->text(); }

void SizePage::Enter() { WidthBox->setFocus(); }

bool SizePage::eventFilter(QObject* watched, QEvent* event) {
  // The width box's Enter is handled here before the base class sees it, and it is consumed so the
  // box itself never receives it.
  if (watched == WidthBox && IsEnterKey(event)) {
    HeightBox->setFocus();
    return true;
  }
  // Focus-in is not consumed: it falls through to the base class and on to the box.
  if (event->type() == QEvent::FocusIn && (watched == WidthBox || watched == HeightBox)) {
    // After the box has placed its caret for the click that focused it.
    QMetaObject::invokeMethod(static_cast<QLineEdit*>(watched), &QLineEdit::selectAll,
                              Qt::QueuedConnection);
  }
  // The base class turns Enter in the marked height box into NextRequested.
  return WizardPage::eventFilter(watched, event);
}

}  // namespace vantrel
