/*
 * Builds the page shown before generation: a heading, an explanation and a word-wrapped label that
 * ShowSummary fills with whatever text it is given.
 */
#include "shell/gui/pages/SummaryPage.h"

#include <QLabel>

#include "shell/gui/pages/PageColumn.h"

namespace vantrel {

SummaryPage::SummaryPage(QWidget* parent) : WizardPage(parent) {
  PageColumn column(this, PageTextLeft, PageTextTop, PageTextWidth);
  column.Heading(QStringLiteral("Ready to start?"));
  column.Text(QStringLiteral(
      "Look over the information below.  If it looks correct, click the \"next\" link to begin "
      "creating a crossword.  It should take just a few seconds, and when the crossword is "
      "finished, you will be able to save it, or have VantrelCrossword try again."));
  column.Skip(6);
  SummaryLabel = new QLabel(this);
  SummaryLabel->setWordWrap(true);
  SummaryLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The label is indented 16 pixels from the column, starts where the column's texts end, and
  // keeps a fixed height of 80 pixels whatever the text's length.
  SummaryLabel->setGeometry(column.Left() + 16, column.Top(), column.Width() - 16, 80);
}

void SummaryPage::ShowSummary(const QString& summary) { SummaryLabel->setText(summary); }

}  // namespace vantrel
