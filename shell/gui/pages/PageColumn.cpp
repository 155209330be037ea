/*
 * Implements PageColumn, which keeps a running top and places each new control there as a child of
 * the page, then moves the top past the control's height plus a gap. Wrapped labels get their
 * height from heightForWidth at the column width, so a larger font makes the column longer instead
 * of cutting text short. ReplaceColumnText later resizes a placed label and moves the controls
 * below it, and MakePageLink gives links their common look.
 */
#include "shell/gui/pages/PageColumn.h"

#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QWidget>

#include "controls/VantrelLink.h"

namespace vantrel {

namespace {

// Links are a fixed 16 pixels high and indented 16; beside them, single-link descriptions start
// 164 from the column's left.
constexpr int kLinkHeight = 16;
constexpr int kLinkIndent = 16;
constexpr int kDescriptionLeft = 164;
constexpr int kOptionIndent = 20;

// The caption of an option button, wrapped as a label is; a click on it chooses the option.
class OptionCaption : public QLabel {
 public:
  OptionCaption(const QString& text, QRadioButton* option, QWidget* parent)
      : QLabel(text, parent), option_(option) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Only a left-button release inside the caption clicks the button, so a press that is dragged
    // off the caption chooses nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
      option_->click();
    }
  }

 private:
  QRadioButton* option_;
};

}  // namespace

PageColumn::PageColumn(QWidget* page, int left, int top, int width, int gap)
    : page_(page), left_(left), top_(top), width_(width), gap_(gap) {}

QLabel* PageColumn::Heading(const QString& text) {
  auto* label = new QLabel(text, page_);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return Place(label);
}

QLabel* PageColumn::Text(const QString& text) { return Place(new QLabel(text, page_)); }

// Wraps the label at the column width, gives it exactly the height of that wrapped text and moves
// the top past it plus the gap.
QLabel* PageColumn::Place(QLabel* label) {
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const int height = label->heightForWidth(width_);
  label->setGeometry(left_, top_, width_, height);
  top_ += height + gap_;
  return label;
}

QRadioButton* PageColumn::Option(const QString& caption) {
  auto* option = new QRadioButton(caption, page_);
  const int height = option->sizeHint().height();
  option->setGeometry(left_ + kLinkIndent, top_, width_ - kLinkIndent, height);
  // Options advance by only half the gap, e.g. 3 for the default 6, so consecutive options sit
  // closer than texts.
  top_ += height + gap_ / 2;
  return option;
}

QRadioButton* PageColumn::WrappedOption(const QString& caption) {
  auto* option = new QRadioButton(page_);
  // The button has no text of its own; the accessible name still gives it the caption.
  option->setAccessibleName(caption);
  auto* label = new OptionCaption(caption, option, page_);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const int labelWidth = width_ - kOptionIndent;
  const int height = label->heightForWidth(labelWidth);
  const int buttonSize = option->sizeHint().height();
  // Centres the button on the caption's first line: with a 16-pixel line and a 13-pixel button the
  // offset is (16 - 13) / 2 = 1.
  option->setGeometry(left_, top_ + (label->fontMetrics().height() - buttonSize) / 2, buttonSize,
                      buttonSize);
  label->setGeometry(left_ + kOptionIndent, top_, labelWidth, height);
  top_ += height + gap_;
  return option;
}

VantrelLink* PageColumn::Link(const QString& caption) {
  VantrelLink* link = MakePageLink(page_, caption);
  link->setGeometry(left_ + kLinkIndent, top_, link->sizeHint().width() + 2, kLinkHeight);
  top_ += kLinkHeight + gap_;
  return link;
}

int PageColumn::PlaceLink(VantrelLink* link, int left, int width, const QString& description,
                          int descriptionLeft) {
  // PlaceLink leaves the top alone and returns the height it used, so LinkPair can place two links
  // on the same line before advancing.
  link->setGeometry(left + kLinkIndent, top_, link->sizeHint().width() + 2, kLinkHeight);
  auto* label = new QLabel(description, page_);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const int descriptionWidth = width - descriptionLeft;
  // At least one link height, so a one-line description still takes a whole link row.
  const int height = std::max(kLinkHeight, label->heightForWidth(descriptionWidth));
  label->setGeometry(left + descriptionLeft, top_ + 1, descriptionWidth, height);
  return height;
}

VantrelLink* PageColumn::LinkWithDescription(const QString& caption, const QString& description) {
  VantrelLink* link = MakePageLink(page_, caption);
  top_ += PlaceLink(link, left_, width_, description, kDescriptionLeft) + gap_;
  return link;
}

std::pair<VantrelLink*, VantrelLink*> PageColumn::LinkPair(const QString& firstCaption,
                                                           const QString& firstDescription,
                                                           const QString& secondCaption,
                                                           const QString& secondDescription) {
  // Each link and its description gets half the column: 234 of 468.
  const int half = width_ / 2;
  VantrelLink* first = MakePageLink(page_, firstCaption);
  VantrelLink* second = MakePageLink(page_, secondCaption);
  // Each description starts a little after its own link, which is shorter than a whole column's.
  const auto descriptionLeft = [](VantrelLink* link) {
    // For example, a caption 60 wide puts its description at 16 + 60 + 8 = 84 from its half's left
    // edge.
    return kLinkIndent + link->sizeHint().width() + kLinkIndent / 2;
  };
  // The row is as high as the taller of the two descriptions.
  const int height =
      std::max(PlaceLink(first, left_, half, firstDescription, descriptionLeft(first)),
               PlaceLink(second, left_ + half, half, secondDescription, descriptionLeft(second)));
  top_ += height + gap_;
  return {first, second};
}

void ReplaceColumnText(QLabel* label, const QString& text) {
  label->setText(text);
  // The bottom is read before the resize, so only controls that started below the old bottom move;
  // those beside the label stay.
  const int oldBottom = label->geometry().bottom();
  // grow is negative when the new text needs fewer lines, and the controls below then move up.
  const int grow = label->heightForWidth(label->width()) - label->height();
  if (grow == 0) return;
  label->resize(label->width(), label->height() + grow);
  // Only direct children of the label's parent move; controls inside those children keep their
  // places relative to them.
  for (QWidget* below : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (below != label && below->y() > oldBottom) below->move(below->x(), below->y() + grow);
  }
}

VantrelLink* MakePageLink(QWidget* parent, const QString& caption) {
  auto* link = new VantrelLink(parent);
  link->SetCaption(caption);
  link->SetCenter(false);
  // The back colour is the system button face, the same as the pages' background.
  link->SetBackColor(OleSystemColor::ButtonFace);
  return link;
}

}  // namespace vantrel
