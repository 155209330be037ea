/*
 * Builds the primary word page: a sorted list of the puzzle's words beside two radio options, one
 * for no primary word and one for choosing one. Selecting or clicking a word turns on the choosing
 * option, and a double click asks for Next. ShowWords fills the list, Validate holds the page
 * while the choosing option is on with no word selected, and ChosenWord reads back the word's
 * index.
 */
#include "shell/gui/pages/PrimaryWordPage.h"

#include <QListWidget>
#include <QRadioButton>

#include "engine/WordList.h"
#include "shell/gui/Twips.h"
#include "shell/gui/pages/PageColumn.h"
#include "shell/language/CodePageControls.h"

namespace vantrel {

PrimaryWordPage::PrimaryWordPage(QWidget* parent) : WizardPage(parent) {
  PageColumn intro(this, PageTextLeft, PageTextTop, PageTextWidth);
  intro.Heading(QStringLiteral("What is the primary word of this puzzle?"));

  const QRect listRect = TwipsRect(120, 1440, 2055, 2400);
  // The heading sits 17 pixels above the list.
  PageColumn listColumn(this, listRect.left(), listRect.top() - 17, listRect.width());
  listColumn.Heading(QStringLiteral("Word list"));
  PrimaryWordBox = new QListWidget(this);
  PrimaryWordBox->setGeometry(listRect);
  PrimaryWordBox->setSortingEnabled(true);
  MarkCodePageControl(PrimaryWordBox);

  const int left = Twips(2520);
  // The option column reaches from 2520 twips to x 484.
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
  // Having no primary word is the default.
  NoPrimaryOption->setChecked(true);
  choice.Skip(8);
  choice.Text(QStringLiteral("Click \"next\" to continue to the next step."));

  // Choosing a word is choosing to have a primary word, also when the click falls on the word
  // that is already highlighted after the user chose to have none.
  connect(PrimaryWordBox, &QListWidget::itemSelectionChanged, this, [this] {
    // Only a non-empty selection switches the option. A selection emptied by clear() leaves the
    // radio buttons as they are.
    if (!PrimaryWordBox->selectedItems().isEmpty()) ChoosePrimaryOption->setChecked(true);
  });
  // A click on the row that is already selected changes no selection, so this catches that case.
  // The option is the connection's context object.
  connect(PrimaryWordBox, &QListWidget::itemClicked, ChoosePrimaryOption,
          [this] { ChoosePrimaryOption->setChecked(true); });
  connect(PrimaryWordBox, &QListWidget::itemDoubleClicked, this, &WizardPage::NextRequested);
}

void PrimaryWordPage::ShowWords(const WordList& words) {
  // clear() also drops any earlier selection, so a stale choice cannot survive a new list.
  PrimaryWordBox->clear();
  // Indices run from 1 to WordCount, and each is stored in UserRole. Sorting reorders the rows, so
  // a row number does not match a word's index.
  for (int i = 1; i <= words.WordCount(); ++i) {
    auto* item = new QListWidgetItem(words.Entry(i).Word);
    item->setData(Qt::UserRole, i);
    PrimaryWordBox->addItem(item);
  }
}

std::optional<QString> PrimaryWordPage::Validate() const {
  if (!ChoosePrimaryOption->isChecked() || !PrimaryWordBox->selectedItems().isEmpty()) {
    return std::nullopt;
  }
  return QStringLiteral(
      "Please choose the word that you would like to be the primary word from the list to the "
      "left.  If you have changed your mind and do not want to choose a primary word, please "
      "choose the first option.");
}

int PrimaryWordPage::ChosenWord() const {
  // Returns 0 both when no primary word is wanted and when the choosing option is on without a
  // selection. Because indices start at 1, 0 is free to mean none.
  if (!ChoosePrimaryOption->isChecked()) return 0;
  const QList<QListWidgetItem*> selected = PrimaryWordBox->selectedItems();
  return selected.isEmpty() ? 0 : selected.front()->data(Qt::UserRole).toInt();
}

}  // namespace vantrel
