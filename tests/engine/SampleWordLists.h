#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <random>

namespace vantrel {

// Reproducible random words with English-like letter frequencies, so that generator runs
// meet the same mix of common and rare letters as real word lists do.
inline QStringList MakeSampleWords(int count, int minLength, int maxLength, std::uint32_t seed) {
  // Letter frequencies per 1000 letters of English text, A to Z.
  static constexpr std::array<int, 26> kFrequency = {82, 15, 28, 43, 127, 22, 20, 61, 70,
                                                     2,  8,  40, 24, 67,  75, 19, 1,  60,
                                                     63, 91, 28, 10, 24,  2,  20, 1};
  int total = 0;
  for (const int f : kFrequency) total += f;
  std::mt19937 engine(seed);
  const auto letter = [&] {
    int pick = static_cast<int>(engine() % static_cast<unsigned>(total));
    int i = 0;
    while (pick >= kFrequency[i]) pick -= kFrequency[i++];
    return QChar(u'A' + i);
  };
  QStringList words;
  QSet<QString> seen;
  while (words.size() < count) {
    const int length = minLength + static_cast<int>(engine() % (maxLength - minLength + 1));
    QString word;
    for (int i = 0; i < length; ++i) word.append(letter());
    if (!seen.contains(word)) {
      seen.insert(word);
      words.append(word);
    }
  }
  return words;
}

}  // namespace vantrel
