#include "publish/formats/EpsGrid.h"

#include <QList>
#include <algorithm>

#include "engine/Crossword.h"
#include "platform/AnsiCodePage.h"
#include "publish/formats/GridSquares.h"
#include "publish/formats/PostScriptNumber.h"
#include "publish/formats/PublishOptions.h"
#include "publish/formats/Skeleton.h"
#include "publish/formats/Template.h"

namespace vantrel {
namespace {

// The grid fits 6.5 by 9 inches.
constexpr int kMaxGridWidth = 468;
constexpr int kMaxGridHeight = 648;
constexpr int kMaxBandWidth = 6;
// With the band the grid lies inside a margin as wide as the band, and at least a point wide,
// so that the outer strokes stay inside the declared bounding box, where placing programs clip
// the picture. Without it the grid fills the picture, and only the bounding box is widened by a
// point on each side for the half width of the outer lines.
constexpr int kMinMargin = 1;
constexpr int kOuterLineAllowance = 1;

QString Number(qint64 value) { return QString::number(value); }

// Sizes in points; font sizes are kept in twentieths of a point, where they are exact.
struct EpsMeasures {
  EpsMeasures(const Crossword& puzzle, bool skeleton)
      : TrimLeft(puzzle.TrimLeft),
        TrimTop(puzzle.TrimTop),
        Cell(std::min(kMaxGridWidth / puzzle.TrimWidth, kMaxGridHeight / puzzle.TrimHeight)),
        Band(std::min(2 * Cell / 20, kMaxBandWidth)),
        Offset(skeleton ? std::max(Band, kMinMargin) : 0),
        Width(Cell * puzzle.TrimWidth + 2 * Offset),
        Height(Cell * puzzle.TrimHeight + 2 * Offset),
        NumberOffset(RoundHalfEven(Cell, 20)),
        NumberFontTwentieths(6 * Cell),
        LetterFontTwentieths(13 * Cell),
        LetterDrop(RoundHalfEven(Cell, 4)) {}

  // The top-left corner of a cell, y growing upward.
  int Left(int x) const { return (x - TrimLeft) * Cell + Offset; }
  int Top(int y) const { return Height - (y - TrimTop) * Cell - Offset; }

  int TrimLeft;
  int TrimTop;
  int Cell;
  int Band;
  int Offset;
  int Width;
  int Height;
  qint64 NumberOffset;
  int NumberFontTwentieths;
  int LetterFontTwentieths;
  qint64 LetterDrop;
};

class EpsBody {
 public:
  void Line(const QString& line = {}) { text_ += line + QStringLiteral("\r\n"); }

  // (x, y) is the top-left corner; the rectangle extends down and to the right.
  void Rectangle(int x, int y, int width, int height, bool fill) {
    Line(QStringLiteral("newpath"));
    Line();
    Line(Number(x) + u' ' + Number(y) + QStringLiteral(" moveto"));
    Line(Number(width) + QStringLiteral(" 0 rlineto"));
    Line(QStringLiteral("0 -") + Number(height) + QStringLiteral(" rlineto"));
    Line(u'-' + Number(width) + QStringLiteral(" 0 rlineto"));
    Line(QStringLiteral("0 ") + Number(height) + QStringLiteral(" rlineto"));
    Line(QStringLiteral("closepath"));
    Line(fill ? QStringLiteral("fill") : QStringLiteral("stroke"));
  }

  void Stroke(int x, int y, int dx, int dy) {
    Line(QStringLiteral("newpath"));
    Line(Number(x) + u' ' + Number(y) + QStringLiteral(" moveto"));
    Line(Number(dx) + u' ' + Number(dy) + QStringLiteral(" rlineto"));
    Line(QStringLiteral("closepath"));
    Line(QStringLiteral("stroke"));
  }

  void Show(const QString& x, const QString& y, const QString& escapedText) {
    Line(x + u' ' + y + QStringLiteral(" moveto"));
    Line(u'(' + escapedText + QStringLiteral(") show"));
  }

  void SelectFont(int sizeTwentieths) {
    Line(QStringLiteral("/Times-Roman findfont"));
    Line(PostScriptDecimal(sizeTwentieths, 20) + QStringLiteral(" scalefont"));
    Line(QStringLiteral("setfont"));
    Line();
  }

  const QString& Text() const { return text_; }

 private:
  QString text_;
};

void DrawSkeleton(EpsBody& body, const Crossword& puzzle, const EpsMeasures& m) {
  for (const SkeletonPart& part : SkeletonParts(BuildSkeleton(puzzle), m.Cell, m.Band)) {
    body.Rectangle(m.Left(part.X) + part.Left, m.Top(part.Y) - part.Top, part.Width, part.Height,
                   true);
  }
  body.Line(QStringLiteral("0 setgray"));
  body.Line(PostScriptDecimal(1, 2) + QStringLiteral(" setlinewidth"));
  body.Line();
  ForEachTrimmedCell(puzzle, [&](int x, int y) {
    if (!IsUnusedSquare(puzzle, x, y)) body.Rectangle(m.Left(x), m.Top(y), m.Cell, m.Cell, false);
  });
}

void DrawFilledGrid(EpsBody& body, const Crossword& puzzle, const EpsMeasures& m) {
  ForEachTrimmedCell(puzzle, [&](int x, int y) {
    if (IsUnusedSquare(puzzle, x, y)) body.Rectangle(m.Left(x), m.Top(y), m.Cell, m.Cell, true);
  });
  body.Line(QStringLiteral("0 setgray"));
  body.Line(QStringLiteral("0.5 setlinewidth"));
  body.Line();
  for (int i = 0; i <= puzzle.TrimWidth; ++i) {
    body.Stroke(i * m.Cell + m.Offset, m.Height - m.Offset, 0, -puzzle.TrimHeight * m.Cell);
  }
  for (int j = 0; j <= puzzle.TrimHeight; ++j) {
    body.Stroke(m.Offset, m.Height - m.Offset - j * m.Cell, puzzle.TrimWidth * m.Cell, 0);
  }
}

// Numbers sit at the left of their squares in both reading directions.
void DrawNumbers(EpsBody& body, const Crossword& puzzle, const EpsMeasures& m) {
  body.SelectFont(m.NumberFontTwentieths);
  for (int v = 1; v <= puzzle.NumberCount(); ++v) {
    const NumberedCell& cell = puzzle.Number(v);
    const qint64 x = m.Left(cell.X) + m.NumberOffset;
    const qint64 yTwentieths = 20 * m.Top(cell.Y) - m.NumberFontTwentieths;
    body.Show(Number(x), PostScriptDecimal(yTwentieths, 20), Number(v));
  }
}

void DrawLetters(EpsBody& body, const Crossword& puzzle, const EpsMeasures& m, int codePage) {
  body.Line();
  body.Line();
  body.SelectFont(m.LetterFontTwentieths);
  ForEachTrimmedCell(puzzle, [&](int x, int y) {
    const QChar letter = puzzle.Grid.Letter(x, y);
    if (AnsiCodeOf(letter, codePage) < 32 || IsNonLetterCharacter(letter)) return;
    const qint64 left = RoundHalfEven(2 * m.Left(x) + m.Cell - 2 * (m.Cell / 4), 2);
    const qint64 top = RoundHalfEven(20 * (m.Top(y) - m.LetterDrop) - m.LetterFontTwentieths, 20);
    body.Show(Number(left), Number(top), EscapePostScriptText(QString(letter), codePage));
  });
}

// Widens the bounding boxes the template declares as the picture's own ("0 0 width height") by
// the allowance on every side; boxes a replaced template declares otherwise stay as written.
QByteArray WidenBoundingBoxes(const QByteArray& head, const EpsMeasures& m, int allowance) {
  const QByteArray size = " 0 0 " + Number(m.Width).toLatin1() + ' ' + Number(m.Height).toLatin1();
  const QByteArray widened =
      ' ' + Number(-allowance).toLatin1() + ' ' + Number(-allowance).toLatin1() + ' ' +
      Number(m.Width + allowance).toLatin1() + ' ' + Number(m.Height + allowance).toLatin1();
  QList<QByteArray> lines = head.split('\n');
  for (QByteArray& line : lines) {
    const bool carriageReturn = line.endsWith('\r');
    const QByteArray text = carriageReturn ? line.chopped(1) : line;
    for (const QByteArray& label :
         {QByteArray("%%BoundingBox:"), QByteArray("%%PageBoundingBox:")}) {
      if (text == label + size) line = label + widened + (carriageReturn ? "\r" : "");
    }
  }
  return lines.join('\n');
}

}  // namespace

QString EscapePostScriptText(const QString& text, int codePage) {
  QString escaped;
  for (const char byte : EncodeAnsi(text, codePage)) {
    const auto code = static_cast<unsigned char>(byte);
    if (code == '\\') {
      escaped += QStringLiteral("\\\\");
    } else if (code == '(' || code == ')' || code >= 128) {
      escaped += u'\\' + QString::number(code, 8);
    } else {
      escaped += QChar(code);
    }
  }
  return escaped;
}

QByteArray BuildEpsGrid(const Crossword& puzzle, const PublishOptions& settings,
                        const QByteArray& templateBytes, bool answerKey, int codePage) {
  const EpsMeasures m(puzzle, settings.PrintSkeleton);
  EpsBody body;
  body.Line(PostScriptDecimal(RoundHalfEven(100 - settings.SquareDarkness, 10), 10) +
            QStringLiteral(" setgray"));
  body.Line();
  if (settings.PrintSkeleton) {
    DrawSkeleton(body, puzzle, m);
  } else {
    DrawFilledGrid(body, puzzle, m);
  }
  DrawNumbers(body, puzzle, m);
  if (answerKey) DrawLetters(body, puzzle, m, codePage);
  body.Line(QStringLiteral("%%Trailer"));
  body.Line(QStringLiteral("%%EOF"));

  QByteArray head =
      FillTemplate(templateBytes, {{"CrosswordName", EncodeAnsi(puzzle.CrosswordTitle, codePage)},
                                   {"PageWidth", Number(m.Width).toLatin1()},
                                   {"PageHeight", Number(m.Height).toLatin1()}});
  if (!settings.PrintSkeleton) head = WidenBoundingBoxes(head, m, kOuterLineAllowance);
  return head + EncodeAnsi(body.Text(), codePage);
}

}  // namespace vantrel
