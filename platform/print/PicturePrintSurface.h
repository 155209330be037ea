#pragma once

#include "platform/print/PainterPrintSurface.h"

namespace vantrel {

// Paints a print job into a picture (an image or an SVG generator) that shows the page from
// origin (in twips) on, so a picture of the grid alone needs no room for the paper's margins.
// Ending the document leaves the picture to its owner.
class PicturePrintSurface : public PainterPrintSurface {
 public:
  PicturePrintSurface(QPaintDevice& picture, QPointF origin)
      : PainterPrintSurface(picture, origin) {}
  ~PicturePrintSurface() override { StopPainting(); }

 protected:
  bool SetJobName(const QString&) override { return true; }
  bool SetJobCopies(int) override { return true; }
  bool Deliver(bool painted) override { return painted; }
};

}  // namespace vantrel
