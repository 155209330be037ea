#pragma once

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

#include "platform/print/PainterPrintSurface.h"

namespace vantrel {

// Prints into a PDF file, the whole sheet printable. The file is written only when a whole
// document ends, completely or not at all, so a failed job or a failed write leaves an earlier
// file as it was and no part of the new one.
class PdfPrintSurface : public PainterPrintSurface {
 public:
  PdfPrintSurface(const QString& path, const QPageSize& paper);
  ~PdfPrintSurface() override { StopPainting(); }

 protected:
  bool SetJobName(const QString& name) override;
  // A file holds one copy, however many are asked for.
  bool SetJobCopies(int) override { return true; }
  bool Deliver(bool whole) override;

 private:
  QString path_;
  QBuffer buffer_;
  QPdfWriter writer_;
};

}  // namespace vantrel
