/*
 * End-to-end tests of the command-line maker. They cover laying out and packing word lists, the
 * refusals the wizard also gives, and usage errors. They also cover saving, reopening and
 * verifying crosswords, and every export with its key companion. Further tests show that a full
 * disk or file system leaves earlier files untouched, that a letter-pair setting rules out some
 * exports, that PDF output reads back through pdftotext, and that printing with no printer fails.
 * Each test runs the program through the CliTest fixture, whose test folder is where relative
 * output names land, as the checks through Path show.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

#include "CliFixture.h"

namespace {

using vantrel::testing::CliRun;
using vantrel::testing::CliTest;

TEST_F(CliTest, LaysOutAWordListAndPrintsGridCluesAndSize) {
  // A fixed seed and a time limit make the run repeatable. The output starts with the title and a
  // blank line.
  const CliRun run = Run({Data("pets.vwl"), "--seed", "5", "--seconds", "2", "--title", "Pets"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_TRUE(run.Out.startsWith("Pets\n\n"));
  EXPECT_TRUE(run.Out.contains("Across\n"));
  EXPECT_TRUE(run.Out.contains("Down\n"));
  EXPECT_TRUE(run.Out.contains("A loyal pet"));
  // The last line gives the grid size and word count, for example "\n9x7, 4 words\n".
  EXPECT_TRUE(run.Out.contains(QRegularExpression("\\n\\d+x\\d+, 4 words\\n$")));
}

TEST_F(CliTest, PacksInMoreWordsWhenAsked) {
  const CliRun run = Run({Data("pets.vwl"), "--seed", "5", "--seconds", "2", "--pack"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_TRUE(run.Out.contains(QRegularExpression("\\n\\d+x\\d+, 4 words\\n$")));
  EXPECT_TRUE(Run({"--help"}).Out.contains("--pack"));
}

TEST_F(CliTest, RefusesWhatTheWizardRefuses) {
  const struct {
    QStringList Arguments;
    const char* Message;
  } cases[] = {
      {{Data("pets.vwl"), "--size", "200x15"},
       "This crossword is too big.  The maximum size of crossword that VantrelCrossword "
       "allows is 120 by 120."},
      {{Data("pets.vwl"), "--size", "99999999999x15"},
       "This crossword is too big.  The maximum size of crossword that VantrelCrossword "
       "allows is 120 by 120."},
      {{Data("pets.vwl"), "--size", "4x15"},
       "The dimensions you have entered are too small.  This crossword puzzle must be at least "
       "5 letters square."},
      {{Data("pets.vwl"), "--size", "tenx15"},
       "Please enter only numbers in the width and height boxes."},
      {{Data("apart.vwl")},
       "None of the words in this list share any letters, and thus there would be no way to "
       "intersect any of them.  Add more words to the list that use some of the same letters "
       "as the words that are already in the list."},
      {{Data("pets.vwl"), "--primary", "horse"}, "The primary word HORSE is not in the word list."},
      {{Path("missing.vwl")}, "There is no file named"},
  };
  // These are failures, exit 1, not usage errors. "99999999999x15" is too big even past the range
  // of a 32-bit int. "tenx15" has the width-x-height shape, so it reaches the wizard's message,
  // unlike "abc", which is a usage error.
  for (const auto& test : cases) {
    const CliRun run = Run(test.Arguments);
    EXPECT_EQ(run.ExitCode, 1) << test.Message;
    EXPECT_TRUE(run.Err.contains(QString::fromUtf8(test.Message))) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
  }
}

TEST_F(CliTest, UsageErrorsExitWithTwo) {
  // No file, an unknown option, a size with no height, and a seed that is not a number.
  for (const QStringList& arguments : {QStringList{}, QStringList{"--bogus", Data("pets.vwl")},
                                       QStringList{Data("pets.vwl"), "--size", "15"},
                                       QStringList{Data("pets.vwl"), "--seed", "x"}}) {
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.ExitCode, 2) << arguments.join(' ').toStdString();
    EXPECT_FALSE(run.Err.isEmpty());
  }
  const CliRun help = Run({"--help"});
  EXPECT_EQ(help.ExitCode, 0);
  EXPECT_TRUE(help.Out.contains("--across-lite"));
}

TEST_F(CliTest, SavedCrosswordReopensAsSavedAndAnswersVerify) {
  const CliRun made = Run({Data("pets.vwl"), "--seed", "9", "--seconds", "2", "--save", "pets.vwl",
                           "--save-words", "list.vcw"});
  ASSERT_EQ(made.ExitCode, 0) << made.Err.toStdString();
  // Each save command swaps the other format's extension for its own.
  ASSERT_TRUE(QFile::exists(Path("pets.vcw")));
  ASSERT_TRUE(QFile::exists(Path("list.vwl")));

  // The reopened crossword must print exactly what the run that made it printed.
  const CliRun reopened = Run({"pets.vcw"});
  ASSERT_EQ(reopened.ExitCode, 0) << reopened.Err.toStdString();
  EXPECT_EQ(reopened.Out, made.Out);

  const CliRun answers = Run({"pets.vcw", "--answers"});
  ASSERT_EQ(answers.ExitCode, 0);
  QFile answerFile(Path("answers.txt"));
  ASSERT_TRUE(answerFile.open(QIODevice::WriteOnly));
  // The printed answers are written in lowercase, and --verify must still accept them.
  answerFile.write(answers.Out.toLower().toUtf8());
  answerFile.close();
  EXPECT_EQ(Run({"pets.vcw", "--verify", "answers.txt"}).ExitCode, 0);

  ASSERT_TRUE(answerFile.open(QIODevice::WriteOnly));
  // CATDOG is not the answer, so verification fails with exit 1 and the clipboard-worded message.
  answerFile.write("CATDOG");
  answerFile.close();
  const CliRun wrong = Run({"pets.vcw", "--verify", "answers.txt"});
  EXPECT_EQ(wrong.ExitCode, 1);
  EXPECT_TRUE(wrong.Err.contains("The answers on the clipboard are NOT correct."));

  // A saved crossword cannot be resized: --size with it is a usage error, exit 2.
  const CliRun resized = Run({"pets.vcw", "--size", "9x9"});
  EXPECT_EQ(resized.ExitCode, 2);
}

TEST_F(CliTest, WritesEveryExportWithItsKeyCompanion) {
  const CliRun run =
      Run({Data("pets.vwl"), "--seed",        "3",         "--seconds", "2",         "--html",
           "grid.html",      "--html-key",    "key.html",  "--web",     "play.html", "--applet",
           "applet.html",    "--rtf",         "clues.rtf", "--eps",     "grid.eps",  "--wmf",
           "grid.wmf",       "--across-lite", "puzzle.txt"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  // --applet also writes VantrelCrossword.class beside its page, and --rtf, --eps and --wmf each
  // add a " (key)" file. The key web page comes only from its own option, --html-key.
  for (const char* name : {"grid.html", "key.html", "play.html", "applet.html",
                           "VantrelCrossword.class", "clues.rtf", "clues (key).rtf", "grid.eps",
                           "grid (key).eps", "grid.wmf", "grid (key).wmf", "puzzle.txt"}) {
    EXPECT_GT(QFileInfo(Path(name)).size(), 0) << name;
  }
}

TEST_F(CliTest, AQuestionAnsweredByItsDefaultIsNoFailure) {
  // A grid 45 squares wide holding two twenty-letter across words.
  ASSERT_TRUE(Write("wide.vcw",
                    "Title:  Wide\r\nWidth:  45\r\nHeight:  5\r\nCodePage:  0\r\n* Across words\r\n"
                    "ABCDEFGHIJKLMNOPQRST:  1, 1:  The first twenty\r\n"
                    "BCDEFGHIJKLMNOPQRSTU:  21, 3:  The next twenty\r\n* Down words\r\n"));

  const CliRun run = Run({"wide.vcw", "--across-lite", "wide.txt"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  // The size warning goes to standard error, yet the export is still written and the run succeeds.
  EXPECT_TRUE(run.Err.contains("Your puzzle may be too large for Across Lite to read."))
      << run.Err.toStdString();
  EXPECT_GT(QFileInfo(Path("wide.txt")).size(), 0);
}

TEST_F(CliTest, AFullDiskKeepsEveryEarlierFileAndFails) {
  // This saved crossword is the input of every case below.
  ASSERT_EQ(Run({Data("pets.vwl"), "--seed", "3", "--seconds", "2", "--save", "pets.vcw"}).ExitCode,
            0);
  const QByteArray earlier = "earlier\r\n";
  const struct {
    QStringList Options;
    QStringList Files;
    const char* Message;
  } cases[] = {
      {{"--save", "again.vcw"}, {"again.vcw"}, "There was a problem saving the crossword."},
      {{"--save-words", "words.vwl"}, {"words.vwl"}, "There was a problem saving the word list."},
      {{"--html", "grid.html"}, {"grid.html"}, "There was a problem saving the web page."},
      {{"--html-key", "key.html"}, {"key.html"}, "There was a problem saving the web page."},
      {{"--web", "play.html"}, {"play.html"}, "There was a problem saving the interactive"},
      {{"--rtf", "clues.rtf"}, {"clues.rtf", "clues (key).rtf"}, "There was a problem saving"},
      {{"--eps", "grid.eps"}, {"grid.eps", "grid (key).eps"}, "There was an error saving"},
      {{"--wmf", "grid.wmf"}, {"grid.wmf", "grid (key).wmf"}, "There was a problem saving"},
      {{"--across-lite", "puzzle.txt"}, {"puzzle.txt"}, "There was a problem saving"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Options.join(' ').toStdString());
    // Each file a case writes is first filled with the earlier contents, so a replaced or
    // truncated file shows.
    for (const QString& name : test.Files) ASSERT_TRUE(Write(name, earlier));
    // Taken after those writes, so any file left over from a failed save shows up as a difference.
    const QStringList before = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);

    // The extra argument is one more than the earlier contents' length: 10 for the 9 bytes of
    // "earlier\r\n".
    const CliRun run = Run(QStringList{"pets.vcw"} + test.Options, earlier.size() + 1);

    EXPECT_EQ(run.ExitCode, 1);
    // One message per file the option writes, so two for the options that add a key file.
    EXPECT_EQ(run.Err.count(QString::fromUtf8(test.Message)), test.Files.size())
        << run.Err.toStdString();
    for (const QString& name : test.Files) {
      QFile file(Path(name));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_EQ(file.readAll(), earlier) << name.toStdString();
    }
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), before);
  }
}

TEST_F(CliTest, AFullFileSystemKeepsTheEarlierCrossword) {
  vantrel::testing::SmallFileSystem disk(64);
  // SmallFileSystem mounts a small tmpfs, which needs root; without it the test is skipped.
  if (!disk.Mounted()) GTEST_SKIP() << "mounting a small tmpfs needs root";
  const QString target = disk.Path("pets.vcw");
  ASSERT_EQ(Run({Data("pets.vwl"), "--seed", "3", "--seconds", "2", "--save", target}).ExitCode, 0);
  QFile saved(target);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray before = saved.readAll();
  // Fill uses up the remaining space, so the next save cannot complete.
  disk.Fill();

  // The crossword is read from the same path it is saved over, and a word list is asked for on the
  // same full disk.
  const CliRun run = Run({target, "--save", target, "--save-words", disk.Path("pets.vwl")});

  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_TRUE(run.Err.contains("There was a problem saving the crossword."))
      << run.Err.toStdString();
  QFile after(target);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), before);
  // Only the filler and the original crossword remain: no word list and no leftover temporary
  // file.
  EXPECT_EQ(disk.Files(), (QStringList{"filler", "pets.vcw"}));
}

TEST_F(CliTest, AWordLongerThanTheLargestGridIsRefused) {
  ASSERT_TRUE(Write("long.vwl",
                    "LONGWORD: A short one\r\n" + QByteArray(20000, 'O') + ": Far too long\r\n"));
  const CliRun run = Run({Path("long.vwl"), "--seconds", "2"});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_TRUE(
      run.Err.contains("This crossword is too big.  The maximum size of crossword that "
                       "VantrelCrossword allows is 120 by 120."))
      << run.Err.toStdString();
  EXPECT_TRUE(run.Out.isEmpty());
}

TEST_F(CliTest, RefusesExportsThatCannotShowLetterPairs) {
  QDir().mkpath(Path("settings"));
  // A REGEDIT4 file under the test folder's settings turns on the Combine characters option with
  // IJ.
  ASSERT_TRUE(Write("settings/user.reg",
                    "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Morvane\\VantrelCrossword]\r\n"
                    "\"Combine characters\"=\"IJ\"\r\n"));

  const CliRun run = Run({Data("dutch.vwl"), "--seed", "2", "--seconds", "2", "--web", "play.html",
                          "--applet", "applet.html", "--eps", "grid.eps", "--rtf", "clues.rtf"});
  EXPECT_EQ(run.ExitCode, 1);
  // --web, --applet and --eps are each refused with this message. --rtf still writes its file, and
  // the printed puzzle still shows IJ.
  EXPECT_EQ(run.Err.count("This option is unavailable because you have one or more special "
                          "language options enabled."),
            3);
  EXPECT_FALSE(QFile::exists(Path("play.html")));
  EXPECT_FALSE(QFile::exists(Path("applet.html")));
  EXPECT_FALSE(QFile::exists(Path("VantrelCrossword.class")));
  EXPECT_FALSE(QFile::exists(Path("grid.eps")));
  EXPECT_TRUE(QFile::exists(Path("clues.rtf")));
  EXPECT_TRUE(run.Out.contains("IJ"));
}

// The text of a PDF file as pdftotext reads it.
QString PdfText(const QString& path) {
  QProcess process;
  // "-" as output makes pdftotext print the text on its standard output. The wait allows up to 30
  // seconds.
  process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(CliTest, SavesThePrintedPuzzleAndItsKeyAsPdfFiles) {
  const struct {
    QStringList Parts;
    bool KeyWritten;
    const char* InPuzzle;
  } cases[] = {
      {{}, true, "Across"},
      {{"--print-parts", "word-bank"}, false, "Word bank"},
  };
  for (const auto& test : cases) {
    // The previous case's files are removed, so the key check sees only this run's output.
    QFile::remove(Path("out.pdf"));
    QFile::remove(Path("out (key).pdf"));
    const CliRun run = Run(QStringList{Data("pets.vwl"), "--seed", "5", "--seconds", "1", "--title",
                                       "Pets", "--pdf", "out.pdf"} +
                           test.Parts);
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    const QString puzzle = PdfText(Path("out.pdf"));
    EXPECT_TRUE(puzzle.startsWith("Pets")) << puzzle.toStdString();
    EXPECT_TRUE(puzzle.contains(QString::fromLatin1(test.InPuzzle)));
    // The default parts write a key PDF beside the puzzle, but with only the word bank no key file
    // appears.
    EXPECT_EQ(QFile::exists(Path("out (key).pdf")), test.KeyWritten);
  }
  // "grid,answers" for --print-parts is a usage error, exit 2.
  EXPECT_EQ(Run({Data("pets.vwl"), "--pdf", "out.pdf", "--print-parts", "grid,answers"}).ExitCode,
            2);
}

TEST_F(CliTest, PrintingWithoutAPrinterSaysHowToSetOneUp) {
  // CUPS_SERVER names a socket that does not exist in the test folder, so the run finds no
  // printer.
  qputenv("CUPS_SERVER", Path("no-scheduler.sock").toLocal8Bit());
  const CliRun run = Run({Data("pets.vwl"), "--seconds", "1", "--print"});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_TRUE(run.Err.contains("VantrelCrossword could not find a printer to use."))
      << run.Err.toStdString();
}

}  // namespace
