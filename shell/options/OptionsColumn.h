#pragma once

#include <QSize>
#include <QString>

class QCheckBox;
class QLabel;
class QWidget;

namespace vantrel {

// Places the texts and controls of an Options page one under the other, each text as high as
// its wrapped lines need in the dialog's font, so that no font cuts a text short.
class OptionsColumn {
 public:
  OptionsColumn(QWidget* page, int left, int top, int width);

  // A bold section heading.
  QLabel* Heading(const QString& text);
  // An explanatory text, wrapped to the column, optionally indented.
  QLabel* Text(const QString& text, int indent = 0);
  QCheckBox* Check(const QString& caption);
  // A control the caller made, on a line of its own.
  void Place(QWidget* control, int width, int height);
  // One line: a text, the control and another text, centred on the control. A labelWidth of 0
  // gives the first text its natural width; a fixed width lines up the controls of several lines.
  // Returns the text after the control, if any.
  QLabel* Line(const QString& before, QWidget* control, QSize controlSize,
               const QString& after = {}, int labelWidth = 0);

  void Skip(int pixels) { top_ += pixels; }

 private:
  // A label at (x, top); a width of 0 keeps its text on one line.
  QLabel* Label(const QString& text, int x, int width, bool heading = false);

  QWidget* page_;
  int left_;
  int top_;
  int width_;
};

}  // namespace vantrel
