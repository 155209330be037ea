#pragma once

#include <QString>
#include <QtGlobal>

namespace vantrel {

// A colour as 0xAARRGGBB, the layout of Qt's QRgb.
using PrintColor = quint32;

constexpr PrintColor PrintRgb(int red, int green, int blue) {
  return 0xff000000u | (static_cast<PrintColor>(red & 0xff) << 16) |
         (static_cast<PrintColor>(green & 0xff) << 8) | static_cast<PrintColor>(blue & 0xff);
}

// The font a print surface sets text in. Weight runs from 100 to 900; 400 is normal, 700 bold.
// The character set is the Windows character-set number the text was written for.
struct PrintFont {
  QString Name = QStringLiteral("Arial");
  double Size = 10;  // points
  int Weight = 400;
  bool Italic = false;
  int Charset = 0;

  bool Bold() const { return Weight >= 600; }
};

// One setting or drawing request to a print surface.
struct PrintOperation {
  enum Kind {
    DocumentName,
    Copies,
    Portrait,
    FontTransparent,
    DrawWidth,
    ForeColor,
    FontName,
    FontSize,
    FontWeight,
    FontItalic,
    FontCharset,
    Print,
    Line,
    Rectangle,
    NewPage,
    EndDoc,
  };

  explicit PrintOperation(Kind op) : Op(op) {}

  Kind Op;
  QString Text;  // DocumentName, FontName, Print
  // Copies, DrawWidth, ForeColor (a PrintColor), FontSize, FontWeight, FontCharset
  double Value = 0;
  // Print: with a line break; Rectangle: filled; FontTransparent, FontItalic; EndDoc: the job
  // failed
  bool Flag = false;
  double X1 = 0;  // Line, Rectangle: two opposite corners
  double Y1 = 0;
  double X2 = 0;
  double Y2 = 0;
};

// A page being printed, measured in twips (1440 per inch) from the top-left corner of its
// printable area, with a current position where text goes, a current font, pen and colour. Every
// setting and drawing operation reports whether the printer took it; what a failure means is the
// caller's to decide.
class PrintSurface {
 public:
  virtual ~PrintSurface() = default;

  // The whole sheet of paper, in twips.
  virtual double PageWidth() const = 0;
  virtual double PageHeight() const = 0;

  double CurrentX() const { return x_; }
  double CurrentY() const { return y_; }
  void SetCurrentX(double x) { x_ = x; }
  void SetCurrentY(double y) { y_ = y; }

  const PrintFont& Font() const { return font_; }
  PrintColor ForeColor() const { return color_; }
  int DrawWidth() const { return drawWidth_; }

  // Settings that apply to the whole job; they must come before anything is drawn.
  bool SetDocumentName(const QString& name);
  bool SetCopies(int copies);
  bool SetPortrait();

  bool SetFontTransparent(bool transparent);
  // The width of lines and outlines, in the device's own pixels.
  bool SetDrawWidth(int pixels);
  bool SetForeColor(PrintColor color);
  bool SetFontName(const QString& name);
  bool SetFontSize(double points);
  bool SetFontWeight(int weight);
  bool SetFontBold(bool bold) { return SetFontWeight(bold ? 700 : 400); }
  bool SetFontItalic(bool italic);
  bool SetFontCharset(int charset);

  // The size of text in the current font, in twips; the height is that of a line.
  virtual double TextWidth(const QString& text) const = 0;
  virtual double TextHeight(const QString& text) const = 0;

  // Prints text with its top-left corner at the current position, which then moves after the
  // text, or with a line break to the left edge one line further down.
  bool Print(const QString& text, bool lineBreak);
  // A line, or a rectangle outlined with the pen or filled with the colour, between two points.
  bool Line(double x1, double y1, double x2, double y2);
  bool Rectangle(double x1, double y1, double x2, double y2, bool filled);
  // All three move the current position back to the top-left corner.
  bool NewPage();
  bool EndDoc();
  // Ends a job that failed: a printer gets what was printed so far, a file is not written.
  bool EndFailedDoc();

 protected:
  // Carries out one operation; the surface's own state changes only when this succeeds.
  virtual bool Perform(const PrintOperation& operation) = 0;

 private:
  bool PerformSetting(PrintOperation::Kind kind, double value, bool flag = false);
  bool FinishDoc(bool failed);

  double x_ = 0;
  double y_ = 0;
  PrintFont font_;
  PrintColor color_ = PrintRgb(0, 0, 0);
  int drawWidth_ = 1;
};

}  // namespace vantrel
