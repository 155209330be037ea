#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace vantrel {

// One bit per cell along every line of a grid (its rows, or its columns), so that the nearest
// set cell on either side of a position is found with a few word operations.
class LineBits {
 public:
  // Lines 0..lines-1, positions 0..length-1, all clear.
  void Reset(int lines, int length) {
    wordsPerLine_ = (length + 63) / 64;
    bits_.assign(static_cast<std::size_t>(lines) * wordsPerLine_, 0);
  }

  void Assign(int line, int position, bool on) {
    std::uint64_t& word = bits_[line * wordsPerLine_ + (position >> 6)];
    const std::uint64_t bit = std::uint64_t{1} << (position & 63);
    word = on ? word | bit : word & ~bit;
  }

  // The line's bits in 64-bit words: position p is bit p % 64 of word p / 64.
  std::uint64_t Word(int line, int index) const { return bits_[line * wordsPerLine_ + index]; }
  void SetWord(int line, int index, std::uint64_t word) { bits_[line * wordsPerLine_ + index] = word; }

  bool Test(int line, int position) const {
    return (bits_[line * wordsPerLine_ + (position >> 6)] >> (position & 63)) & 1;
  }

  // The nearest set position before position, -1 when none.
  int PreviousSet(int line, int position) const {
    const std::uint64_t* words = bits_.data() + line * wordsPerLine_;
    int i = position >> 6;
    std::uint64_t bits = words[i] & ~(~std::uint64_t{0} << (position & 63));
    while (bits == 0) {
      if (--i < 0) return -1;
      bits = words[i];
    }
    return i * 64 + 63 - std::countl_zero(bits);
  }

  // The nearest set position after position, -1 when none.
  int NextSet(int line, int position) const {
    const std::uint64_t* words = bits_.data() + line * wordsPerLine_;
    int i = position >> 6;
    std::uint64_t bits = words[i] & (~std::uint64_t{1} << (position & 63));
    while (bits == 0) {
      if (++i >= wordsPerLine_) return -1;
      bits = words[i];
    }
    return i * 64 + std::countr_zero(bits);
  }

 private:
  int wordsPerLine_ = 0;
  std::vector<std::uint64_t> bits_;
};

}  // namespace vantrel
