/*
 * Turns each setter and drawing call into a PrintOperation and passes it to the subclass's
 * Perform. The cached position, font, colour or pen width changes only after Perform returns true,
 * so the cache describes what the device accepted. Job settings, drawing settings and drawing all
 * take that single path.
 */
#include "platform/PrintSurface.h"

namespace vantrel {

// Fields a kind does not use keep their zero defaults. ForeColor sends its 32-bit colour through
// the double Value, which holds every quint32 exactly.
bool PrintSurface::PerformSetting(PrintOperation::Kind kind, double value, bool flag) {
  PrintOperation operation(kind);
  operation.Value = value;
  operation.Flag = flag;
  return Perform(operation);
}

bool PrintSurface::SetDocumentName(const QString& name) {
  PrintOperation operation(PrintOperation::DocumentName);
  operation.Text = name;
  return Perform(operation);
}

bool PrintSurface::SetCopies(int copies) { return PerformSetting(PrintOperation::Copies, copies); }

bool PrintSurface::SetPortrait() { return PerformSetting(PrintOperation::Portrait, 0); }

bool PrintSurface::SetFontTransparent(bool transparent) {
  return PerformSetting(PrintOperation::FontTransparent, 0, transparent);
}

bool PrintSurface::SetDrawWidth(int pixels) {
  if (!PerformSetting(PrintOperation::DrawWidth, pixels)) return false;
  drawWidth_ = pixels;
  return true;
}

bool PrintSurface::SetForeColor(PrintColor color) {
  if (!PerformSetting(PrintOperation::ForeColor, color)) return false;
  color_ = color;
  return true;
}

bool PrintSurface::SetFontName(const QString& name) {
  PrintOperation operation(PrintOperation::FontName);
  operation.Text = name;
  if (!Perform(operation)) return false;
  font_.Name = name;
  return true;
}

bool PrintSurface::SetFontSize(double points) {
  if (!PerformSetting(PrintOperation::FontSize, points)) return false;
  font_.Size = points;
  return true;
}

// SetFontBold arrives here with 700 or 400.
bool PrintSurface::SetFontWeight(int weight) {
  if (!PerformSetting(PrintOperation::FontWeight, weight)) return false;
  font_.Weight = weight;
  return true;
}

bool PrintSurface::SetFontItalic(bool italic) {
  if (!PerformSetting(PrintOperation::FontItalic, 0, italic)) return false;
  font_.Italic = italic;
  return true;
}

bool PrintSurface::SetFontCharset(int charset) {
  if (!PerformSetting(PrintOperation::FontCharset, charset)) return false;
  font_.Charset = charset;
  return true;
}

// The position moves by the subclass's measurement of the text in the font cached at that moment.
// With a line break, x returns to 0 and y grows by one line height: at y 1440 with a 240-twip
// line, y becomes 1680.
bool PrintSurface::Print(const QString& text, bool lineBreak) {
  PrintOperation operation(PrintOperation::Print);
  operation.Text = text;
  operation.Flag = lineBreak;
  if (!Perform(operation)) return false;
  if (lineBreak) {
    x_ = 0;
    y_ += TextHeight(text);
  } else {
    x_ += TextWidth(text);
  }
  return true;
}

// Line and Rectangle leave the current position where it was.
bool PrintSurface::Line(double x1, double y1, double x2, double y2) {
  PrintOperation operation(PrintOperation::Line);
  operation.X1 = x1;
  operation.Y1 = y1;
  operation.X2 = x2;
  operation.Y2 = y2;
  return Perform(operation);
}

bool PrintSurface::Rectangle(double x1, double y1, double x2, double y2, bool filled) {
  PrintOperation operation(PrintOperation::Rectangle);
  operation.X1 = x1;
  operation.Y1 = y1;
  operation.X2 = x2;
  operation.Y2 = y2;
  operation.Flag = filled;
  return Perform(operation);
}

bool PrintSurface::NewPage() {
  if (!PerformSetting(PrintOperation::NewPage, 0)) return false;
  x_ = y_ = 0;
  return true;
}

bool PrintSurface::EndDoc() { return FinishDoc(false); }

bool PrintSurface::EndFailedDoc() { return FinishDoc(true); }

// EndDoc and EndFailedDoc differ only in Flag. On success both reset the position but keep the
// font, colour and pen width.
bool PrintSurface::FinishDoc(bool failed) {
  if (!PerformSetting(PrintOperation::EndDoc, 0, failed)) return false;
  x_ = y_ = 0;
  return true;
}

}  // namespace vantrel
