#include "controls/VantrelSpin.h"

#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <optional>

#include "controls/OleColor.h"

namespace vantrel {

namespace {

constexpr int kHeight = 20;
constexpr int kMinimumWidth = 30;
constexpr int kArrowsWidth = 13;

// Typed text as a number, the way a user means it: surrounding blanks ignored, decimals and
// exponents accepted. Nothing for text that is not a finite number.
std::optional<double> ParseNumber(const QString& text) {
  bool ok = false;
  const double number = QLocale::c().toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

VantrelSpin::VantrelSpin(QWidget* parent)
    : QWidget(parent),
      mainBox_(new QLineEdit(this)),
      valueScroll_(new QScrollBar(Qt::Vertical, this)) {
  setFixedHeight(kHeight);
  setMinimumWidth(kMinimumWidth);
  mainBox_->setObjectName(QStringLiteral("MainBox"));
  mainBox_->setFrame(false);
  mainBox_->setTextMargins(3, 0, 0, 0);
  mainBox_->installEventFilter(this);
  valueScroll_->setObjectName(QStringLiteral("ValueScroll"));
  // The arrows never take the focus from the box, so typing can go on after a click on them.
  valueScroll_->setFocusPolicy(Qt::NoFocus);
  connect(valueScroll_, &QScrollBar::valueChanged, this, &VantrelSpin::OnArrows);
  setFocusProxy(mainBox_);
  SyncArrows();
  ShowValue(value_);
}

QSize VantrelSpin::sizeHint() const { return QSize(60, kHeight); }

void VantrelSpin::SetMin(int min) {
  min_ = min;
  if (min_ > max_) SetMax(min_);
  if (value_ < min_) SetValue(min_);
  SyncArrows();
}

void VantrelSpin::SetMax(int max) {
  max_ = std::max(max, min_);
  if (value_ > max_) SetValue(max_);
  SyncArrows();
}

int VantrelSpin::Value() {
  CommitText();
  return value_;
}

void VantrelSpin::SetValue(int value) {
  if (value > max_) {
    value = max_;
  } else if (value < min_) {
    value = min_;
  }
  const int old = value_;
  value_ = value;
  updating_ = true;
  ShowValue(value_);
  updating_ = false;
  emit Click(value_, old);
}

void VantrelSpin::SelectAll() { mainBox_->selectAll(); }

void VantrelSpin::ShowValue(int value) {
  mainBox_->setText(QString::number(value));
  mainBox_->end(false);
  valueScroll_->setValue(-value);
}

void VantrelSpin::SyncArrows() {
  // The arrows count the other way round, so that the upper arrow raises the value.
  const bool wasUpdating = updating_;
  updating_ = true;
  valueScroll_->setRange(-max_, -min_);
  valueScroll_->setValue(-value_);
  updating_ = wasUpdating;
}

void VantrelSpin::OnArrows(int position) {
  if (updating_) return;
  updating_ = true;
  SetValue(-position);
  updating_ = false;
}

void VantrelSpin::CommitText() {
  if (updating_) return;
  updating_ = true;
  if (const std::optional<double> typed = ParseNumber(mainBox_->text())) {
    // Clamped before it becomes a whole number, so no typed number can overflow.
    const int number = int(std::nearbyint(std::clamp(*typed, double(min_), double(max_))));
    ShowValue(number);
    if (number != value_) emit Click(number, value_);
    value_ = number;
  } else {
    ShowValue(value_);
  }
  updating_ = false;
}

bool VantrelSpin::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mainBox_) {
    if (event->type() == QEvent::FocusIn) {
      mainBox_->selectAll();
    } else if (event->type() == QEvent::FocusOut) {
      CommitText();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void VantrelSpin::resizeEvent(QResizeEvent*) {
  mainBox_->setGeometry(1, 1, width() - 15, height() - 2);
  valueScroll_->setGeometry(width() - kArrowsWidth, 0, kArrowsWidth, height());
}

void VantrelSpin::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  painter.fillRect(rect(), ResolveOleColor(OleSystemColor::Window, pal));
  // A one-pixel frame round the box; the arrows close it on the right.
  const QColor frame = ResolveOleColor(OleSystemColor::ButtonShadow, pal);
  const int right = width() - kArrowsWidth - 1;
  painter.fillRect(QRect(0, 0, right + 1, 1), frame);
  painter.fillRect(QRect(0, height() - 1, right + 1, 1), frame);
  painter.fillRect(QRect(0, 0, 1, height()), frame);
  painter.fillRect(QRect(right, 0, 1, height()), frame);
}

}  // namespace vantrel
