/*
 * Tests BuildWmfGrid, which turns a finished puzzle into a placeable metafile of its grid. The
 * grid is either blank or the answer key, and Settings::PrintSkeleton picks the band style or the
 * filled style. Output is parsed back with the WmfRecords helpers: Records drops the placeable
 * header and splits the rest into records, RecordsOf keeps one record type, and WmfTexts pulls out
 * text positions. Results are checked against stored fixtures, against exact header and record
 * values, and against what the wmf2svg reader draws.
 */
#include <gtest/gtest.h>

#include <QtEndian>
#include <functional>

#include "GridImagePuzzles.h"
#include "ImageFixtures.h"
#include "PictureReaders.h"
#include "PuzzleBuilder.h"
#include "TestPuzzles.h"
#include "WmfRecords.h"
#include "engine/Crossword.h"
#include "publish/formats/TextMeasurer.h"
#include "publish/formats/WmfGrid.h"
#include "shell/Settings.h"

namespace vantrel {
namespace {

using testing::FramePuzzle;
using testing::MakerPuzzle;
using testing::WmfRecord;
using testing::WmfText;

constexpr quint16 kCreateFont = 0x02FB;
constexpr quint16 kCreateBrush = 0x02FC;

Settings GridStyle(bool skeleton) {
  Settings settings;
  settings.PrintSkeleton = skeleton;
  return settings;
}

QByteArray Wmf(const Crossword& puzzle, const Settings& settings, bool answerKey,
               int fontCharset = 0) {
  // The optional is dereferenced without a check, so this helper only serves puzzles that fit a
  // metafile. Code page 1252 is passed, and text is measured by estimate rather than with a real
  // font.
  return *BuildWmfGrid(puzzle, settings, answerKey, fontCharset, 1252, EstimatedTextMeasurer());
}

std::vector<WmfRecord> Records(const QByteArray& placeable) {
  // A placeable metafile starts with a 22-byte header ahead of the standard metafile.
  return testing::ReadWmfRecords(placeable.mid(22));
}

std::vector<WmfRecord> RecordsOf(const std::vector<WmfRecord>& records, quint16 function) {
  std::vector<WmfRecord> found;
  for (const WmfRecord& record : records) {
    if (record.Function == function) found.push_back(record);
  }
  return found;
}

struct FixtureCase {
  const char* Fixture;
  std::function<Crossword()> Puzzle;
  Settings Options;
};

TEST(BuildWmfGrid, WritesTheHandCheckedKeys) {
  const FixtureCase cases[] = {
      {"frame-skeleton-key.wmf", FramePuzzle, GridStyle(true)},
      {"frame-filled-key.wmf", FramePuzzle, GridStyle(false)},
      {"small-rtl-key.wmf", testing::RightToLeftPuzzle, GridStyle(true)},
      {"pairs-key.wmf", testing::LetterPairPuzzle, GridStyle(false)},
  };
  for (const FixtureCase& c : cases) {
    EXPECT_TRUE(testing::MatchesImageFixture(Wmf(c.Puzzle(), c.Options, true),
                                             QString::fromLatin1(c.Fixture)));
  }
}

TEST(BuildWmfGrid, BoundingBoxIsAQuarterInchACellAndMargins) {
  const struct {
    const char* Name;
    std::function<Crossword()> Puzzle;
    int Right;
    int Bottom;
  } cases[] = {{"15 x 15", MakerPuzzle, 1535, 1535},
               {"5 x 5", FramePuzzle, 535, 535},
               {"4 x 3", testing::RightToLeftPuzzle, 435, 335}};
  for (const auto& c : cases) {
    const QByteArray wmf = Wmf(c.Puzzle(), GridStyle(true), false);
    // In the placeable header, offsets 10 and 12 hold the right and bottom of the bounding box and
    // offset 14 the units per inch. At 400 units to the inch, a quarter-inch cell is 100 units, so
    // 15 cells come to 1500 plus 35 for the margins: 1535.
    EXPECT_EQ(testing::WordAt(wmf, 10), c.Right) << c.Name;
    EXPECT_EQ(testing::WordAt(wmf, 12), c.Bottom) << c.Name;
    EXPECT_EQ(testing::WordAt(wmf, 14), 400) << c.Name;
    const std::vector<WmfRecord> records = Records(wmf);
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(records[0].Function, 0x020C) << c.Name;  // the window extent is the box
    EXPECT_EQ(records[0].Word(0), c.Bottom) << c.Name;
    EXPECT_EQ(records[0].Word(1), c.Right) << c.Name;
    EXPECT_EQ(records[2].Function, 0x0102) << c.Name;  // then transparent text
  }
}

TEST(BuildWmfGrid, TheWidestGridAMetafileHoldsIs327Squares) {
  for (const int side : {327, 328}) {
    const Crossword tall = testing::MakeFinishedPuzzle(
        5, side, {{QString(side, u'A'), 2, 1, Down}, {QStringLiteral("AB"), 2, 1, Across}});
    const std::optional<QByteArray> bytes =
        BuildWmfGrid(tall, Settings(), true, 0, 1252, EstimatedTextMeasurer());
    // At 100 units a cell plus 35 of margin, 327 rows give 32735, within the 32767 a signed 16-bit
    // coordinate holds. 328 rows would give 32835, so both WmfGridFits and BuildWmfGrid refuse
    // that puzzle.
    EXPECT_EQ(WmfGridFits(tall), side == 327);
    ASSERT_EQ(bytes.has_value(), side == 327) << side;
    if (bytes) {
      EXPECT_EQ(qFromLittleEndian<quint16>(bytes->constData() + 12), 32735);
    }
  }
}

TEST(BuildWmfGrid, NumbersSitLeftOrRightByReadingDirection) {
  // One digit is 16.5 units wide at an em of 30, a letter 35.75 at 65.
  const std::vector<WmfText> leftToRight = {{20, 17, "1"}, {220, 17, "2"}, {20, 217, "3"}};
  const std::vector<WmfText> numbers =
      testing::WmfTexts(Records(Wmf(testing::SmallPuzzle(), GridStyle(true), false)));
  EXPECT_EQ(numbers, leftToRight);

  // Mirrored: TEN starts in the first column, CATS and COW share the last, WING below it.
  const std::vector<WmfText> rightToLeft = {
      {188, 17, "1"}, {388, 17, "2"},  {388, 217, "3"},  // 105 - 16.5, rounded to even
      {47, 40, "S"},  {47, 240, "G"},                    // 65 - 36 / 2
      {147, 40, "T"}, {147, 140, "E"}, {147, 240, "N"},  //
      {247, 40, "A"}, {247, 240, "I"},                   //
      {347, 40, "C"}, {347, 140, "O"}, {347, 240, "W"}};
  EXPECT_EQ(testing::WmfTexts(Records(Wmf(testing::RightToLeftPuzzle(), GridStyle(true), true))),
            rightToLeft);
}

TEST(BuildWmfGrid, KeyWritesPairsInFullAndSpacesAsTexts) {
  const std::vector<WmfText> pairTexts =
      testing::WmfTexts(Records(Wmf(testing::LetterPairPuzzle(), GridStyle(true), true)));
  // IJ is 71.5 units wide, rounded to 72: centred 36 units left of the middle.
  ASSERT_FALSE(pairTexts.empty());
  EXPECT_NE(std::find(pairTexts.begin(), pairTexts.end(), WmfText{29, 40, "IJ"}), pairTexts.end());

  const std::vector<WmfText> makerTexts =
      testing::WmfTexts(Records(Wmf(MakerPuzzle(), GridStyle(true), true)));
  // The space in the maker puzzle's title word is written exactly once, as a text of its own.
  EXPECT_EQ(std::count(makerTexts.begin(), makerTexts.end(), WmfText{947, 40, " "}), 1);
}

TEST(BuildWmfGrid, FontsUseTheFaceCharsetAndCappedNumberHeight) {
  const struct {
    int NumberSize;
    int Height;
  } cases[] = {{30, 35}, {70, 75}, {85, 90}, {88, 90}};
  for (const auto& c : cases) {
    Settings settings = GridStyle(false);
    settings.NumberSize = c.NumberSize;
    settings.PuzzleFontName = QStringLiteral("Liberation Sans");
    const std::vector<WmfRecord> fonts =
        RecordsOf(Records(Wmf(FramePuzzle(), settings, true, 204)), kCreateFont);
    // The numbers' font, the default font selected again after them, the letters' font.
    ASSERT_EQ(fonts.size(), 3u);
    EXPECT_EQ(fonts[0].Word(0), c.Height) << c.NumberSize;
    EXPECT_EQ(fonts[0].Word(4), 0);  // default weight
    // In a font record's parameters, byte 13 is the character set and the face name starts at byte
    // 18. The charset passed in, 204 here, reaches both the numbers' font and the letters' font.
    EXPECT_EQ(static_cast<unsigned char>(fonts[0].Parameters[13]), 204);
    EXPECT_TRUE(fonts[0].Parameters.mid(18).startsWith("Liberation Sans\0"));
    EXPECT_EQ(fonts[2].Word(0), 70);
    EXPECT_EQ(fonts[2].Word(4), 400);
    EXPECT_EQ(static_cast<unsigned char>(fonts[2].Parameters[13]), 204);
  }
}

TEST(BuildWmfGrid, GreyFollowsSquareDarkness) {
  const struct {
    int Darkness;
    int Level;
  } cases[] = {{25, 191}, {100, 0}, {10, 229}, {50, 127}};
  for (const auto& c : cases) {
    Settings settings = GridStyle(true);
    settings.SquareDarkness = c.Darkness;
    const std::vector<WmfRecord> brushes =
        RecordsOf(Records(Wmf(FramePuzzle(), settings, false)), kCreateBrush);
    ASSERT_FALSE(brushes.empty());
    // After the brush style word comes a little-endian 32-bit colour; the same level in each
    // colour byte makes a grey.
    const quint32 color = testing::LongAt(brushes[0].Parameters, 2);
    EXPECT_EQ(color, static_cast<quint32>(c.Level * 0x010101)) << c.Darkness;
  }
}

// wmf2svg must read every variant and draw each square and text: in the band style the band's
// parts and the letter cells' outlines, in the filled style the unused squares and the grid lines.
TEST(BuildWmfGrid, Wmf2SvgReadsEveryVariant) {
  const struct {
    const char* Name;
    std::function<Crossword()> Puzzle;
    Settings Options;
    int BandRects;    // band parts and letter outlines
    int FilledRects;  // unused squares
    int GridLines;
    int Numbers;
    int Letters;
  } cases[] = {
      {"frame", FramePuzzle, {}, 44 + 21, 4, 6 + 6, 5, 21},
      {"maker", MakerPuzzle, {}, 122 + 58, 167, 16 + 16, 4, 58},
      {"right to left", testing::RightToLeftPuzzle, {}, 27 + 10, 2, 5 + 4, 3, 10},
      {"pairs", testing::LetterPairPuzzle, GridStyle(true), 20 + 6, 6, 5 + 4, 2, 6},
  };
  for (const auto& c : cases) {
    // Each puzzle is drawn in four variants: band or filled style, each as a blank grid or a key.
    // The band style draws no lines, and the key adds one text per letter to the numbers.
    for (const bool skeleton : {true, false}) {
      for (const bool answerKey : {false, true}) {
        Settings settings = c.Options;
        settings.PrintSkeleton = skeleton;
        const testing::SvgResult svg =
            testing::ReadWithWmf2Svg(Wmf(c.Puzzle(), settings, answerKey));
        const std::string variant =
            std::string(c.Name) + (skeleton ? " band" : " filled") + (answerKey ? " key" : " grid");
        ASSERT_TRUE(svg.Read) << variant << "\n" << svg.Messages.toStdString();
        const auto count = [&](const char* element) {
          const auto found = svg.ElementCounts.find(QString::fromLatin1(element));
          return found == svg.ElementCounts.end() ? 0 : found->second;
        };
        EXPECT_EQ(count("rect"), skeleton ? c.BandRects : c.FilledRects) << variant;
        EXPECT_EQ(count("line"), skeleton ? 0 : c.GridLines) << variant;
        EXPECT_EQ(count("text"), c.Numbers + (answerKey ? c.Letters : 0)) << variant;
      }
    }
  }
}

}  // namespace
}  // namespace vantrel
