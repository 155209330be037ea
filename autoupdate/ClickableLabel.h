#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace vantrel::autoupdate {

// A text that acts like a link: a hand cursor, and an action when the left button is released
// over it.
class ClickableLabel : public QLabel {
 public:
  ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
  }

  std::function<void()> OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        OnClick) {
      OnClick();
    }
  }
};

}  // namespace vantrel::autoupdate
