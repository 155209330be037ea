/*
 * Builds the welcome page: three introduction texts, then two radio options to start a new
 * crossword or open a saved one. A double click on either option asks for Next through
 * WizardPage's filter. ShowWelcomeTexts replaces the first two texts, and OpensCrossword and
 * ChooseOpenCrossword read and set the choice.
 */
#include "shell/gui/pages/WelcomePage.h"

#include <QLabel>
#include <QRadioButton>

#include "shell/gui/pages/PageColumn.h"

namespace vantrel {

WelcomePage::WelcomePage(QWidget* parent) : WizardPage(parent) {
  PageColumn column(this, PageTextLeft, PageTextTop, PageTextWidth);
  column.Heading(QStringLiteral("Start a new crossword, or work on an old one?"));
  // The labels are kept as members so ShowWelcomeTexts can replace the first two later.
  WelcomeLabel1 = column.Text(QStringLiteral(
      "VantrelCrossword lets you easily create crosswords from any set of words you choose.  "
      "This wizard will guide you through all of the necessary steps in creating your "
      "crossword."));
  WelcomeLabel2 = column.Text(QStringLiteral(
      "If you're new to VantrelCrossword, you might want to read the tutorial; just click the "
      "\"help\" link at the bottom of this window.  You can use the \"help\" link at any time to "
      "get more information on what to do while you're creating your puzzle."));
  WelcomeLabel3 = column.Text(
      QStringLiteral("To begin, choose one of the two options below, and then click \"next.\""));
  column.Skip(4);
  NewCrosswordOption = column.Option(QStringLiteral("I would like to start a new crossword."));
  OpenCrosswordOption = column.Option(
      QStringLiteral("I would like to open a crossword that I have previously saved."));
  // Starting a new crossword is the default.
  NewCrosswordOption->setChecked(true);
  GoNextOnDoubleClick(NewCrosswordOption);
  GoNextOnDoubleClick(OpenCrosswordOption);
  column.Skip(12);
  column.Text(
      QStringLiteral("Please make your selection from the choices above, and then click "
                     "the \"next\" link below."));
}

void WelcomePage::ShowWelcomeTexts(const QString& first, const QString& second) {
  // The format is set before the text changes, so characters such as "<" or "&" show as typed
  // rather than being read as rich text.
  WelcomeLabel1->setTextFormat(Qt::PlainText);
  WelcomeLabel2->setTextFormat(Qt::PlainText);
  ReplaceColumnText(WelcomeLabel1, first);
  ReplaceColumnText(WelcomeLabel2, second);
}

bool WelcomePage::OpensCrossword() const { return OpenCrosswordOption->isChecked(); }

// A true value checks the open option and a false one the new option; only the named button is
// set.
void WelcomePage::ChooseOpenCrossword(bool open) {
  (open ? OpenCrosswordOption : NewCrosswordOption)->setChecked(true);
}

}  // namespace vantrel
