#pragma once

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

#include "platform/PrintSurface.h"

namespace vantrel {

// A print surface that paints with QPainter on a paged device (a printer or a PDF writer), or on
// a picture of one page. The device is set up until the first thing is drawn, which starts the
// document; ending the document hands it over. Positions in twips become device pixels at the
// device's resolution.
class PainterPrintSurface : public PrintSurface {
 public:
  double PageWidth() const override;
  double PageHeight() const override;
  double TextWidth(const QString& text) const override;
  double TextHeight(const QString& text) const override;

 protected:
  explicit PainterPrintSurface(QPagedPaintDevice& device) : device_(device), pages_(&device) {}
  // A picture shows the page from origin (in twips) on; it has no further pages.
  PainterPrintSurface(QPaintDevice& picture, QPointF origin)
      : device_(picture), pages_(nullptr), origin_(origin) {}

  bool Perform(const PrintOperation& operation) override;

  // The job settings only the device knows how to take.
  virtual bool SetJobName(const QString& name) = 0;
  virtual bool SetJobCopies(int copies) = 0;
  // Hands over the document once painting has ended; whole when it ended well and the job did
  // not fail. Returns whether the document reached its destination whole.
  virtual bool Deliver(bool whole) = 0;

  // For the owner of the device, before it goes: a document still open is ended unfinished.
  void StopPainting();

 private:
  QFont QtFont() const;
  double Pixels(double twips) const;
  bool Start();
  bool PrintText(const PrintOperation& operation);
  bool DrawRectangle(const PrintOperation& operation);

  QPaintDevice& device_;
  QPagedPaintDevice* pages_;
  QPointF origin_;
  QPainter painter_;
  bool ended_ = false;
  bool transparent_ = false;
};

}  // namespace vantrel
