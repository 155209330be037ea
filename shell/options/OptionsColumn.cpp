/*
 * Lays out an Options page from top to bottom with a running top coordinate. Each method sets a
 * widget's geometry at the current top and then advances the top by the widget's height plus a
 * small gap. A label given a width wraps and takes the height its text needs at that width. Every
 * widget made is parented to the page, and calls must come in display order because each one lands
 * below the previous.
 */
#include "shell/options/OptionsColumn.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>

namespace vantrel {

namespace {

constexpr double kHeadingPoints = 9.75;
constexpr int kLineGap = 2;
constexpr int kControlGap = 4;

}  // namespace

OptionsColumn::OptionsColumn(QWidget* page, int left, int top, int width)
    : page_(page), left_(left), top_(top), width_(width) {}

QLabel* OptionsColumn::Heading(const QString& text) {
  QLabel* heading = Label(text, left_, width_, true);
  top_ += heading->height() + kLineGap;
  return heading;
}

QLabel* OptionsColumn::Text(const QString& text, int indent) {
  QLabel* label = Label(text, left_ + indent, width_ - indent);
  top_ += label->height() + kLineGap;
  return label;
}

QCheckBox* OptionsColumn::Check(const QString& caption) {
  auto* check = new QCheckBox(caption, page_);
  // The preferred height follows the dialog's font, so larger fonts get taller rows.
  const int height = check->sizeHint().height();
  check->setGeometry(left_, top_, width_, height);
  top_ += height + kLineGap;
  return check;
}

void OptionsColumn::Place(QWidget* control, int width, int height) {
  control->setGeometry(left_, top_, width, height);
  top_ += height + kLineGap;
}

QLabel* OptionsColumn::Line(const QString& before, QWidget* control, QSize controlSize,
                            const QString& after, int labelWidth) {
  QLabel* first = Label(before, left_, labelWidth);
  // first->width() is the label's actual width: its natural width when labelWidth is 0, otherwise
  // the fixed width.
  const int x = left_ + first->width() + kControlGap;
  control->setGeometry(QRect(QPoint(x, top_), controlSize));
  QLabel* second = nullptr;
  if (!after.isEmpty()) {
    const int afterLeft = x + controlSize.width() + kControlGap;
    // The text after the control takes the rest of the column. For example, with left 10, width
    // 300 and the control ending at 150, afterLeft is 154 and the text is 156 wide.
    second = Label(after, afterLeft, left_ + width_ - afterLeft);
  }
  // The line is as high as its tallest part. Each part is then centred in it: a 13-pixel label
  // beside a 22-pixel control moves down (22 - 13) / 2 = 4.
  int height = std::max(control->height(), first->height());
  if (second) height = std::max(height, second->height());
  // The casts give the list one element type; a missing second label is skipped.
  for (QWidget* widget : {static_cast<QWidget*>(first), control, static_cast<QWidget*>(second)}) {
    if (widget) widget->move(widget->x(), top_ + (height - widget->height()) / 2);
  }
  top_ += height + kLineGap;
  return second;
}

QLabel* OptionsColumn::Label(const QString& text, int x, int width, bool heading) {
  auto* label = new QLabel(text, page_);
  if (heading) {
    QFont font = label->font();
    font.setPointSizeF(kHeadingPoints);
    font.setBold(true);
    label->setFont(font);
  }
  // A width of 0 keeps the natural one-line size; any other width wraps, and heightForWidth gives
  // the height the wrapped lines need.
  if (width == 0) {
    label->setGeometry(QRect(QPoint(x, top_), label->sizeHint()));
  } else {
    label->setWordWrap(true);
    label->setGeometry(x, top_, width, label->heightForWidth(width));
  }
  return label;
}

}  // namespace vantrel
