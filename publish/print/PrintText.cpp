#include "publish/print/PrintText.h"

#include <algorithm>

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
const QString kCrLf = QStringLiteral("\r\n");

void SelectFont(PrintSurface& surface, const QString& name, double size, int weight) {
  surface.SetFontName(name);
  surface.SetFontSize(size);
  surface.SetFontWeight(weight);
}

void RestoreFont(PrintSurface& surface, const PrintFont& font) {
  SelectFont(surface, font.Name, font.Size, font.Weight);
}

// Where the next word of a line may end: the next space or line break from position on, or the
// end of the text.
qsizetype NextBreak(const QString& text, qsizetype position) {
  const qsizetype space = text.indexOf(u' ', position);
  const qsizetype lineBreak = text.indexOf(kCrLf, position);
  if (space < 0) return lineBreak < 0 ? text.size() : lineBreak;
  return lineBreak < 0 ? space : std::min(space, lineBreak);
}

QString WithoutOuterSpaces(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.mid(first, last - first);
}

// One printed line of text from position: where it ends and where the next one starts.
struct WrappedLine {
  qsizetype End;
  qsizetype Next;
};

WrappedLine FindLine(const PrintSurface& surface, const QString& text, qsizetype position,
                     double width) {
  // Whole words are added while the line, its trailing space included, stays within the width;
  // the first word is always taken.
  qsizetype end = NextBreak(text, position);
  for (;;) {
    if (end >= text.size()) return {text.size(), text.size()};
    if (text.mid(end, 2) == kCrLf) return {end, end + 2};
    const qsizetype next = NextBreak(text, end + 1);
    if (surface.TextWidth(text.mid(position, next - position + 1)) > width) return {end, end + 1};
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

void PrintSectionTitle(PrintJob& job, const QString& text) {
  PrintSurface& surface = job.Surface;
  const PrintFont saved = surface.Font();
  SelectFont(surface, job.Options.PuzzleFontName, kTitleSize, kBold);
  surface.Print(text, true);
  RestoreFont(surface, saved);
  surface.Print(QString(), true);
}

void PrintWrapped(PrintJob& job, double left, double width, double bottom, QString& text,
                  double advance) {
  PrintSurface& surface = job.Surface;
  const double lineHeight = surface.TextHeight(QStringLiteral("Wg"));
  qsizetype position = 0;
  while (position < text.size()) {
    if (surface.CurrentY() > bottom - lineHeight) {
      text = text.mid(position);
      return;
    }
    const WrappedLine line = FindLine(surface, text, position, width);
    surface.SetCurrentX(left);
    surface.Print(WithoutOuterSpaces(text.mid(position, line.End - position)), false);
    surface.SetCurrentY(surface.CurrentY() + lineHeight * advance);
    position = line.Next;
  }
  text.clear();
}

}  // namespace vantrel
