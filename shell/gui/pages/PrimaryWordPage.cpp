#include "shell/gui/pages/PrimaryWordPage.h"

#include <QListWidget>
#include <QRadioButton>

#include "shell/gui/Twips.h"
#include "shell/gui/pages/PageColumn.h"
#include "shell/language/CodePageControls.h"

namespace vantrel {

PrimaryWordPage::PrimaryWordPage(QWidget* parent) : QWidget(parent) {
  PageColumn intro(this, PageTextLeft, PageTextTop, PageTextWidth);
  intro.Heading(QStringLiteral("What is the primary word of this puzzle?"));

  const QRect listRect = TwipsRect(120, 1440, 2055, 2400);
  PageColumn listColumn(this, listRect.left(), listRect.top() - 17, listRect.width());
  listColumn.Heading(QStringLiteral("Word list"));
  PrimaryWordBox = new QListWidget(this);
  PrimaryWordBox->setGeometry(listRect);
  PrimaryWordBox->setSortingEnabled(true);
  MarkCodePageControl(PrimaryWordBox);

  const int left = Twips(2520);
  PageColumn choice(this, left, listRect.top() - 17, 484 - left);
  choice.Text(QStringLiteral(
      "You can designate one word in the puzzle to be the primary word.  The primary word will "
      "always be in the puzzle, and all other words will build from it.  This step is "
      "optional."));
  choice.Skip(4);
  NoPrimaryOption =
      choice.WrappedOption(QStringLiteral("I do not want to specify a primary word."));
  ChoosePrimaryOption = choice.WrappedOption(QStringLiteral(
      "I will choose which word I want to be the primary word from the list to the left."));
  NoPrimaryOption->setChecked(true);
  choice.Skip(8);
  choice.Text(QStringLiteral("Click \"next\" to continue to the next step."));

  // Choosing a word is choosing to have a primary word, also when the click falls on the word
  // that is already highlighted after the user chose to have none.
  connect(PrimaryWordBox, &QListWidget::itemSelectionChanged, this, [this] {
    if (!PrimaryWordBox->selectedItems().isEmpty()) ChoosePrimaryOption->setChecked(true);
  });
  connect(PrimaryWordBox, &QListWidget::itemClicked, ChoosePrimaryOption,
          [this] { ChoosePrimaryOption->setChecked(true); });
}

}  // namespace vantrel
