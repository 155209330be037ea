/*
 * Checks GenerateCrossword, which runs GenerateAttempt repeatedly and keeps the best layout.
 * FixedSettings gives a one-hour limit and counts option reads. RecordingObserver logs what the
 * page would show, snapshots the shared puzzle's grid each time events are processed, and sets the
 * run's flags to act as the user cancelling or closing the window. The tests cover choosing the
 * best layout and breaking ties, stopping early, progress captions, the attempt cap, failed and
 * abandoned runs, flag reset, right-to-left output and timeout normalisation.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SampleWordLists.h"
#include "TestPuzzles.h"
#include "engine/GenerationDriver.h"

namespace vantrel {
namespace {

class FixedSettings : public GenerationSettingsSource {
 public:
  // An hour is long enough that the time limit never ends a run here. Runs end on cancel, on a
  // layout using every word, or at the attempt cap.
  int TimeoutSeconds() override { return 3600; }
  AttemptOptions ReadAttemptOptions() override {
    // The count lets a test check that the options are read once per attempt.
    ++optionReads;
    return AttemptOptions{};
  }
  int optionReads = 0;
};

// Records what the generation page would show and plays the user: cancels or closes the window
// while events are processed after a given attempt.
class RecordingObserver : public GenerationObserver {
 public:
  explicit RecordingObserver(const Crossword& puzzle) : puzzle_(puzzle) {}

  void RunStarted() override { events.push_back("started"); }
  void AttemptsTried(int attempts) override { events.push_back(PuzzlesTriedCaption(attempts)); }
  void FirstAttemptDone() override { events.push_back("cancel shown"); }
  void ProcessEvents() override {
    // The observer holds a reference to the puzzle being generated, so this copy is the grid the
    // driver has just laid out.
    layouts.push_back(puzzle_.Grid);
    // Both thresholds count ProcessEvents calls. Since the count is at least 1 by this point, a
    // threshold of 0 never fires.
    if (static_cast<int>(layouts.size()) == cancelAfter) flags->StopGenerating = true;
    // Setting both flags is what the driver treats as the window closing, and it gives the
    // Abandoned outcome.
    if (static_cast<int>(layouts.size()) == closeAfter) *flags = GenerationFlags{true, true};
  }
  void RunEnded() override { events.push_back("ended"); }
  void WriteLog(const QString& message, bool heading) override {
    events.push_back((heading ? "H " : "") + message);
  }

  GenerationFlags* flags = nullptr;
  int cancelAfter = 0;
  int closeAfter = 0;
  std::vector<Layout> layouts;  // each attempt's layout, before the user acts on it
  QStringList events;

 private:
  const Crossword& puzzle_;
};

class GenerateCrosswordTest : public testing::Test {
 protected:
  GenerationOutcome Generate(Crossword& puzzle, int primaryWord, RecordingObserver& observer) {
    // Pointing the observer at the fixture's flags lets it cancel the very run it watches. A test
    // that builds its own context must set this pointer itself.
    observer.flags = &flags;
    GenerationContext context{pairs, PuzzleLanguage{}, settings, observer, flags, random};
    return GenerateCrossword(puzzle, primaryWord, context);
  }

  LetterPairs pairs;
  FixedSettings settings;
  GenerationFlags flags;
  // A fixed seed makes every run repeat exactly, and the cancel test relies on a later attempt
  // beating the first.
  RandomGenerator random{5};
};

// std::max_element returns the first of several equal maxima, so this finds the earliest layout
// with the most words, the same tie rule the driver is expected to follow.
int MostWordsFirst(const std::vector<Layout>& layouts) {
  const auto best = std::max_element(layouts.begin(), layouts.end(), [](auto& l, auto& r) {
    return l.WordsUsed() < r.WordsUsed();
  });
  return static_cast<int>(best - layouts.begin());
}

TEST_F(GenerateCrosswordTest, CancelFinishesTheBestLayoutSoFar) {
  Crossword puzzle = MakePuzzle(MakeSampleWords(30, 3, 8, 21), 9, 9);
  RecordingObserver observer(puzzle);
  observer.cancelAfter = 3;
  ASSERT_EQ(Generate(puzzle, 0, observer), GenerationOutcome::Finished);

  ASSERT_EQ(observer.layouts.size(), 3u);
  const int best = MostWordsFirst(observer.layouts);
  ASSERT_NE(best, 0) << "the seed should make a later attempt better than the first";
  // The finished grid is the best attempt's layout, not the last one tried.
  EXPECT_TRUE(puzzle.Grid == observer.layouts[best]);
  EXPECT_GT(puzzle.NumberCount(), 0);
  EXPECT_EQ(puzzle.PuzzleSignature, MakePuzzleSignature(puzzle));
  // No "puzzles tried" line appears, because fewer than ten attempts ran.
  EXPECT_EQ(observer.events, (QStringList{"H Created a crossword puzzle", "started", "cancel shown",
                                          "...successfully", "ended"}));
}

TEST_F(GenerateCrosswordTest, TiesKeepTheEarlierLayout) {
  // XYZ shares no letter with the other words, so no attempt uses every word, and the run goes on
  // until the cancel at attempt 12.
  Crossword puzzle = MakePuzzle({"CAT", "ACT", "XYZ"}, 9, 9);
  RecordingObserver observer(puzzle);
  observer.cancelAfter = 12;
  ASSERT_EQ(Generate(puzzle, 1, observer), GenerationOutcome::Finished);

  ASSERT_EQ(observer.layouts.size(), 12u);
  EXPECT_TRUE(std::any_of(observer.layouts.begin(), observer.layouts.end(),
                          [&](const Layout& l) { return !(l == observer.layouts[0]); }));
  // Later layouts that differ from the first but use no more words do not replace it.
  EXPECT_TRUE(puzzle.Grid == observer.layouts[0]);
}

TEST_F(GenerateCrosswordTest, StopsAtTheFirstLayoutUsingEveryWord) {
  Crossword puzzle = MakePuzzle({"CAT", "ACT"}, 9, 9);
  RecordingObserver observer(puzzle);
  ASSERT_EQ(Generate(puzzle, 0, observer), GenerationOutcome::Finished);
  EXPECT_EQ(observer.layouts.size(), 1u);
  EXPECT_EQ(puzzle.Grid.WordsUsed(), 2);
}

TEST_F(GenerateCrosswordTest, ShowsTheCountAfterEveryTenthAttempt) {
  Crossword puzzle = MakePuzzle({"CAT", "ACT", "XYZ"}, 9, 9);
  RecordingObserver observer(puzzle);
  observer.cancelAfter = 35;
  Generate(puzzle, 1, observer);
  // The count shows after attempts 10, 20 and 30 of the 35. The cancel button is shown only once,
  // after the first attempt.
  EXPECT_EQ(observer.events, (QStringList{"H Created a crossword puzzle", "started", "cancel shown",
                                          "10 puzzles tried...", "20 puzzles tried...",
                                          "30 puzzles tried...", "...successfully", "ended"}));
  EXPECT_EQ(settings.optionReads, 35);
}

TEST_F(GenerateCrosswordTest, GivesUpAfterTenThousandAttempts) {
  // In a 5 x 5 grid XYZ still never fits, and with no cancel the run goes on until the attempt
  // cap.
  Crossword puzzle = MakePuzzle({"CAT", "ACT", "XYZ"}, 5, 5);
  RecordingObserver observer(puzzle);
  ASSERT_EQ(Generate(puzzle, 2, observer), GenerationOutcome::Finished);
  EXPECT_EQ(observer.layouts.size(), static_cast<std::size_t>(kMaxGenerationAttempts));
}

TEST_F(GenerateCrosswordTest, ReportsAPrimaryWordThatCrossesNothing) {
  Crossword puzzle = MakePuzzle({"CAT", "DOG", "GOD"}, 9, 9);
  puzzle.PuzzleSignature = "1CAT2DOG3GOD;9;9";
  // A stale signature and number are set up front so the test can show that a failed run clears
  // them.
  puzzle.Numbers.push_back(NumberedCell{1, 0, 1, 1});
  RecordingObserver observer(puzzle);
  observer.cancelAfter = 4;
  // CAT shares no letter with DOG or GOD, so primary word 1 crosses nothing. The run reports
  // NoWordPlaced and logs no "...successfully".
  ASSERT_EQ(Generate(puzzle, 1, observer), GenerationOutcome::NoWordPlaced);
  EXPECT_EQ(puzzle.Grid.WordsUsed(), 0);
  EXPECT_EQ(puzzle.NumberCount(), 0);
  EXPECT_EQ(puzzle.PuzzleSignature, "");
  EXPECT_EQ(observer.events,
            (QStringList{"H Created a crossword puzzle", "started", "cancel shown", "ended"}));
}

TEST_F(GenerateCrosswordTest, WithoutPrimaryWordTriesOthersUntilOneCrosses) {
  // Primary 0 means no primary word is fixed. XYZ, first in the list, crosses nothing, yet the run
  // still reaches a two-word layout.
  Crossword puzzle = MakePuzzle({"XYZ", "CAT", "ACT"}, 9, 9);
  RecordingObserver observer(puzzle);
  observer.cancelAfter = 20;
  ASSERT_EQ(Generate(puzzle, 0, observer), GenerationOutcome::Finished);
  EXPECT_EQ(puzzle.Grid.WordsUsed(), 2);
}

TEST_F(GenerateCrosswordTest, PrimaryWordBeyondTheListIsNotUsed) {
  Crossword puzzle = MakePuzzle({"CAT", "ACT"}, 9, 9);
  RecordingObserver observer(puzzle);
  // Index 7 is past the two words, so the run goes ahead as if no primary word had been given.
  ASSERT_EQ(Generate(puzzle, 7, observer), GenerationOutcome::Finished);
  EXPECT_EQ(puzzle.Grid.WordsUsed(), 2);
}

TEST_F(GenerateCrosswordTest, ClosingTheWindowAbandonsTheRun) {
  Crossword puzzle = MakePuzzle({"CAT", "ACT", "XYZ"}, 9, 9);
  RecordingObserver observer(puzzle);
  observer.closeAfter = 2;
  // Closing the window ends the run without finishing the puzzle: no numbers are made and no
  // "ended" event is logged.
  ASSERT_EQ(Generate(puzzle, 1, observer), GenerationOutcome::Abandoned);
  EXPECT_EQ(observer.layouts.size(), 2u);
  EXPECT_EQ(puzzle.NumberCount(), 0);
  EXPECT_EQ(observer.events,
            (QStringList{"H Created a crossword puzzle", "started", "cancel shown"}));
}

TEST_F(GenerateCrosswordTest, RefusesAGridTooSmallForAWord) {
  // ELEPHANT has 8 letters, more than the 7 rows, although it would fit the 12 columns. The driver
  // refuses before logging anything and leaves the grid untouched.
  Crossword puzzle = MakePuzzle({"ELEPHANT", "ANT"}, 12, 7);
  const Crossword before = puzzle;
  RecordingObserver observer(puzzle);
  ASSERT_EQ(Generate(puzzle, 0, observer), GenerationOutcome::GridTooSmall);
  EXPECT_TRUE(puzzle.Grid == before.Grid);
  EXPECT_TRUE(observer.events.isEmpty());
}

TEST_F(GenerateCrosswordTest, ResetsTheFlagsOfAnEarlierRun) {
  Crossword puzzle = MakePuzzle({"CAT", "ACT"}, 9, 9);
  // Flags left set by an earlier run must be cleared when a new run starts, or this run would stop
  // at once.
  flags = GenerationFlags{true, true};
  RecordingObserver observer(puzzle);
  EXPECT_EQ(Generate(puzzle, 0, observer), GenerationOutcome::Finished);
}

TEST_F(GenerateCrosswordTest, FinishesRightToLeftPuzzlesMirrored) {
  Crossword puzzle = MakePuzzle({"CAT", "ACT"}, 9, 9);
  RecordingObserver observer(puzzle);
  observer.flags = &flags;
  // The language carries code page 177 and right-to-left. The finished grid is the first attempt
  // mirrored, and the code page is stored on the puzzle.
  GenerationContext context{pairs, PuzzleLanguage{177, true}, settings, observer, flags, random};
  ASSERT_EQ(GenerateCrossword(puzzle, 1, context), GenerationOutcome::Finished);
  Layout mirrored = observer.layouts[0];
  mirrored.MirrorLeftToRight();
  EXPECT_TRUE(puzzle.Grid == mirrored);
  EXPECT_EQ(puzzle.PuzzleCodePage, 177);
}

struct TimeoutCase {
  int Stored;
  int Used;
};

class TimeoutTest : public testing::TestWithParam<TimeoutCase> {};

TEST_P(TimeoutTest, IsNormalised) {
  EXPECT_EQ(NormalizedTimeoutSeconds(GetParam().Stored), GetParam().Used);
}

// Stored values below 2 become 15 and values above 3600 become 3600. Values from 2 to 3600 are
// used as stored.
INSTANTIATE_TEST_SUITE_P(Stored, TimeoutTest,
                         testing::Values(TimeoutCase{0, 15}, TimeoutCase{1, 15},
                                         TimeoutCase{-20, 15}, TimeoutCase{2, 2},
                                         TimeoutCase{30, 30}, TimeoutCase{3600, 3600},
                                         TimeoutCase{5000, 3600}));

TEST(GenerationCaptionTest, ReadsAsThePageShowsIt) {
  EXPECT_EQ(TryingPuzzlesCaption(), "Trying different puzzles...");
  EXPECT_EQ(PuzzlesTriedCaption(40), "40 puzzles tried...");
}

}  // namespace
}  // namespace vantrel
