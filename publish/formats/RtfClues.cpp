#include "publish/formats/RtfClues.h"

#include "engine/Crossword.h"
#include "platform/AnsiCodePage.h"
#include "publish/formats/ClueList.h"
#include "publish/formats/PublishOptions.h"
#include "publish/formats/Template.h"

namespace vantrel {
namespace {

// Below 0x80 is plain ASCII, which RTF carries as it is apart from its three special characters.
bool IsSevenBit(QChar c) { return c.unicode() < 0x80; }

QString HexBytes(const QByteArray& bytes) {
  QString escaped;
  for (const char byte : bytes) {
    // The cast to unsigned char keeps bytes above 0x7F from formatting as negative numbers; byte
    // 0xE9 becomes \'e9, zero-padded to two lowercase hex digits.
    escaped += QStringLiteral("\\'%1").arg(static_cast<unsigned char>(byte), 2, 16, QChar(u'0'));
  }
  return escaped;
}

// RTF's own escape for a character the code page lacks: its UTF-16 units as signed 16-bit
// numbers, each followed by "?" for readers that know no Unicode (the default \uc1 skips it).
QString UnicodeEscape(char32_t codePoint) {
  QString escaped;
  const auto units = QChar::fromUcs4(codePoint);  // one or two UTF-16 units
  for (const QChar unit : QStringView(units)) {
    escaped += QStringLiteral("\\u%1?").arg(static_cast<qint16>(unit.unicode()));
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
    // For number 12, word OCEAN and clue Sea this gives \b 12.\tab OCEAN\b0\emdash Sea, so only
    // the number and the answer are bold.
    text = QStringLiteral("\\b ") + number + QStringLiteral(".\\tab ") +
           EscapeRtfText(entry.Word, codePage) + QStringLiteral("\\b0\\emdash ") + clueText;
  } else {
    text = number + QStringLiteral(".\\tab ") + clueText;
    if (settings.PrintLettersWithClues) {
      // The count comes from SquareCount with the puzzle's letter pairs, not from the string's
      // length.
      text += QStringLiteral("  (%1)").arg(SquareCount(entry.Word, puzzle.Pairs));
    }
  }
  // \par ends the paragraph; the CR LF only breaks the source lines, which RTF readers ignore.
  return text + QStringLiteral("\\par\r\n");
}

QString ClueEntries(const Crossword& puzzle, const PublishOptions& settings,
                    WordDirection direction, bool answerKey, int codePage) {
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
    SplitByCodePage(
        text.mid(runStart, i - runStart), codePage,
        [&](const QByteArray& bytes) { escaped += HexBytes(bytes); },
        [&](char32_t codePoint) { escaped += UnicodeEscape(codePoint); });
  }
  return escaped;
}

QByteArray BuildRtfClues(const Crossword& puzzle, const PublishOptions& settings,
                         const QByteArray& templateBytes, bool answerKey, int codePage) {
  const auto escaped = [codePage](const QString& text) {
    // EscapeRtfText returns 7-bit text only, so Latin-1 conversion keeps every character.
    return EscapeRtfText(text, codePage).toLatin1();
  };
  return FillTemplate(
      templateBytes,
      {{"AcrossWord", escaped(settings.AcrossTitle)},
       {"DownWord", escaped(settings.DownTitle)},
       {"FontName", escaped(settings.PuzzleFontName)},
       {"AcrossClues", ClueEntries(puzzle, settings, Across, answerKey, codePage).toLatin1()},
       {"DownClues", ClueEntries(puzzle, settings, Down, answerKey, codePage).toLatin1()}});
}

}  // namespace vantrel
