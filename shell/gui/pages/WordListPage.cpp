/*
 * Lays out the word list page. A sorted list sits on the left, and on the right are boxes for a
 * new word and its clue. Below them come three buttons, a word count line and a tools menu. The
 * page itself only moves the focus to the word box on Enter and, through Validate, holds the user
 * while a word or clue is typed but neither added nor cleared.
 */
#include "shell/gui/pages/WordListPage.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/Contrast.h"
#include "shell/gui/Twips.h"
#include "shell/gui/pages/PageColumn.h"
#include "shell/language/CodePageControls.h"

namespace vantrel {

namespace {

// The entry column runs from 2520 twips to x 484. The buttons sit at a fixed top rather than
// following the column.
constexpr int kEntryLeft = Twips(2520);
constexpr int kEntryWidth = 484 - kEntryLeft;
constexpr int kButtonTop = Twips(3120);
constexpr int kButtonHeight = 22;
constexpr int kButtonGap = 6;

// Copies the window font, keeping its other attributes, and asks for Verdana with DejaVu Sans as
// the fallback, at 8.25 points. The word box uses the bold form.
QFont EntryFont(const QFont& windowFont, bool bold) {
  QFont font = windowFont;
  font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
  font.setPointSizeF(8.25);
  font.setBold(bold);
  return font;
}

// Each button is as wide as its size hint, and left moves past it plus the gap. For example, left
// 168 with width 100 puts the next button at 274.
QPushButton* AddButton(QWidget* page, const QString& caption, int& left) {
  auto* button = new QPushButton(caption, page);
  const int width = button->sizeHint().width();
  button->setGeometry(left, kButtonTop, width, kButtonHeight);
  left += width + kButtonGap;
  return button;
}

}  // namespace

WordListPage::WordListPage(QWidget* parent) : WizardPage(parent) {
  PageColumn intro(this, PageTextLeft, PageTextTop, PageTextWidth);
  intro.Text(QStringLiteral(
      "You may now modify your word list.  To add a word to the list, type the word in the first "
      "box below, and then type a clue for the word in the second box.  Then, click the Add "
      "button to add the word to the list.  To modify a word already in the list, double-click "
      "on it.  If you want to remove the word from the list after doing this, click the Clear "
      "button.  Click the \"help\" link for tips."));

  // The same rectangle as the primary word page's list.
  const QRect listRect = TwipsRect(120, 1440, 2055, 2400);
  PageColumn listColumn(this, listRect.left(), listRect.top() - 17, listRect.width());
  listColumn.Heading(QStringLiteral("Word list"));
  WordListBox = new QListWidget(this);
  WordListBox->setGeometry(listRect);
  WordListBox->setSortingEnabled(true);
  MarkCodePageControl(WordListBox);

  PageColumn entry(this, kEntryLeft, listRect.top() - 17, kEntryWidth);
  entry.Heading(QStringLiteral("Add a new word to the list:"));
  entry.Text(QStringLiteral("Word:"));
  NewWordBox = new QLineEdit(this);
  NewWordBox->setFont(EntryFont(font(), true));
  NewWordBox->setToolTip(
      QStringLiteral("Type the new word in the space provided.  Only letters are allowed."));
  // The box starts 4 pixels above the column's current top and is 20 high. The Skip(20) after it
  // moves the column past the box.
  NewWordBox->setGeometry(kEntryLeft, entry.Top() - 4, kEntryWidth, 20);
  MarkCodePageControl(NewWordBox);
  entry.Skip(20);
  entry.Text(QStringLiteral("Clue for this word:"));
  NewClueBox = new QPlainTextEdit(this);
  NewClueBox->setFont(EntryFont(font(), false));
  // The clue box is 615 twips high. Its bottom is unrelated to kButtonTop, which is fixed on its
  // own.
  NewClueBox->setGeometry(kEntryLeft, entry.Top() - 4, kEntryWidth, Twips(615));
  // A plain text box: Tab leads on to the buttons rather than into the clue.
  NewClueBox->setTabChangesFocus(true);
  MarkCodePageControl(NewClueBox);

  int buttonLeft = kEntryLeft;
  AddWordButton = AddButton(this, QStringLiteral("Add word to list"), buttonLeft);
  ClearFieldsButton = AddButton(this, QStringLiteral("Remove word"), buttonLeft);
  WordListToolsButton = AddButton(this, QStringLiteral("Tools..."), buttonLeft);

  WordCountLabel =
      new QLabel(QStringLiteral("Your word list must contain at least two words."), this);
  // The count line sits 6 pixels under the buttons.
  WordCountLabel->setGeometry(kEntryLeft, kButtonTop + kButtonHeight + 6, kEntryWidth, 16);
  // The disabled text colour is used as the normal WindowText, so the label looks grey while
  // staying enabled.
  QPalette grey = WordCountLabel->palette();
  // The count is worth reading even where a dark theme's grey text is faint.
  grey.setColor(QPalette::WindowText,
                ReadableOn(grey.color(QPalette::Disabled, QPalette::WindowText),
                           grey.color(QPalette::Window), grey));
  WordCountLabel->setPalette(grey);

  // The menu is parented to the page. The separator is kept as an action member alongside the
  // three items.
  WordListToolsMenu = new QMenu(this);
  OpenWordListItem = WordListToolsMenu->addAction(QStringLiteral("Open word list"));
  SaveWordListItem = WordListToolsMenu->addAction(QStringLiteral("Save word list"));
  WordListToolsDiv = WordListToolsMenu->addSeparator();
  ClearWordListItem = WordListToolsMenu->addAction(QStringLiteral("Clear word list"));
}

void WordListPage::Enter() { NewWordBox->setFocus(); }

std::optional<QString> WordListPage::Validate() const {
  // The page passes only when both boxes are completely empty. Whitespace counts as typed, so a
  // lone space in the clue box holds the page.
  if (NewWordBox->text().isEmpty() && NewClueBox->toPlainText().isEmpty()) return std::nullopt;
  return QStringLiteral(
      "Before you continue, please either click the Add button or the Clear button, depending on "
      "whether or not you want to save this word.");
}

}  // namespace vantrel
