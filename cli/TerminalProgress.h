#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

#include "engine/GenerationDriver.h"

namespace vantrel {

struct Crossword;

// Whether standard error goes to a terminal, where a line that rewrites itself can be read
// rather than filling a log file with carriage returns.
bool StandardErrorIsTerminal();

// Shows on one line that rewrites itself how a long layout search is going: the layouts tried,
// the most words one of them placed and the seconds left. Searches that end within a second
// show nothing, and the line is wiped when the search ends.
class TerminalProgress : public GenerationObserver {
 public:
  TerminalProgress(const Crossword& puzzle, int timeLimitSeconds, QTextStream& terminal);

  void RunStarted() override;
  void ProcessEvents() override;
  void RunEnded() override;

 private:
  void Show(const QString& line);

  const Crossword& puzzle_;
  const qint64 timeLimitMs_;
  QTextStream& terminal_;
  QElapsedTimer clock_;
  qint64 shownAtMs_ = -1;
  int attempts_ = 0;
  int bestWordsUsed_ = 0;
  qsizetype shownLength_ = 0;
};

}  // namespace vantrel
