/*
 * Draws the progress of a layout search on one self-rewriting terminal line. RunStarted restarts
 * the clock and the counts. ProcessEvents counts each call as one layout tried and keeps the most
 * words placed; after the first second it redraws at most every 200 ms. RunEnded wipes the line if
 * anything was drawn. Show writes between carriage returns and pads with blanks over the longer
 * text before.
 */
#include "cli/TerminalProgress.h"

#include <QtGlobal>
#include <algorithm>
#include <cstdio>

#include "engine/Crossword.h"

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace vantrel {

namespace {

// Nothing is drawn in the first second, so a quick search leaves no trace on the terminal.
constexpr qint64 kQuietStartMs = 1000;
// Often enough to look alive, seldom enough not to slow the search down.
constexpr qint64 kRedrawMs = 200;

}  // namespace

bool StandardErrorIsTerminal() {
#ifdef Q_OS_WIN
  return _isatty(_fileno(stderr)) != 0;
#else
  return isatty(fileno(stderr)) != 0;
#endif
}

TerminalProgress::TerminalProgress(const Crossword& puzzle, int timeLimitSeconds,
                                   QTextStream& terminal)
    : puzzle_(puzzle), timeLimitMs_(timeLimitSeconds * 1000LL), terminal_(terminal) {}

void TerminalProgress::RunStarted() {
  clock_.start();
  attempts_ = 0;
  bestWordsUsed_ = 0;
}

void TerminalProgress::ProcessEvents() {
  ++attempts_;
  bestWordsUsed_ = std::max(bestWordsUsed_, puzzle_.Grid.WordsUsed());
  const qint64 elapsed = clock_.elapsed();
  if (elapsed < kQuietStartMs) return;
  if (shownAtMs_ >= 0 && elapsed - shownAtMs_ < kRedrawMs) return;
  shownAtMs_ = elapsed;
  // Rounds up, so 1500 ms left shows (1500 + 999) / 1000 = 2 s, and it never goes below 0 once the
  // limit has passed.
  const qint64 secondsLeft = std::max<qint64>(0, (timeLimitMs_ - elapsed + 999) / 1000);
  Show(QStringLiteral("%1 layouts tried, best %2 words, %3 s left")
           .arg(attempts_)
           .arg(bestWordsUsed_)
           .arg(secondsLeft));
}

void TerminalProgress::RunEnded() {
  // An empty line padded to the last length blanks the line out.
  if (shownLength_ > 0) Show(QString());
}

void TerminalProgress::Show(const QString& line) {
  // Blanks wipe what a longer line before left behind.
  const qsizetype width = std::max(shownLength_, line.size());
  // The carriage return after the text puts the cursor back at the line's start for the next
  // rewrite.
  terminal_ << '\r' << line.leftJustified(width) << '\r';
  terminal_.flush();
  shownLength_ = line.size();
}

}  // namespace vantrel
