#include <gtest/gtest.h>

#include <QPageSize>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include "PdfReader.h"
#include "PuzzleBuilder.h"
#include "platform/print/PdfPrintSurface.h"
#include "publish/formats/PublishOptions.h"
#include "publish/print/PrintPuzzle.h"

namespace vantrel::testing {
namespace {

// A clue of a megabyte, numbered words a space apart, runs over many columns and pages: each
// word is printed once, in order, and nothing else of the clue is lost.
TEST(LongCluePdf, AClueOfAMegabytePrintsEveryWordOnceInOrder) {
  QStringList words;
  for (int i = 1; words.size() * 9 < (1 << 20); ++i) {
    words << QStringLiteral("w%1").arg(i, 7, 10, QChar(u'0'));
  }
  const Crossword puzzle =
      MakeFinishedPuzzle(5, 5,
                         {{QStringLiteral("CATS"), words.join(u' '), 1, 1, Across},
                          {QStringLiteral("COW"), QStringLiteral("Farm animal"), 1, 1, Down}});
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("long.pdf"));
  PdfPrintSurface surface(path, QPageSize(QPageSize::Letter));

  ASSERT_EQ(PrintPuzzle(&surface, {false, false, false, true},
                        {1, QStringLiteral("VantrelCrossword"), 0, 1252}, puzzle, PublishOptions{}),
            PrintResult::Printed);

  static const QRegularExpression clueWord(QStringLiteral("^w\\d{7}$"));
  const QStringList printed =
      ReadPdfTextAsDrawn(path).split(QRegularExpression(QStringLiteral("\\s+"))).filter(clueWord);
  ASSERT_EQ(printed.size(), words.size());
  for (qsizetype i = 0; i < words.size(); ++i) {
    ASSERT_EQ(printed[i], words[i]) << "word " << i;
  }
  EXPECT_GT(PdfInfo(path, QStringLiteral("Pages")).toInt(), 50);
}

}  // namespace
}  // namespace vantrel::testing
