/*
 * Tests reading long files in blocks. ReadFileBlocks splits a file into blocks no larger than a
 * given size. LinePieces walks such blocks as pieces that each end at a line end, and can empty
 * each block once it is used up. The first test cuts every sample text at several block sizes,
 * from one byte to more than the whole text. It then rebuilds the text from the pieces.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FilesTestSupport.h"
#include "files/FileText.h"

namespace vantrel {
namespace {

using testing::TestFolder;

// A long word list is read in blocks and gone through in pieces of whole lines; however the
// blocks fall, the pieces must be the text, in order, each ending after a line end and never
// between the CR and LF of one.
TEST(LinePieces, CutTheTextAfterLineEndsHoweverTheBlocksFall) {
  const std::pair<const char*, QByteArray> texts[] = {
      {"CR LF", "CAT: a\r\nDOG: b\r\n\r\nEMU: c\r\n"},
      {"LF", "CAT: a\nDOG: b\n\nEMU: c\n"},
      {"lone CR", "CAT: a\rDOG: b\r\rEMU: c\r"},
      {"mixed, without a last line end", "CAT: a\r\n\rDOG: b\n\r\nEMU: c"},
      {"a line longer than the blocks", "A: " + QByteArray(40, 'x') + "\r\nB: y\r\n"},
      {"one line end", "\r\n"},
      {"no line end", "CAT: a"},
      {"empty", ""},
  };
  for (const auto& [name, text] : texts) {
    // Size 1 puts the CR and LF of each pair in separate blocks, while 1000 holds every sample in
    // a single block.
    for (const qsizetype blockSize : {1, 2, 3, 5, 8, 1000}) {
      SCOPED_TRACE(::testing::Message() << name << ", blocks of " << blockSize);
      std::vector<QByteArray> blocks;
      // mid clips the last block: the 26-byte CR LF text in blocks of 5 gives five blocks of 5 and
      // one of 1.
      for (qsizetype at = 0; at < text.size(); at += blockSize) {
        blocks.push_back(text.mid(at, blockSize));
      }
      QByteArray joined;

      for (LinePieces pieces(blocks, true); !pieces.AtEnd();) {
        // Position is the offset of the next piece within the whole text, so it must equal the
        // length joined so far.
        ASSERT_EQ(pieces.Position(), joined.size());
        const QByteArray piece = pieces.Next().toByteArray();
        ASSERT_FALSE(piece.isEmpty());
        // A piece that does not end in CR or LF may only be the text's last, unterminated line.
        if (!piece.endsWith('\n') && !piece.endsWith('\r')) {
          EXPECT_EQ(joined.size() + piece.size(), text.size()) << "a cut within a line";
        }
        // A piece ending in CR must not leave the LF of the same CR LF to begin the next piece.
        if (joined.endsWith('\r')) {
          EXPECT_FALSE(piece.startsWith('\n')) << "a cut CR LF";
        }
        joined += piece;
      }

      EXPECT_EQ(joined, text);
      // Passing true lets the pieces empty each block as they go, so every block must be empty by
      // the end.
      for (const QByteArray& block : blocks) EXPECT_TRUE(block.isEmpty()) << "a block kept";
    }
  }
}

TEST(LinePieces, KeepTheBlocksUnlessToldToLetThemGo) {
  std::vector<QByteArray> blocks{"CAT: a\r\nD", "OG: b\r\n"};

  // With false the loop only drains the pieces, and the blocks must compare equal to what they
  // were.
  for (LinePieces pieces(blocks, false); !pieces.AtEnd();) pieces.Next();

  EXPECT_EQ(blocks, (std::vector<QByteArray>{"CAT: a\r\nD", "OG: b\r\n"}));
}

TEST(ReadFileBlocks, ReadsTheWholeFileInBlocksOfAtMostTheSize) {
  TestFolder folder;
  const QByteArray bytes = "CAT: a\r\nDOG: b\r\nEMU: c\r\n";
  const QString path = folder.Write("list.vwl", bytes);
  for (const qsizetype blockSize : {1, 7, 24, 100}) {
    SCOPED_TRACE(blockSize);

    // The file is 24 bytes: blocks of 7 give three of 7 and one of 3, while 24 and 100 leave it in
    // one block.
    const FileBlocks read = ReadFileBlocks(path, blockSize);

    ASSERT_EQ(read.Result, FileBytes::Outcome::Read);
    // Size is the length of the whole file, not of any block.
    EXPECT_EQ(read.Size, bytes.size());
    QByteArray joined;
    for (const QByteArray& block : read.Blocks) {
      EXPECT_LE(block.size(), blockSize);
      joined += block;
    }
    EXPECT_EQ(joined, bytes);
  }
}

}  // namespace
}  // namespace vantrel
