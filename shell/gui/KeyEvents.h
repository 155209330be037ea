#pragma once

#include <QEvent>
#include <QKeyEvent>

namespace vantrel {

// A press of either Enter key, the main one or the keypad's.
inline bool IsEnterKey(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace vantrel
