#pragma once

#include <QString>
#include <vector>

namespace vantrel::testing {

// A word of a PDF page as pdftotext places it, in points from the page's top-left corner.
struct PdfWord {
  QString Text;
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
};

// The words of every page, in reading order; empty when the file is not a readable PDF.
std::vector<PdfWord> ReadPdfWords(const QString& path);

// The text of every page in the order it was drawn, which is the order it was printed in; empty
// when the file is not a readable PDF.
QString ReadPdfTextAsDrawn(const QString& path);

// What pdfinfo says after "name:", trimmed; empty when it cannot read the file.
QString PdfInfo(const QString& path, const QString& name);

// The grey level (0 black, 255 white) of the first page rendered at 72 pixels per inch, at the
// given point; -1 when it cannot be rendered.
int PdfGreyAt(const QString& path, int x, int y);

}  // namespace vantrel::testing
