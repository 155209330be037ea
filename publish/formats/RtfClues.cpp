#include "publish/formats/RtfClues.h"

#include "engine/Crossword.h"
#include "platform/AnsiCodePage.h"
#include "publish/formats/ClueList.h"
#include "publish/formats/Template.h"
#include "publish/formats/PublishOptions.h"

namespace vantrel {
namespace {

bool IsSevenBit(QChar c) { return c.unicode() < 0x80; }

QString HexBytes(const QByteArray& bytes) {
  QString escaped;
  for (const char byte : bytes) {
    escaped += QStringLiteral("\\'%1").arg(static_cast<unsigned char>(byte), 2, 16, QChar(u'0'));
  }
  return escaped;
}

QString ClueEntry(const Crossword& puzzle, const PublishOptions& settings, const NumberedClue& clue,
                  bool answerKey, int codePage) {
  const WordEntry& entry = puzzle.Words.Entry(clue.WordIndex);
  const QString number = QString::number(clue.Number);
  const QString clueText = EscapeRtfText(entry.Clue, codePage);
  QString text;
  if (answerKey) {
    text = QStringLiteral("\\b ") + number + QStringLiteral(".\\tab ") +
           EscapeRtfText(entry.Word, codePage) + QStringLiteral("\\b0\\emdash ") + clueText;
  } else {
    text = number + QStringLiteral(".\\tab ") + clueText;
    if (settings.PrintLettersWithClues) {
      text += QStringLiteral("  (%1)").arg(SquareCount(entry.Word, puzzle.Pairs));
    }
  }
  return text + QStringLiteral("\\par\r\n");
}

QString ClueEntries(const Crossword& puzzle, const PublishOptions& settings, WordDirection direction,
                    bool answerKey, int codePage) {
  QString entries;
  for (const NumberedClue& clue : CluesInDirection(puzzle, direction)) {
    entries += ClueEntry(puzzle, settings, clue, answerKey, codePage);
  }
  return entries;
}

}  // namespace

QString EscapeRtfText(const QString& text, int codePage) {
  QString escaped;
  qsizetype i = 0;
  while (i < text.size()) {
    const QChar c = text[i];
    if (IsSevenBit(c)) {
      if (c == u'\\' || c == u'{' || c == u'}') escaped += u'\\';
      escaped += c;
      ++i;
      continue;
    }
    // A run is encoded whole, so surrogate pairs and double-byte characters stay intact.
    const qsizetype runStart = i;
    while (i < text.size() && !IsSevenBit(text[i])) ++i;
    escaped += HexBytes(EncodeAnsi(text.mid(runStart, i - runStart), codePage));
  }
  return escaped;
}

QByteArray BuildRtfClues(const Crossword& puzzle, const PublishOptions& settings,
                         const QString& templateText, bool answerKey, int codePage) {
  const QString document = FillTemplate(
      templateText,
      {{QStringLiteral("AcrossWord"), EscapeRtfText(settings.AcrossTitle, codePage)},
       {QStringLiteral("DownWord"), EscapeRtfText(settings.DownTitle, codePage)},
       {QStringLiteral("FontName"), EscapeRtfText(settings.PuzzleFontName, codePage)},
       {QStringLiteral("AcrossClues"), ClueEntries(puzzle, settings, Across, answerKey, codePage)},
       {QStringLiteral("DownClues"), ClueEntries(puzzle, settings, Down, answerKey, codePage)}});
  return EncodeAnsi(document, codePage);
}

}  // namespace vantrel
