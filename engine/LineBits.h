#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vantrel {

// One bit per cell along every line of a grid (its rows, or its columns), so that the nearest
// set cell on either side of a position is found with a few word operations. A line holds up to
// 128 cells, which covers the largest puzzle with its margins; every line takes two 64-bit
// words, so that finding a cell needs neither a loop nor the length of the lines.
class LineBits {
 public:
  static constexpr int kMaximumLength = 128;
  static constexpr int kWordsPerLine = 2;

  // Lines 0..lines-1, positions 0..kMaximumLength-1, all clear but the positions given, which
  // are set in every line.
  void Reset(int lines, std::initializer_list<int> setInEveryLine = {}) {
    std::array<std::uint64_t, kWordsPerLine> line{};
    for (const int position : setInEveryLine)
      line[position >> 6] |= std::uint64_t{1} << (position & 63);
    bits_.resize(static_cast<std::size_t>(lines) * kWordsPerLine);
    for (std::size_t word = 0; word < bits_.size(); ++word)
      bits_[word] = line[word % kWordsPerLine];
  }

  // The line's bits in 64-bit words: position p is bit p % 64 of word p / 64.
  std::uint64_t Word(int line, int index) const { return bits_[line * kWordsPerLine + index]; }
  void SetWord(int line, int index, std::uint64_t word) {
    bits_[line * kWordsPerLine + index] = word;
  }

  void Assign(int line, int position, bool on) {
    std::uint64_t& word = bits_[line * kWordsPerLine + (position >> 6)];
    const std::uint64_t bit = std::uint64_t{1} << (position & 63);
    word = on ? word | bit : word & ~bit;
  }

  // The nearest set position before position, -1 when none.
  int PreviousSet(int line, int position) const {
    const std::uint64_t* words = bits_.data() + line * kWordsPerLine;
    if (position > 64) {
      const std::uint64_t high = words[1] & ~(~std::uint64_t{0} << (position - 64));
      if (high != 0) return 127 - std::countl_zero(high);
      position = 64;
    }
    const std::uint64_t low =
        position == 64 ? words[0] : words[0] & ~(~std::uint64_t{0} << position);
    return 63 - std::countl_zero(low);  // -1 when low is 0
  }

  // The nearest set position after position, -1 when none.
  int NextSet(int line, int position) const {
    const std::uint64_t* words = bits_.data() + line * kWordsPerLine;
    if (position < 63) {
      const std::uint64_t low = words[0] & (~std::uint64_t{1} << position);
      if (low != 0) return std::countr_zero(low);
      position = 63;
    }
    const std::uint64_t high =
        position == 63 ? words[1] : words[1] & (~std::uint64_t{1} << (position - 64));
    return high != 0 ? 64 + std::countr_zero(high) : -1;
  }

 private:
  std::vector<std::uint64_t> bits_;
};

}  // namespace vantrel
