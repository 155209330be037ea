/*
 * Turns print operations into QPainter calls on a paged device or a one-page picture, with
 * positions and sizes in twips. Perform dispatches each operation: job settings reach the subclass
 * only while nothing has been drawn, the first drawing operation calls Start to begin the painter,
 * and EndDoc ends it and calls Deliver once. ended_ is set by EndDoc or StopPainting, and after
 * that Start refuses, so every later drawing operation fails. Drawing reads the current font,
 * colour and width from the base surface.
 */
#include "platform/print/PainterPrintSurface.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <algorithm>

namespace vantrel {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;

}  // namespace

double PainterPrintSurface::PageWidth() const {
  // A picture's pixel width converts at its resolution, so 800 pixels at 96 dpi give 12000 twips.
  // A paged device uses the full paper rectangle in points, margins included, so A4's 595.28
  // points give 11905.6 twips.
  if (!pages_) return device_.width() * kTwipsPerInch / device_.logicalDpiX();
  return pages_->pageLayout().fullRectPoints().width() * kTwipsPerPoint;
}

double PainterPrintSurface::PageHeight() const {
  if (!pages_) return device_.height() * kTwipsPerInch / device_.logicalDpiY();
  return pages_->pageLayout().fullRectPoints().height() * kTwipsPerPoint;
}

double PainterPrintSurface::TextWidth(const QString& text) const {
  return QFontMetricsF(QtFont(), &device_).horizontalAdvance(text) * kTwipsPerInch /
         device_.logicalDpiX();
}

double PainterPrintSurface::TextHeight(const QString&) const {
  return QFontMetricsF(QtFont(), &device_).height() * kTwipsPerInch / device_.logicalDpiY();
}

QFont PainterPrintSurface::QtFont() const {
  const PrintFont& font = Font();
  QFont qtFont(font.Name);
  // A zero or negative size becomes 0.1 point and the weight is clamped to 1..1000, the ranges
  // QFont takes.
  qtFont.setPointSizeF(std::max(font.Size, 0.1));
  qtFont.setWeight(static_cast<QFont::Weight>(std::clamp(font.Weight, 1, 1000)));
  qtFont.setItalic(font.Italic);
  return qtFont;
}

// Both axes convert at the horizontal resolution; 720 twips at 600 dpi give 300 pixels.
double PainterPrintSurface::Pixels(double twips) const {
  return twips * device_.logicalDpiX() / kTwipsPerInch;
}

bool PainterPrintSurface::Start() {
  if (ended_) return false;
  if (painter_.isActive()) return true;
  if (!painter_.begin(&device_)) return false;
  // The shift makes the point at origin land on the picture's top-left pixel.
  painter_.translate(-Pixels(origin_.x()), -Pixels(origin_.y()));
  return true;
}

bool PainterPrintSurface::Perform(const PrintOperation& operation) {
  // Job settings must come before the first page; drawing starts it.
  const bool started = painter_.isActive() || ended_;
  switch (operation.Op) {
    case PrintOperation::DocumentName:
      return !started && SetJobName(operation.Text);
    case PrintOperation::Copies:
      return !started && SetJobCopies(static_cast<int>(operation.Value));
    case PrintOperation::Portrait:
      // A picture has no page layout, so portrait is accepted there without effect.
      return !started && (!pages_ || pages_->setPageOrientation(QPageLayout::Portrait));
    case PrintOperation::FontTransparent:
      transparent_ = operation.Flag;
      return true;
    case PrintOperation::DrawWidth:
    case PrintOperation::ForeColor:
    case PrintOperation::FontName:
    case PrintOperation::FontSize:
    case PrintOperation::FontWeight:
    case PrintOperation::FontItalic:
    case PrintOperation::FontCharset:
      // Taken when something is drawn; Qt fonts are Unicode, so a character set has no effect.
      return true;
    case PrintOperation::Print:
      return PrintText(operation);
    case PrintOperation::Line:
      if (!Start()) return false;
      painter_.setPen(QPen(QColor(ForeColor()), DrawWidth()));
      painter_.drawLine(QPointF(Pixels(operation.X1), Pixels(operation.Y1)),
                        QPointF(Pixels(operation.X2), Pixels(operation.Y2)));
      return true;
    case PrintOperation::Rectangle:
      return DrawRectangle(operation);
    case PrintOperation::NewPage:
      return Start() && pages_ && pages_->newPage();
    case PrintOperation::EndDoc: {
      // Start runs here too, so a document in which nothing was drawn still begins and ends before
      // it is handed over.
      if (!Start()) return false;
      ended_ = true;
      const bool painted = painter_.end();
      // A set Flag hands the document over as not whole, whatever painting did.
      return Deliver(painted && !operation.Flag);
    }
  }
  return false;
}

bool PainterPrintSurface::PrintText(const PrintOperation& operation) {
  if (!Start()) return false;
  const QFont font = QtFont();
  const QFontMetricsF metrics(font, &device_);
  const QPointF topLeft(Pixels(CurrentX()), Pixels(CurrentY()));
  if (!transparent_) {
    painter_.fillRect(
        QRectF(topLeft, QSizeF(metrics.horizontalAdvance(operation.Text), metrics.height())),
        Qt::white);
  }
  painter_.setFont(font);
  painter_.setPen(QColor(ForeColor()));
  // drawText takes the baseline, so adding the ascent makes CurrentX and CurrentY the text's
  // top-left corner.
  painter_.drawText(topLeft + QPointF(0, metrics.ascent()), operation.Text);
  return true;
}

bool PainterPrintSurface::DrawRectangle(const PrintOperation& operation) {
  if (!Start()) return false;
  const QRectF rectangle = QRectF(QPointF(Pixels(operation.X1), Pixels(operation.Y1)),
                                  QPointF(Pixels(operation.X2), Pixels(operation.Y2)))
                               .normalized();
  if (operation.Flag) {
    painter_.fillRect(rectangle, QColor(ForeColor()));
  } else {
    painter_.setPen(QPen(QColor(ForeColor()), DrawWidth()));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(rectangle);
  }
  return true;
}

void PainterPrintSurface::StopPainting() {
  // Deliver is not called here, so a document stopped this way is never handed over.
  if (painter_.isActive()) painter_.end();
  ended_ = true;
}

}  // namespace vantrel
