#include "engine/WordList.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "engine/Random.h"
#include "engine/TextTrim.h"

namespace vantrel {

namespace {

constexpr char16_t kNonLetterCharacters[] = {
    u'`',  u'~', u'!', u'@', u'^', u'*',  u'(', u')', u'_', u'=', u'{', u'[',  u'}', u']',
    u'\\', u'|', u':', u';', u'"', u'\'', u',', u'<', u'>', u'/', u'?', u'\t', u'\0'};

// Upper case taken one character at a time, so that every character stays one character: the
// full case mapping of the whole text would turn "ß" into "SS" and a word into a longer one.
QString UpperCaseEachCharacter(const QString& text) {
  QString upper;
  upper.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      const char32_t pair = QChar::surrogateToUcs4(c, text[++i]);
      upper.append(QStringView(QChar::fromUcs4(QChar::toUpper(pair))));
    } else {
      upper.append(c.toUpper());
    }
  }
  return upper;
}

}  // namespace

bool IsNonLetterCharacter(QChar c) {
  return std::find(std::begin(kNonLetterCharacters), std::end(kNonLetterCharacters), c.unicode()) !=
         std::end(kNonLetterCharacters);
}

QString CleanWord(const QString& text) {
  const QString trimmed = TrimSpaces(UpperCaseEachCharacter(text));
  QString kept;
  kept.reserve(trimmed.size());
  for (const QChar c : trimmed) {
    if (!IsNonLetterCharacter(c)) kept.append(c);
  }
  return TrimSpaces(UpperCaseEachCharacter(kept));
}

QString WordCountCaption(int count) {
  if (count == 0) return QStringLiteral("Your word list is currently empty");
  if (count == 1) return QStringLiteral("1 word");
  return QString::number(count) + QStringLiteral(" words");
}

void WordList::Reserve(int count) {
  words_.reserve(count);
  index_.Reserve(count);
}

bool WordList::AddWordEntry(const QString& word, const QString& clue, const LetterPairs& pairs) {
  const QString cleaned = CleanWord(word);
  if (pairs.CombinePairs(cleaned, false).size() < 2) return false;
  if (!index_.InsertUnique(cleaned, WordCount(), words_)) return false;
  QString cleanClue = clue;
  cleanClue.replace(u'\t', u' ');
  words_.push_back(WordEntry{cleaned, TrimSpaces(cleanClue)});
  return true;
}

void WordList::AppendEntry(const WordEntry& entry) {
  index_.Insert(entry.Word, WordCount(), words_);
  words_.push_back(entry);
}

void WordList::Clear() {
  words_ = std::vector<WordEntry>();
  index_.Clear();
}

int WordList::IndexOf(const QString& word) const { return index_.FindFirst(word, words_) + 1; }

void WordList::RemoveEntry(int index) {
  if (index < 1 || index > WordCount()) return;
  const int position = index - 1;
  const int last = WordCount() - 1;
  index_.Remove(position, words_);
  if (position != last) {
    index_.Move(last, position, words_);
    words_[position] = std::move(words_.back());
  }
  words_.pop_back();
}

void ShuffleLongs(std::vector<int>& list, RandomGenerator& random) {
  const int n = static_cast<int>(list.size());
  // The choices do not depend on the list, so they are made many at a time first; a usual list
  // of unplaced words fits in one batch.
  std::array<int, 512> choices;
  for (int done = 0; done < n;) {
    const int count = std::min<int>(n - done, choices.size());
    random.ChooseMany(n, std::span(choices.data(), count));
    // The swaps are bound by their loads and stores; unrolled, the loop's own count and branch
    // stay out of their way.
#pragma GCC unroll 4
    for (int i = 0; i < count; ++i) std::swap(list[done + i], list[choices[i] - 1]);
    done += count;
  }
}

}  // namespace vantrel
