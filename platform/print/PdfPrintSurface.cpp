/*
 * Collects the PDF in a memory buffer at 600 dpi with zero margins, and writes it to path_ in one
 * atomic step only when Deliver receives a whole document.
 */
#include "platform/print/PdfPrintSurface.h"

#include "platform/AtomicFile.h"

namespace vantrel {
namespace {

constexpr int kDotsPerInch = 600;

}  // namespace

PdfPrintSurface::PdfPrintSurface(const QString& path, const QPageSize& paper)
    : PainterPrintSurface(writer_), path_(path), writer_(&buffer_) {
  buffer_.open(QIODevice::WriteOnly);
  writer_.setResolution(kDotsPerInch);
  writer_.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF()));
  writer_.setCreator(QStringLiteral("VantrelCrossword"));
}

bool PdfPrintSurface::SetJobName(const QString& name) {
  writer_.setTitle(name);
  return true;
}

bool PdfPrintSurface::Deliver(bool whole) {
  return whole && WriteFileAtomically(path_, buffer_.data());
}

}  // namespace vantrel
