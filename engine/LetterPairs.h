#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

// The "Combine characters" setting: letter pairs (such as IJ) that take a single grid cell.
// While a puzzle is laid out each pair is one private substitute character, a + 256 * b for the
// ANSI codes a and b of its two letters.
class LetterPairs {
 public:
  static bool ValidateCombineSetting(const QString& text);

  // Replaces the whole state; callers validate first.
  void ParseCombineSetting(const QString& text);

  // expand false: pairs become substitute characters; expand true: the reverse.
  QString CombinePairs(const QString& text, bool expand) const;

  const QString& CombineSetting() const { return combineSetting_; }
  int PairCount() const { return static_cast<int>(pairTexts_.size()); }
  const QStringList& PairChars() const { return pairChars_; }

 private:
  QString combineSetting_;
  QStringList pairTexts_;
  QStringList pairChars_;
};

}  // namespace vantrel
