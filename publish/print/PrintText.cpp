#include "publish/print/PrintText.h"

#include "engine/Crossword.h"
#include "platform/PrintSurface.h"
#include "publish/formats/PublishOptions.h"
#include "publish/print/PrintJob.h"

namespace vantrel {
namespace {

constexpr int kHeaderLeft = 1080;
constexpr int kHeaderTop = 1080;
constexpr int kTextTop = 2160;
constexpr double kTitleSize = 16;
constexpr double kAuthorSize = 8;
constexpr int kBold = 700;
constexpr int kNormal = 400;

void SelectFont(PrintSurface& surface, const QString& name, double size, int weight) {
  surface.SetFontName(name);
  surface.SetFontSize(size);
  surface.SetFontWeight(weight);
}

void RestoreFont(PrintSurface& surface, const PrintFont& font) {
  SelectFont(surface, font.Name, font.Size, font.Weight);
}

bool IsCrLfAt(QStringView text, qsizetype at) {
  return at + 1 < text.size() && text[at] == u'\r' && text[at + 1] == u'\n';
}

// Where the next word of a line may end: the next space or line break from position on, or the
// end of the text. Looks no further than that, so that going through a whole text costs time in
// proportion to its length.
qsizetype NextBreak(QStringView text, qsizetype position) {
  for (qsizetype at = position; at < text.size(); ++at) {
    if (text[at] == u' ' || IsCrLfAt(text, at)) return at;
  }
  return text.size();
}

QString WithoutOuterSpaces(QStringView text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.mid(first, last - first).toString();
}

// One printed line of text from position: where it ends and where the next one starts.
struct WrappedLine {
  qsizetype End;
  qsizetype Next;
};

WrappedLine FindLine(const PrintSurface& surface, QStringView text, qsizetype position,
                     double width) {
  // Whole words are added while the line, its trailing space included, stays within the width;
  // the first word is always taken.
  qsizetype end = NextBreak(text, position);
  for (;;) {
    if (end >= text.size()) return {text.size(), text.size()};
    if (IsCrLfAt(text, end)) return {end, end + 2};
    const qsizetype next = NextBreak(text, end + 1);
    if (surface.TextWidth(text.mid(position, next - position + 1).toString()) > width) {
      return {end, end + 1};
    }
    end = next;
  }
}

}  // namespace

bool PrintPageHeader(PrintJob& job) {
  PrintSurface& surface = job.Surface;
  const PrintFont saved = surface.Font();
  const QString& face = job.Options.PuzzleFontName;
  SelectFont(surface, face, kTitleSize, kBold);
  surface.SetCurrentX(kHeaderLeft);
  surface.SetCurrentY(kHeaderTop);
  const QString& title = job.Puzzle.CrosswordTitle;
  if (!surface.Print(title.isEmpty() ? QStringLiteral("Crossword puzzle") : title, true)) {
    return false;
  }
  SelectFont(surface, face, kAuthorSize, kNormal);
  surface.SetCurrentX(kHeaderLeft);
  if (!job.Puzzle.AuthorName.isEmpty()) surface.Print(job.Puzzle.AuthorName, true);
  RestoreFont(surface, saved);
  surface.SetCurrentY(kTextTop);
  return true;
}

bool TextLineFitsOnAPage(PrintJob& job) {
  PrintSurface& surface = job.Surface;
  const PrintFont saved = surface.Font();
  surface.SetFontSize(job.Options.PuzzleFontSize);
  const double lineHeight = surface.TextHeight(QStringLiteral("Wg"));
  SelectFont(surface, job.Options.PuzzleFontName, kTitleSize, kBold);
  const double titleHeight = surface.TextHeight(QStringLiteral("Wg"));
  RestoreFont(surface, saved);
  // Where a new page's text goes on below its section title and the empty line after it.
  const double firstLine = kTextTop + titleHeight + lineHeight;
  return firstLine <= job.Layout.Bottom - lineHeight;
}

void PrintSectionTitle(PrintJob& job, const QString& text) {
  PrintSurface& surface = job.Surface;
  const PrintFont saved = surface.Font();
  SelectFont(surface, job.Options.PuzzleFontName, kTitleSize, kBold);
  surface.Print(text, true);
  RestoreFont(surface, saved);
  surface.Print(QString(), true);
}

qsizetype PrintWrapped(PrintJob& job, double left, double width, double bottom, QStringView text,
                       double advance) {
  PrintSurface& surface = job.Surface;
  const double lineHeight = surface.TextHeight(QStringLiteral("Wg"));
  qsizetype position = 0;
  while (position < text.size()) {
    if (surface.CurrentY() > bottom - lineHeight) return position;
    const WrappedLine line = FindLine(surface, text, position, width);
    surface.SetCurrentX(left);
    surface.Print(WithoutOuterSpaces(text.mid(position, line.End - position)), false);
    surface.SetCurrentY(surface.CurrentY() + lineHeight * advance);
    position = line.Next;
  }
  return text.size();
}

}  // namespace vantrel
