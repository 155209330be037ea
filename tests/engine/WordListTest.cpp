/*
 * Unit tests for the word-list layer: how typed text is cleaned, which characters count as
 * non-letters, the caption for a word count, adding, removing and finding entries in a WordList,
 * and the ShuffleLongs and SortVariants helpers. The AddWordEntry tests each get a fresh empty
 * WordList and a default LetterPairs from their fixture. The index test runs a WordList and a
 * plain QStringList model through the same seeded random steps, and requires IndexOf to agree with
 * a linear search after every step. The shuffle test replays the same seed with one Choose call
 * per element, which fixes the exact swaps expected.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <random>

#include "engine/Random.h"
#include "engine/WordList.h"

namespace vantrel {
namespace {

// One table row: the text as typed and what CleanWord must turn it into.
struct CleanCase {
  QString Input;
  QString Expected;
};

class CleanWordTest : public testing::TestWithParam<CleanCase> {};

TEST_P(CleanWordTest, CleansAsTyped) {
  EXPECT_EQ(CleanWord(GetParam().Input), GetParam().Expected);
}

// The expected values show the rules. Outer blanks go. Non-letter characters are dropped wherever
// they stand, so "don't" becomes "DONT". Inner spaces, hyphens, digits and . + # $ % & stay.
// Letters are upper-cased one for one, so ß, the fi ligature and ŉ keep their length, and a
// surrogate pair is upper-cased as a pair.
INSTANTIATE_TEST_SUITE_P(
    Words, CleanWordTest,
    testing::Values(CleanCase{"  ice-cream!  ", "ICE-CREAM"}, CleanCase{"don't", "DONT"},
                    CleanCase{"(a)", "A"}, CleanCase{"?!", ""}, CleanCase{"!!!", ""},
                    CleanCase{"ice cream", "ICE CREAM"}, CleanCase{"A-", "A-"},
                    CleanCase{"A!", "A"}, CleanCase{"! cat ?", "CAT"},
                    CleanCase{"a1.b+#$%&", "A1.B+#$%&"}, CleanCase{"tab\there", "TABHERE"},
                    CleanCase{QString("n") + QChar(0) + "ul", "NUL"},
                    CleanCase{"`~!@^*()_={[}]\\|:;\"',<>/?", ""},
                    CleanCase{QString::fromUtf8("café"), QString::fromUtf8("CAFÉ")},
                    // Each character keeps its place: no letter becomes two.
                    CleanCase{QString::fromUtf8("straße"), QString::fromUtf8("STRAßE")},
                    CleanCase{QString::fromUtf8("ﬁsh"), QString::fromUtf8("ﬁSH")},
                    CleanCase{QString::fromUtf8("ŉa"), QString::fromUtf8("ŉA")},
                    CleanCase{QString::fromUtf8("𐐨𐐩"), QString::fromUtf8("𐐀𐐁")}));

// The 27 are 25 punctuation marks, tab and NUL. Counting over every code unit below 0x3000 rules
// out any other member in that range. Space, digits, hyphen, period and + # $ % & must stay out,
// which matches what CleanWord keeps.
TEST(NonLetterCharacterTest, HoldsExactlyTheTwentySevenCharacters) {
  const QString nonLetters = QString("`~!@^*()_={[}]\\|:;\"',<>/?\t") + QChar(0);
  ASSERT_EQ(nonLetters.size(), 27);
  int count = 0;
  for (char16_t c = 0; c < 0x3000; ++c) count += IsNonLetterCharacter(QChar(c)) ? 1 : 0;
  EXPECT_EQ(count, 27);
  for (const QChar c : nonLetters) EXPECT_TRUE(IsNonLetterCharacter(c)) << int(c.unicode());
  for (const QChar c : QString(" 0-.+#$%&A"))
    EXPECT_FALSE(IsNonLetterCharacter(c)) << int(c.unicode());
}

// Zero gets its own sentence; from 1 up, the number is followed by "word" or "words".
TEST(WordCountCaptionTest, NamesTheCount) {
  EXPECT_EQ(WordCountCaption(0), "Your word list is currently empty");
  EXPECT_EQ(WordCountCaption(1), "1 word");
  EXPECT_EQ(WordCountCaption(2), "2 words");
  EXPECT_EQ(WordCountCaption(12), "12 words");
}

// Each test starts with an empty list, and with pairs left default so that no letters combine.
class AddWordEntryTest : public testing::Test {
 protected:
  WordList words;
  LetterPairs noPairs;
};

// The word is cleaned as CleanWord does, but the clue is only trimmed at its ends, so its inner
// double space stays. Entries are numbered from 1, and adding leaves WordListChanged false.
TEST_F(AddWordEntryTest, StoresCleanedWordAndClue) {
  ASSERT_TRUE(words.AddWordEntry(" ice cream! ", "\tcold  dessert\t ", noPairs));
  EXPECT_EQ(words.WordCount(), 1);
  EXPECT_EQ(words.Entry(1).Word, "ICE CREAM");
  EXPECT_EQ(words.Entry(1).Clue, "cold  dessert");
  EXPECT_FALSE(words.WordListChanged);
}

// Duplicates are found after cleaning, so "Cat" clashes with "CAT". A word must clean to at least
// two characters; "A-" passes because the hyphen is kept.
TEST_F(AddWordEntryTest, RefusesShortAndDuplicateWords) {
  ASSERT_TRUE(words.AddWordEntry("CAT", "pet", noPairs));
  EXPECT_FALSE(words.AddWordEntry("Cat", "again", noPairs));
  EXPECT_FALSE(words.AddWordEntry("A!", "one letter", noPairs));
  EXPECT_FALSE(words.AddWordEntry("!!!", "nothing", noPairs));
  EXPECT_TRUE(words.AddWordEntry("A-", "two cells", noPairs));
  EXPECT_EQ(words.WordCount(), 2);
}

// With IJ combined, "ij" fills one cell and is refused as too short, while "ijs" fills two and is
// accepted. The stored word still holds both letters.
TEST_F(AddWordEntryTest, CountsLetterPairsAsOneCell) {
  LetterPairs pairs;
  pairs.ParseCombineSetting("IJ");
  EXPECT_FALSE(words.AddWordEntry("ij", "one cell", pairs));
  ASSERT_TRUE(words.AddWordEntry("ijs", "two cells", pairs));
  EXPECT_EQ(words.Entry(1).Word, "IJS");
}

TEST_F(AddWordEntryTest, StoresBlankClueAsEmpty) {
  ASSERT_TRUE(words.AddWordEntry("DOG", "   ", noPairs));
  EXPECT_EQ(words.Entry(1).Clue, "");
}

// Removal does not shift the list: the last entry moves into the freed slot (THREE goes from 3 to
// 1). IndexOf follows the move and gives 0 for the removed word.
TEST_F(AddWordEntryTest, RemovingMovesLastEntryIntoTheGap) {
  for (const char* w : {"ONE", "TWO", "THREE"}) ASSERT_TRUE(words.AddWordEntry(w, "c", noPairs));
  words.RemoveEntry(1);
  ASSERT_EQ(words.WordCount(), 2);
  EXPECT_EQ(words.Entry(1).Word, "THREE");
  EXPECT_EQ(words.Entry(2).Word, "TWO");
  EXPECT_EQ(words.IndexOf("TWO"), 2);
  EXPECT_EQ(words.IndexOf("ONE"), 0);
  words.RemoveEntry(2);
  words.RemoveEntry(1);
  EXPECT_EQ(words.WordCount(), 0);
}

// The list finds its words through a hash index of its own. Whatever is added, appended again
// and removed (each removal moving the last entry), in a list reserved up front or growing as it
// goes, IndexOf must give what a search from the first entry gives.
TEST(WordListIndexTest, FindsTheFirstEntryOfAWordThroughAddsRepeatsAndRemovals) {
  QStringList pool;
  for (int i = 0; i < 300; ++i) pool << QStringLiteral("W%1").arg(i);
  const LetterPairs noPairs;
  // The same steps run once with nothing reserved and once with 5000 reserved, and both runs must
  // agree with the model.
  for (const int reserved : {0, 5000}) {
    SCOPED_TRACE(reserved);
    std::mt19937 random(7);
    WordList words;
    words.Reserve(reserved);
    QStringList model;
    // model.indexOf gives -1 when a word is absent, so adding 1 turns that into IndexOf's 0 and
    // turns found positions into 1-based ones.
    const auto check = [&](const QString& word) {
      ASSERT_EQ(words.IndexOf(word), model.indexOf(word) + 1) << word.toStdString();
    };

    for (int step = 0; step < 6000; ++step) {
      const QString word = pool[random() % pool.size()];
      // Half the steps add through AddWordEntry, which must refuse a word already present. A
      // quarter append through AppendEntry, which the model allows to store a second copy. The
      // rest remove a random entry.
      switch (random() % 4) {
        case 0:
        case 1:
          ASSERT_EQ(words.AddWordEntry(word, "clue", noPairs), !model.contains(word));
          if (!model.contains(word)) model << word;
          break;
        case 2:
          words.AppendEntry({word, "clue"});
          model << word;
          break;
        default:
          if (model.isEmpty()) break;
          const int index = static_cast<int>(random() % model.size()) + 1;
          const QString removed = model[index - 1];
          words.RemoveEntry(index);
          // This mirrors the WordList removal: the model's last word fills the gap.
          model[index - 1] = model.back();
          model.removeLast();
          // A removed word can still be found if a later copy exists; the check then expects the
          // first remaining position.
          check(removed);
          break;
      }
      check(word);
      // A failed ASSERT inside the lambda only returns from the lambda, so the test stops here
      // instead.
      ASSERT_FALSE(HasFatalFailure());
      // Every 500 steps, every pool word is checked, including words the recent steps did not
      // touch.
      if (step % 500 == 0) {
        for (const QString& each : pool) check(each);
      }
    }

    ASSERT_EQ(words.WordCount(), model.size());
    for (int i = 1; i <= words.WordCount(); ++i) EXPECT_EQ(words.Entry(i).Word, model[i - 1]);
    for (const QString& each : pool) check(each);
    // After Clear, the index must be empty as well, so the first word is not found and can be
    // added again at position 1.
    words.Clear();
    EXPECT_EQ(words.IndexOf(pool.front()), 0);
    EXPECT_TRUE(words.AddWordEntry(pool.front(), "clue", noPairs));
    EXPECT_EQ(words.IndexOf(pool.front()), 1);
  }
}

// The shuffle draws its choices in batches; it must make the swaps of one Choose(n) per element,
// on every instruction set this processor runs, for lists shorter and longer than a batch and
// than the generator's block of 312, from any position in the block, and leave the generator
// just after them.
TEST(ShuffleLongsTest, SwapsAsOneChoicePerElement) {
  for (const InstructionSet set : {InstructionSet::Baseline, InstructionSet::Avx2}) {
    // Sets this processor cannot run are skipped.
    if (!ProcessorRuns(set)) continue;
    for (const int size : {0, 1, 2, 5, 311, 312, 313, 511, 512, 513, 1000}) {
      // Drawing the offset values first makes the shuffle start at different points of the
      // generator's block. Both generators draw the same values, so they stay in step.
      for (const int offset : {0, 1, 4, 311}) {
        SCOPED_TRACE(testing::Message() << "set " << static_cast<int>(set) << " size " << size
                                        << " offset " << offset);
        RandomGenerator random(42, set);
        RandomGenerator replay(42, set);
        for (int i = 0; i < offset; ++i) random.Choose(9);
        for (int i = 0; i < offset; ++i) replay.Choose(9);
        std::vector<int> list(size);
        // Distinct values 3, 13, 23 and so on make any misplaced element visible.
        for (int i = 0; i < size; ++i) list[i] = 10 * i + 3;
        std::vector<int> expected = list;

        ShuffleLongs(list, random);
        // The reference is a forward pass that swaps element i with the one picked by
        // Choose(size), which is taken as 1-based.
        for (int i = 0; i < size; ++i) std::swap(expected[i], expected[replay.Choose(size) - 1]);
        ASSERT_EQ(list, expected);
        // Equal next draws show the shuffle consumed exactly as many values as the replay did.
        EXPECT_EQ(random.NextUniform(), replay.NextUniform());
      }
    }
  }
}

// Without bounds the whole container is sorted, with duplicates kept. With bounds, the inclusive
// 0-based range is sorted: (1, 3) turns 4, 3, 2 into 2, 3, 4. The range (2, 2) holds one element
// and changes nothing.
TEST(SortVariantsTest, SortsRangesAscending) {
  std::vector<QString> words = {"PEAR", "APPLE", "FIG", "APPLE", "KIWI"};
  SortVariants(words);
  EXPECT_EQ(words, (std::vector<QString>{"APPLE", "APPLE", "FIG", "KIWI", "PEAR"}));

  std::vector<int> numbers = {5, 4, 3, 2, 1};
  SortVariants(numbers, 1, 3);
  EXPECT_EQ(numbers, (std::vector<int>{5, 2, 3, 4, 1}));
  SortVariants(numbers, 2, 2);
  EXPECT_EQ(numbers, (std::vector<int>{5, 2, 3, 4, 1}));

  std::vector<int> empty;
  SortVariants(empty);
  EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace vantrel
