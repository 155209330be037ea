/*
 * Checks and parses the letter-pair setting, then swaps each pair in text with its one-character
 * substitute or back. ParseCombineSetting fills the two parallel lists, pair texts and substitute
 * characters, that CombinePairs reads.
 */
#include "engine/LetterPairs.h"

namespace vantrel {

namespace {

bool IsPairLetter(QChar c) { return c.unicode() >= u'A' && c.unicode() <= u'Z'; }

}  // namespace

bool LetterPairs::ValidateCombineSetting(const QString& text) {
  if (text.isEmpty()) return true;
  const QString s = text.toUpper().trimmed();
  const qsizetype n = s.size();
  // Each pair takes two letters plus a separating space, except the last: "IJ" (2) and "IJ AE" (5)
  // pass, since 3 and 6 divide by 3.
  if ((n + 1) % 3 != 0) return false;
  const qsizetype pairCount = (n + 1) / 3;
  for (qsizetype i = 0; i < pairCount; ++i) {
    if (!IsPairLetter(s[3 * i]) || !IsPairLetter(s[3 * i + 1])) return false;
    if (i + 1 < pairCount && s[3 * i + 2] != u' ') return false;
  }
  return true;
}

void LetterPairs::ParseCombineSetting(const QString& text) {
  combineSetting_ = text.trimmed().toUpper();
  pairTexts_.clear();
  pairChars_.clear();
  // This count assumes text already passed ValidateCombineSetting.
  const qsizetype pairCount = combineSetting_.isEmpty() ? 0 : (combineSetting_.size() + 1) / 3;
  for (qsizetype i = 0; i < pairCount; ++i) {
    const QString pair = combineSetting_.mid(3 * i, 2);
    pairTexts_.append(pair);
    // Both letters are A..Z, where the ANSI code equals the character code.
    const char16_t first = pair.size() > 0 ? pair[0].unicode() : 0;
    const char16_t second = pair.size() > 1 ? pair[1].unicode() : 0;
    // For "IJ": 73 + 256 * 74 = 19017.
    pairChars_.append(QString(QChar(static_cast<char16_t>(first + 256 * second))));
  }
}

QString LetterPairs::CombinePairs(const QString& text, bool expand) const {
  QString result = text;
  // Pairs are replaced in the order the setting lists them.
  for (int i = 0; i < PairCount(); ++i) {
    if (expand) {
      result.replace(pairChars_[i], pairTexts_[i], Qt::CaseSensitive);
    } else {
      result.replace(pairTexts_[i], pairChars_[i], Qt::CaseSensitive);
    }
  }
  return result;
}

}  // namespace vantrel
