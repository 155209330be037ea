#include "shell/gui/pages/NamePage.h"

#include <QLabel>
#include <QLineEdit>

#include "shell/gui/pages/PageColumn.h"
#include "shell/language/CodePageControls.h"

namespace vantrel {

namespace {

constexpr int kCaptionIndent = 16;
constexpr int kBoxLeft = 176;
constexpr int kBoxHeight = 20;
constexpr int kRowGap = 6;

// A caption with its text box beside it, on a row of the column.
QLineEdit* AddBoxRow(PageColumn& column, QWidget* page, const QString& caption) {
  // The caption is indented 16 from the column and 3 lower than the box, so the texts line up; it
  // ends at 176, where the box starts. The box takes the rest of the width, 468 - 176 = 292 on a
  // full page column, and each row moves the column down by 20 + 6 = 26.
  auto* label = new QLabel(caption, page);
  label->setGeometry(column.Left() + kCaptionIndent, column.Top() + 3, kBoxLeft - kCaptionIndent,
                     kBoxHeight - 3);
  auto* box = new QLineEdit(page);
  box->setGeometry(column.Left() + kBoxLeft, column.Top(), column.Width() - kBoxLeft, kBoxHeight);
  MarkCodePageControl(box);
  column.Skip(kBoxHeight + kRowGap);
  return box;
}

}  // namespace

NamePage::NamePage(QWidget* parent) : WizardPage(parent) {
  PageColumn column(this, PageTextLeft, PageTextTop, PageTextWidth);
  column.Heading(QStringLiteral("What would you like to call this crossword puzzle?"));
  column.Text(QStringLiteral(
      "You may give this crossword puzzle a name.  This name will be printed along with the "
      "crossword and clues.  If you do not want to name this crossword, leave the box below "
      "blank.  After you are finished, click the \"next\" link below."));
  CrosswordNameBox = AddBoxRow(column, this, QStringLiteral("Name of this crossword:"));
  // Extra room between the title section and the author section.
  column.Skip(8);
  column.Heading(QStringLiteral("Would you like to put your name on this puzzle?"));
  column.Text(QStringLiteral(
      "This section is optional.  If you want, you can add your name to the puzzle, and your "
      "name will be shown with the printed puzzle and web pages you save.  You can also add "
      "copyright date information to the puzzle for your reference, but it will not be "
      "printed."));
  UserNameBox = AddBoxRow(column, this, QStringLiteral("Your name:"));
  CopyrightBox = AddBoxRow(column, this, QStringLiteral("Copyright information:"));
  GoNextOnEnter(CrosswordNameBox);
}

void NamePage::ShowNames(const Names& names) {
  // Each box is set from its own field, so the order of the assignments does not matter.
  CrosswordNameBox->setText(names.Title);
  CopyrightBox->setText(names.Copyright);
  UserNameBox->setText(names.Author);
}

NamePage::Names NamePage::TypedNames() const {
  return {CrosswordNameBox->text().trimmed(), UserNameBox->text().trimmed(),
          CopyrightBox->text().trimmed()};
}

void NamePage::ClearTitle() { CrosswordNameBox->clear(); }

void NamePage::Enter() {
  CrosswordNameBox->selectAll();
  CrosswordNameBox->setFocus();
}

}  // namespace vantrel
