/*
 * Runs the command-line maker and checks its interchange output: Across Lite .puz and ipuz files,
 * SVG and PNG grid pictures with their " (key)" companions, the PNG resolution option and its
 * bounds, reading its own .puz and .ipuz files back, and its refusals of puzzles it cannot write
 * or grids it cannot open. PngDotsPerInch reads the pHYs chunk of a written PNG, so resolution is
 * checked without decoding the image.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "CliFixture.h"

namespace {

const QString kPets = QStringLiteral(VANTREL_TEST_DATA_DIR "/cli/pets.vwl");
const QString kRightToLeft = QStringLiteral(VANTREL_TEST_DATA_DIR "/files/dutch-right-to-left.vcw");

using vantrel::testing::CliRun;

// The maker with the crossword interchange files and grid pictures.
class CliInterchange : public vantrel::testing::CliTest {
 protected:
  // The resolution a PNG file records, in dots per inch; 0 without one.
  int PngDotsPerInch(const QString& name) const {
    const QByteArray png = Read(name);
    // The first "pHYs" found is taken as the chunk type; its data follows those four bytes as
    // pixels per unit on X, then on Y (both 32-bit big-endian), then a one-byte unit.
    const qsizetype chunk = png.indexOf("pHYs");
    // Thirteen bytes from the type cover the type, both 32-bit values and the unit byte. A file
    // with no pHYs, or one cut short inside it, reports 0.
    if (chunk < 0 || chunk + 13 > png.size()) return 0;
    const quint32 perMetre = qFromBigEndian<quint32>(png.constData() + chunk + 4);
    // Only the X value is read, taken as per metre and converted to per inch. For example, 72 dpi
    // is stored as 2835, and 2835 × 0.0254 = 72.009 rounds to 72. 300 dpi is stored as 11811,
    // giving 299.9994 and so 300.
    return qRound(perMetre * 0.0254);
  }
};

TEST_F(CliInterchange, WritesTheFourFormatsWithTheKeyPictures) {
  const CliRun run =
      Run({kPets, "--seed", "5", "--seconds", "1", "--puz", "pets.puz", "--ipuz", "pets.ipuz",
           "--svg", "grid.svg", "--png", "grid.png", "--png-dpi", "72"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  // A .puz file opens with a two-byte checksum, so the ACROSS&DOWN magic and its closing zero byte
  // are the twelve bytes from offset 2.
  EXPECT_EQ(Read("pets.puz").mid(2, 12), QByteArray("ACROSS&DOWN\0", 12));
  EXPECT_TRUE(Read("pets.ipuz").contains("\"http://ipuz.org/crossword#1\""));
  // Each picture option also writes a key picture, named with " (key)" before the extension; both
  // must carry the requested resolution.
  for (const char* svg : {"grid.svg", "grid (key).svg"}) {
    EXPECT_TRUE(Read(svg).contains("<svg")) << svg;
  }
  EXPECT_EQ(PngDotsPerInch("grid.png"), 72);
  EXPECT_EQ(PngDotsPerInch("grid (key).png"), 72);
}

TEST_F(CliInterchange, PicturesAreAtThreeHundredDotsPerInchUnlessToldOtherwise) {
  // Without --png-dpi the resolution is 300. 1200, the top of the allowed range, is recorded as
  // given.
  ASSERT_EQ(Run({kPets, "--seed", "5", "--seconds", "1", "--png", "a.png"}).ExitCode, 0);
  ASSERT_EQ(
      Run({kPets, "--seed", "5", "--seconds", "1", "--png", "b.png", "--png-dpi", "1200"}).ExitCode,
      0);
  EXPECT_EQ(PngDotsPerInch("a.png"), 300);
  EXPECT_EQ(PngDotsPerInch("b.png"), 1200);
}

TEST_F(CliInterchange, RefusesAResolutionOutsideItsRange) {
  // 71 and 1201 are one past each end of the 72 to 1200 range; a word and zero must be refused the
  // same way.
  for (const char* dpi : {"71", "1201", "many", "0"}) {
    const CliRun run = Run({kPets, "--png", "a.png", "--png-dpi", dpi});
    EXPECT_EQ(run.ExitCode, 2) << dpi;
    EXPECT_TRUE(run.Err.contains("--png-dpi needs a whole number from 72 to 1200.  Try --help."))
        << dpi;
    // A refused resolution is a usage error, exit 2, and no picture may be left behind.
    EXPECT_FALSE(QFile::exists(Path("a.png"))) << dpi;
  }
}

// A puzzle sent as an ipuz or Across Lite file comes back with its grid and clues.
TEST_F(CliInterchange, ReadsItsOwnFilesBackAsTheSamePuzzle) {
  // Reading a file back prints the puzzle again, so this run's output is the reference for both
  // read-backs.
  const CliRun made = Run({kPets, "--seed", "5", "--seconds", "1", "--title", "Pets", "--puz",
                           "pets.puz", "--ipuz", "pets.ipuz"});
  ASSERT_EQ(made.ExitCode, 0) << made.Err.toStdString();
  for (const char* file : {"pets.ipuz", "pets.puz"}) {
    // Each file is read back and saved as ipuz again; the printout must match the first run, and
    // the new ipuz must be byte-for-byte the first one.
    const CliRun read = Run({Path(file), "--ipuz", "again.ipuz"});
    ASSERT_EQ(read.ExitCode, 0) << file << read.Err.toStdString();
    EXPECT_EQ(read.Out, made.Out) << file;
    EXPECT_EQ(Read("again.ipuz"), Read("pets.ipuz")) << file;
  }
}

TEST_F(CliInterchange, RefusesAcrossLiteForARightToLeftPuzzleAndWritesTheRest) {
  QFile fixture(kRightToLeft);
  ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
  ASSERT_TRUE(Write("rtl.vcw", fixture.readAll()));
  const CliRun run = Run({Path("rtl.vcw"), "--puz", "rtl.puz", "--ipuz", "rtl.ipuz"});
  // Exit 1 reports the refused .puz, yet the ipuz named on the same command line is still written.
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_TRUE(
      run.Err.contains("Across Lite puzzles read from left to right only, and this puzzle reads "
                       "from right to left.  Save it as an ipuz puzzle (.ipuz) instead: crossword "
                       "apps open that format too.\n"))
      << run.Err.toStdString();
  EXPECT_FALSE(QFile::exists(Path("rtl.puz")));
  EXPECT_TRUE(QFile::exists(Path("rtl.ipuz")));
}

// A newspaper's blocked grid: words touch side by side.
TEST_F(CliInterchange, RefusesAForeignGridWithOurMessage) {
  // A 3 by 2 grid with no blocks, CAT over ORE, puts every square in both an across and a down
  // word, with the two across words side by side.
  ASSERT_TRUE(Write("blocked.ipuz", R"({
    "version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
    "dimensions": {"width": 3, "height": 2},
    "puzzle": [[1, 2, 3], [4, 0, 0]],
    "solution": [["C", "A", "T"], ["O", "R", "E"]],
    "clues": {"Across": [[1, "Pet"], [4, "Rock"]], "Down": [[1, "Ox"], [2, "Ar"], [3, "Te"]]}
  })"));
  // --save is asked for, so the test can check that a grid it refuses yields no copy.
  const CliRun run = Run({Path("blocked.ipuz"), "--save", "copy.vcw"});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_TRUE(run.Err.contains(
      "VantrelCrossword cannot open this puzzle: its grid does not follow the way "
      "VantrelCrossword lays out crosswords (words that touch side by side, letters outside "
      "every word, or more than two letters in one square).  The file was not changed.\n"))
      << run.Err.toStdString();
  EXPECT_FALSE(QFile::exists(Path("copy.vcw")));
}

}  // namespace
