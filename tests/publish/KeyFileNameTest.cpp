/*
 * Checks MakeKeyFilePaths with "rtf" as the default extension. Each chosen path gives a puzzle
 * path with any " (key)" marks removed and a key path with " (key)" before the extension, as each
 * row of the table shows.
 */
#include <gtest/gtest.h>

#include "publish/formats/KeyFileName.h"

namespace vantrel {
namespace {

TEST(KeyFilePaths, NameTheKeyBesideThePuzzle) {
  struct Case {
    QString Chosen;
    QString Puzzle;
    QString Key;
  };
  const Case cases[] = {
      {"/d/clues.rtf", "/d/clues.rtf", "/d/clues (key).rtf"},
      {"/d/clues (key).rtf", "/d/clues.rtf", "/d/clues (key).rtf"},
      {"/d/clues.doc", "/d/clues.doc", "/d/clues (key).rtf"},
      {"/d/clues", "/d/clues", "/d/clues (key)"},
      {"/d/my.folder/clues", "/d/my.folder/clues", "/d/my (key).rtf"},
      {"/d/a (key) b (key).rtf", "/d/a b.rtf", "/d/a b (key).rtf"},
      {"/d/clues.tar.rtf", "/d/clues.tar.rtf", "/d/clues.tar (key).rtf"},
  };
  for (const Case& c : cases) {
    const KeyFilePaths paths = MakeKeyFilePaths(c.Chosen, QStringLiteral("rtf"));
    EXPECT_EQ(paths.Puzzle, c.Puzzle) << c.Chosen.toStdString();
    EXPECT_EQ(paths.Key, c.Key) << c.Chosen.toStdString();
  }
}

}  // namespace
}  // namespace vantrel
