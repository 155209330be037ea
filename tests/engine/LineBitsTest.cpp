#include <gtest/gtest.h>

#include "engine/LineBits.h"

namespace vantrel {
namespace {

// Lines of the greatest length, with set bits on both sides of the boundary between words.
class LineBitsTest : public testing::Test {
 protected:
  void SetUp() override {
    bits.Reset(3);
    for (const int position : {0, 5, 63, 64, 100, 127}) bits.Assign(1, position, true);
  }

  LineBits bits;
};

TEST_F(LineBitsTest, FindsTheNearestSetPositionOnEachSide) {
  struct Case {
    int Position;
    int Previous;
    int Next;
  };
  for (const Case& c :
       {Case{0, -1, 5}, Case{3, 0, 5}, Case{5, 0, 63}, Case{62, 5, 63}, Case{63, 5, 64},
        Case{64, 63, 100}, Case{65, 64, 100}, Case{126, 100, 127}, Case{127, 100, -1}}) {
    EXPECT_EQ(bits.PreviousSet(1, c.Position), c.Previous) << c.Position;
    EXPECT_EQ(bits.NextSet(1, c.Position), c.Next) << c.Position;
  }
}

TEST_F(LineBitsTest, KeepsLinesApart) {
  EXPECT_EQ(bits.NextSet(0, 0), -1);
  EXPECT_EQ(bits.PreviousSet(2, 127), -1);
  bits.Assign(1, 64, false);
  EXPECT_EQ(bits.PreviousSet(1, 65), 63);  // 64 is clear now, 63 still set
  EXPECT_EQ(bits.NextSet(1, 62), 63);
  EXPECT_EQ(bits.NextSet(1, 63), 100);
  EXPECT_EQ(bits.PreviousSet(1, 100), 63);
}

}  // namespace
}  // namespace vantrel
