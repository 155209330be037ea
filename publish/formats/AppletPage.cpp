/*
 * Fills the applet page template with the puzzle's values: counts, sizes, a checksum, and four
 * groups of <param> lines for the words in across-then-down order. CollectWordParameters walks
 * that order once and fills four parallel lists, so entry j of each list belongs to the same word.
 * ParameterLines then numbers each group from 0. Every text value passes through one encoding
 * lambda chosen by the code page, and numbers are written as plain digits.
 */
#include "publish/formats/AppletPage.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>

#include "engine/Crossword.h"
#include "publish/formats/ClueList.h"
#include "publish/formats/Template.h"
#include "publish/formats/WebText.h"

namespace vantrel {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The checksum's linear formula; the applet and the page's fallback script use the same
// constants, all arithmetic modulo 2^32.
constexpr std::uint32_t kWordsFactor = 0x9E3779B1u;
constexpr std::uint32_t kWidthFactor = 0x85EBCA77u;
constexpr std::uint32_t kHeightFactor = 0xC2B2AE3Du;
constexpr std::uint32_t kSolvingFactor = 0x27D4EB2Fu;
constexpr std::uint32_t kAddend = 0x165667B1u;

// The code page the built-in template is written in and declares.
constexpr int kTemplateCodePage = 1252;

constexpr int kSquarePixels = 16;
constexpr int kSideColumnPixels = 258;
constexpr int kMinimumColumns = 5;
constexpr int kGridMarginPixels = 20;
constexpr int kMinimumHeight = 140;

struct WordParameters {
  int AcrossCount = 0;
  QStringList Words;
  QStringList Clues;
  QStringList Xs;
  QStringList Ys;
};

WordParameters CollectWordParameters(const Crossword& puzzle) {
  const PageWordOrder order = WordsAcrossThenDown(puzzle);
  WordParameters parameters;
  parameters.AcrossCount = order.AcrossCount;
  for (const NumberedClue& clue : order.Words) {
    const NumberedCell& cell = puzzle.Number(clue.Number);
    QString clueText = puzzle.Words.Entry(clue.WordIndex).Clue;
    clueText.replace(u'"', u'\'');
    parameters.Words << EncipherAnswer(puzzle.WorkWord(clue.WordIndex).Word, AppletAnswerKey);
    parameters.Clues << clueText;
    // Positions count from the trimmed area's top-left, so the first used column is 0.
    parameters.Xs << QString::number(cell.X - puzzle.TrimLeft);
    parameters.Ys << QString::number(cell.Y - puzzle.TrimTop);
  }
  return parameters;
}

// One <param> line per value, the word index after the name.
QString ParameterLines(const QString& name, const QStringList& values) {
  QString lines;
  for (qsizetype j = 0; j < values.size(); ++j) {
    // For name "Word" and values {"A", "B"} this gives <param name="Word0" value="A"/> and then
    // the same line for Word1, each ending in CRLF.
    lines += QStringLiteral("<param name=\"") + name + QString::number(j) +
             QStringLiteral("\" value=\"") + values[j] + QStringLiteral("\"/>") + kCrLf;
  }
  return lines;
}

}  // namespace

QString EncipherAnswer(const QString& text, const QString& key) {
  QString enciphered = text;
  for (qsizetype i = 0; i < enciphered.size(); ++i) {
    const char16_t c = enciphered.at(i).unicode();
    // Other characters stay as they are but still use up a key position.
    if (c < u'A' || c > u'Z') continue;
    // The key letter's distance from 'A' is reduced to 0..25 even when it is negative or the
    // letter is lower case. Key 'D' shifts by 3, so 'Y' becomes 'B'; key 'c' (99 − 65 = 34) shifts
    // by 8.
    const int shift = ((key.at(i % key.size()).unicode() - 'A') % 26 + 26) % 26;
    enciphered[i] = QChar(u'A' + (c - u'A' + shift) % 26);
  }
  return enciphered;
}

QString AppletChecksum(const Crossword& puzzle, bool solvingAllowed) {
  // Unsigned 32-bit multiplication and addition wrap, which gives the modulo 2^32 arithmetic.
  const std::uint32_t value = static_cast<std::uint32_t>(puzzle.Grid.WordsUsed()) * kWordsFactor +
                              static_cast<std::uint32_t>(puzzle.TrimWidth) * kWidthFactor +
                              static_cast<std::uint32_t>(puzzle.TrimHeight) * kHeightFactor +
                              (solvingAllowed ? kSolvingFactor : 0u) + kAddend;
  // The digits carry no leading zeros, so the text is three to ten characters long.
  return QStringLiteral("0x") + QString::number(value, 16).toUpper();
}

int AppletWidth(int trimWidth) {
  // 15 columns give 16 × 15 + 258 = 498 pixels; 3 columns count as 5 and give 338.
  return kSquarePixels * std::max(trimWidth, kMinimumColumns) + kSideColumnPixels;
}

int AppletHeight(int trimHeight) {
  // 15 rows give 260; 5 rows would give 100, so 140 is used.
  return std::max(kSquarePixels * trimHeight + kGridMarginPixels, kMinimumHeight);
}

QByteArray BuildAppletPage(const Crossword& puzzle, const QByteArray& templateBytes,
                           bool solvingAllowed, int codePage) {
  const WordParameters parameters = CollectWordParameters(puzzle);
  const QString authorInfo =
      puzzle.AuthorName.isEmpty() ? QString() : QStringLiteral("by ") + puzzle.AuthorName;
  // Bytes of another code page would be read as the template's, so such pages keep to ASCII.
  const auto html = [codePage](const QString& text) {
    return codePage == kTemplateCodePage ? EncodeHtmlText(text, codePage) : EncodeHtmlAscii(text);
  };
  const auto number = [](qint64 value) { return QByteArray::number(value); };
  const QByteArray page = FillTemplate(
      templateBytes,
      {{"(CrosswordName)", html(puzzle.CrosswordTitle)},
       {"(TrimWidth)", number(puzzle.TrimWidth)},
       {"(TrimHeight)", number(puzzle.TrimHeight)},
       {"(WordCount)", number(puzzle.Grid.WordsUsed())},
       {"(Answers)", html(puzzle.AnswerText)},
       {"(AppletWidth)", number(AppletWidth(puzzle.TrimWidth))},
       {"(AppletHeight)", number(AppletHeight(puzzle.TrimHeight))},
       {"(Checksum)", AppletChecksum(puzzle, solvingAllowed).toLatin1()},
       {"(AuthorInfo)", html(authorInfo)},
       {"(LastHorizontalWord)", number(parameters.AcrossCount - 1)},
       {"(Parameters)", html(ParameterLines(QStringLiteral("Word"), parameters.Words) +
                             ParameterLines(QStringLiteral("Clue"), parameters.Clues) +
                             ParameterLines(QStringLiteral("WordX"), parameters.Xs) +
                             ParameterLines(QStringLiteral("WordY"), parameters.Ys))}});
  return page + "\r\n";
}

}  // namespace vantrel
