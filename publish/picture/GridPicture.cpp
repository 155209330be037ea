#include "publish/picture/GridPicture.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>
#include <cmath>

#include "engine/Crossword.h"
#include "platform/print/PicturePrintSurface.h"
#include "publish/formats/PublishOptions.h"
#include "publish/print/PrintGrid.h"
#include "publish/print/PrintJob.h"

namespace vantrel {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kMetresPerInch = 0.0254;
constexpr int kSvgDotsPerInch = 600;  // as fine as the PDF files the print tab saves
constexpr int kLinePixels = 5;        // the printed grid's lines, drawn on both sides of the edge
constexpr int kLargestSide = 32767;   // the most a painter draws on
constexpr qint64 kLargestImage = qint64(1) << 27;  // pixels, half a gigabyte at 32 bits each
constexpr PrintColor kPaper = PrintRgb(255, 255, 255);
// Any size larger than the largest grid at the largest box, so the box size alone decides.
constexpr double kUnlimitedPaper = 1e8;

// The grid, the band around it and half a line beyond, in twips on the printed page.
struct PictureFrame {
  PrintLayout Layout;
  QPointF Origin;
  double Width = 0;
  double Height = 0;

  QSize Pixels(int dotsPerInch) const {
    return {static_cast<int>(std::ceil(Width * dotsPerInch / kTwipsPerInch)),
            static_cast<int>(std::ceil(Height * dotsPerInch / kTwipsPerInch))};
  }
};

PictureFrame FrameOf(const Crossword& puzzle, const PublishOptions& options, int dotsPerInch) {
  PictureFrame frame;
  frame.Layout = MakePrintLayout(puzzle, options, kUnlimitedPaper, kUnlimitedPaper);
  const double margin = frame.Layout.Strip + kLinePixels * kTwipsPerInch / dotsPerInch;
  frame.Origin = QPointF(PrintLayout::Left - margin, PrintLayout::GridTop - margin);
  frame.Width = puzzle.TrimWidth * frame.Layout.Cell + 2 * margin;
  frame.Height = puzzle.TrimHeight * frame.Layout.Cell + 2 * margin;
  return frame;
}

bool Draw(QPaintDevice& picture, const PictureFrame& frame, const Crossword& puzzle,
          const PublishOptions& options, bool answerKey, int codePage) {
  PicturePrintSurface surface(picture, frame.Origin);
  surface.SetFontTransparent(true);
  surface.SetForeColor(kPaper);
  surface.Rectangle(frame.Origin.x(), frame.Origin.y(), frame.Origin.x() + frame.Width,
                    frame.Origin.y() + frame.Height, true);
  // Qt's fonts are Unicode: the character set a printer would be told has no effect here.
  PrintJob job{surface, puzzle, options, 0, codePage, frame.Layout};
  SetPuzzleFontStyle(job);
  PrintGrid(job, answerKey);
  return surface.EndDoc();
}

}  // namespace

QByteArray DrawSvgGrid(const Crossword& puzzle, const PublishOptions& options, bool answerKey,
                       int codePage) {
  const PictureFrame frame = FrameOf(puzzle, options, kSvgDotsPerInch);
  const QSize size = frame.Pixels(kSvgDotsPerInch);
  QBuffer buffer;
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setResolution(kSvgDotsPerInch);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(puzzle.CrosswordTitle);
  svg.setDescription(answerKey ? QStringLiteral("Answer key") : QStringLiteral("Crossword grid"));
  Draw(svg, frame, puzzle, options, answerKey, codePage);
  return buffer.data();
}

std::optional<QByteArray> DrawPngGrid(const Crossword& puzzle, const PublishOptions& options,
                                      bool answerKey, int codePage, int dotsPerInch) {
  if (!PngGridFits(puzzle, options, dotsPerInch)) return std::nullopt;
  const PictureFrame frame = FrameOf(puzzle, options, dotsPerInch);
  QImage image(frame.Pixels(dotsPerInch), QImage::Format_RGB32);
  if (image.isNull()) return std::nullopt;
  const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / kMetresPerInch));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  if (!Draw(image, frame, puzzle, options, answerKey, codePage)) return std::nullopt;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // Greys only: one byte a pixel keeps the file small.
  if (!image.convertToFormat(QImage::Format_Grayscale8).save(&buffer, "PNG")) return std::nullopt;
  return buffer.data();
}

bool PngGridFits(const Crossword& puzzle, const PublishOptions& options, int dotsPerInch) {
  const QSize size = FrameOf(puzzle, options, dotsPerInch).Pixels(dotsPerInch);
  return size.width() <= kLargestSide && size.height() <= kLargestSide &&
         qint64(size.width()) * size.height() <= kLargestImage;
}

QString PngGridTooLargeText(int dotsPerInch) {
  return QStringLiteral(
             "This puzzle's grid is too large for a PNG picture at %1 dots per inch.  "
             "Choose a smaller box size in the Options dialog box, or save the grid "
             "as an SVG picture instead.")
      .arg(dotsPerInch);
}

}  // namespace vantrel
