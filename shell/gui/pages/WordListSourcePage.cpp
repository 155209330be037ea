/*
 * Builds page 1, with two radio options: start a new word list, which is the default, or open an
 * existing one. A double click on either option asks for Next. Each getter reads its own button,
 * and only the open option can be chosen from outside.
 */
#include "shell/gui/pages/WordListSourcePage.h"

#include <QRadioButton>

#include "shell/gui/pages/PageColumn.h"

namespace vantrel {

WordListSourcePage::WordListSourcePage(QWidget* parent) : WizardPage(parent) {
  PageColumn column(this, PageTextLeft, PageTextTop, PageTextWidth);
  column.Heading(
      QStringLiteral("Have you already created a word list, or do you want to make one now?"));
  column.Skip(4);
  NewWordListOption = column.Option(QStringLiteral("Let me create a word list from scratch now."));
  OpenWordListOption = column.Option(
      QStringLiteral("I already have a word list or saved crossword puzzle that I will use."));
  // Starting a new word list is the default.
  NewWordListOption->setChecked(true);
  GoNextOnDoubleClick(NewWordListOption);
  GoNextOnDoubleClick(OpenWordListOption);
  column.Skip(12);
  column.Text(QStringLiteral(
      "Please make your selection from the choices above, and then click on the \"next\" link "
      "below.  Please note that regardless of the option you choose, you will be able to make "
      "changes in the next step.  If you made a mistake and want to return to the welcome page, "
      "click \"back\" below."));
}

// StartsNewWordList and OpensWordList each read their own button rather than one negating the
// other.
bool WordListSourcePage::StartsNewWordList() const { return NewWordListOption->isChecked(); }

bool WordListSourcePage::OpensWordList() const { return OpenWordListOption->isChecked(); }

void WordListSourcePage::ChooseOpenWordList() { OpenWordListOption->setChecked(true); }

}  // namespace vantrel
