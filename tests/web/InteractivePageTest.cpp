/*
 * Checks BuildInteractivePage: each token filled as text or as a script list of words, clues,
 * lengths, answer hashes and positions; clues escaped so each stays one script string; letters a
 * code page lacks written as references outside the script and as escapes inside it; and the shape
 * of the built-in template. Build sets only OnlyCheckOnce on default Settings and runs at code
 * page 1252, converting through Latin-1 both ways so every byte is kept. Hashes formats HashAnswer
 * values the way the HashList token must show them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "WebPuzzles.h"
#include "publish/formats/AnswerHash.h"
#include "publish/formats/InteractivePage.h"
#include "publish/formats/Template.h"
#include "shell/Settings.h"

namespace vantrel {
namespace {

using testing::DownOnlyPuzzle;
using testing::FruitPuzzle;
using testing::LaidOutPuzzle;
using testing::TravelPuzzle;

// Every token of the page, each in a place of its own.
const QString kAllTokens = QStringLiteral(
    "(CrosswordName)|(AuthorInfo)|(TrimWidth)x(TrimHeight)|(WordCount)|(LastHorizontalWord)|"
    "(OnlyCheckOnce)\r\n"
    "[(WordList)]\r\n"
    "[(ClueList)]\r\n"
    "[(WordLengthList)]\r\n"
    "[(HashList)]\r\n"
    "[(XList)]\r\n"
    "[(YList)]");

// Latin-1 keeps each byte as one character, so expectations can be written as QStrings; only
// OnlyCheckOnce differs from default Settings.
QString Build(const Crossword& puzzle, const QString& templateText, bool includeAnswers = true,
              bool onlyCheckOnce = false) {
  Settings settings;
  settings.OnlyCheckOnce = onlyCheckOnce;
  return QString::fromLatin1(
      BuildInteractivePage(puzzle, settings, templateText.toLatin1(), includeAnswers, 1252));
}

// Joined with ", " to match the separator of every list token.
QString Hashes(const QStringList& answers) {
  QStringList hashes;
  for (const QString& answer : answers) hashes << QString::number(HashAnswer(answer));
  return hashes.join(QStringLiteral(", "));
}

// Across words first, then down words, each in clue-number order; positions within the used
// area; the clue list one clue per line.
TEST(InteractivePageTest, FillsEveryTokenWithTheWordsAcrossThenDown) {
  // Trace for the fruit puzzle: two across words, so the last across index is 1; the lengths 4, 5,
  // 5, 3 follow the word order; and the author appears without the "by " the applet page adds.
  // Clues go one per line, separated by ", " and CRLF, while the other lists stay on one line. In
  // the clues a quote and a backslash each gain a backslash, and "</script" and "<!--" gain one
  // after the "<".
  const QString expected = QStringLiteral("Fruit salad|Ann Author|6x5|4|1|false\r\n") +
                           QStringLiteral("[\"PLUM\", \"MELON\", \"LEMON\", \"OAK\"]\r\n") +
                           QStringLiteral(
                               "[\"A \\\"purple\\\" fruit \\\\ <b>stone</b> inside\", \r\n"
                               "\"Summer fruit<\\/script>\", \r\n"
                               "\"Sour & yellow\", \r\n"
                               "\"Tree with acorns<\\!--\"]\r\n") +
                           QStringLiteral("[4, 5, 5, 3]\r\n") + u'[' +
                           Hashes({QStringLiteral("PLUM"), QStringLiteral("MELON"),
                                   QStringLiteral("LEMON"), QStringLiteral("OAK")}) +
                           QStringLiteral("]\r\n") + QStringLiteral("[0, 1, 1, 4]\r\n") +
                           QStringLiteral("[0, 2, 0, 2]\r\n");
  EXPECT_EQ(Build(FruitPuzzle(), kAllTokens), expected);
}

// Without answers the word list is an empty pair of brackets; the check setting is written as the
// word true or false.
TEST(InteractivePageTest, SolvingAndCheckingOptionsReachThePage) {
  const QString templateText = QStringLiteral("(OnlyCheckOnce) [(WordList)]");
  struct Case {
    bool IncludeAnswers;
    bool OnlyCheckOnce;
    QString Expected;
  };
  const Case cases[] = {
      {true, false, QStringLiteral("false [\"PLUM\", \"MELON\", \"LEMON\", \"OAK\"]\r\n")},
      {false, false, QStringLiteral("false []\r\n")},
      {true, true, QStringLiteral("true [\"PLUM\", \"MELON\", \"LEMON\", \"OAK\"]\r\n")},
      {false, true, QStringLiteral("true []\r\n")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Build(FruitPuzzle(), templateText, c.IncludeAnswers, c.OnlyCheckOnce), c.Expected)
        << c.IncludeAnswers << c.OnlyCheckOnce;
  }
}

// A clue must reach the page's script as one string holding exactly what was typed, and must
// not end the script element around it; markup stays markup for the page to show.
TEST(InteractivePageTest, WritesEachClueAsAScriptStringHoldingItUnchanged) {
  struct Case {
    QString Clue;
    QString Written;
  };
  // Only "</script" in any letter case and "<!--" are broken up: "<!DOCTYPE", a bare "</scrip" and
  // other angle brackets pass unchanged, and line breaks become \n and \r escapes.
  const Case cases[] = {
      {QStringLiteral("Plain words"), QStringLiteral("\"Plain words\"")},
      {QStringLiteral("Say \"cheese\""), QStringLiteral("\"Say \\\"cheese\\\"\"")},
      {QStringLiteral("C:\\Temp\\"), QStringLiteral("\"C:\\\\Temp\\\\\"")},
      {QStringLiteral("<b>Bold</b> & <i>it's</i>"),
       QStringLiteral("\"<b>Bold</b> & <i>it's</i>\"")},
      {QStringLiteral("a < b / c > d"), QStringLiteral("\"a < b / c > d\"")},
      {QStringLiteral("Ends</SCRIPT><script>x()</script>"),
       QStringLiteral("\"Ends<\\/SCRIPT><script>x()<\\/script>\"")},
      {QStringLiteral("Hidden <!-- <script>"), QStringLiteral("\"Hidden <\\!-- <script>\"")},
      {QStringLiteral("<!DOCTYPE </scrip"), QStringLiteral("\"<!DOCTYPE </scrip\"")},
      {QStringLiteral("Two\nlines\r\nhere"), QStringLiteral("\"Two\\nlines\\r\\nhere\"")},
  };
  for (const Case& c : cases) {
    // COW, a down word with an empty clue, follows CAT's clue as "" on a line of its own.
    const Crossword puzzle = LaidOutPuzzle(QStringLiteral("Clues"), 4, 4,
                                           {{QStringLiteral("CAT"), c.Clue, 1, 1, Across},
                                            {QStringLiteral("COW"), QString(), 1, 1, Down}});
    EXPECT_EQ(Build(puzzle, QStringLiteral("(ClueList)")),
              c.Written + QStringLiteral(", \r\n\"\"\r\n"))
        << qPrintable(c.Clue);
  }
}

TEST(InteractivePageTest, PuzzleWithoutAcrossWordsHasNoLastAcrossWord) {
  // Trace: with no across word the last across index is -1, the word count is 1, and the single
  // word sits at 0 in both position lists.
  EXPECT_EQ(
      Build(DownOnlyPuzzle(), QStringLiteral("(LastHorizontalWord) (WordCount) (XList);(YList)")),
      QStringLiteral("-1 1 0;0\r\n"));
}

TEST(InteractivePageTest, EmptyAuthorLeavesTheAuthorLineEmpty) {
  Crossword puzzle = FruitPuzzle();
  puzzle.AuthorName.clear();
  EXPECT_EQ(Build(puzzle, QStringLiteral("<h3>(AuthorInfo)</h3>")),
            QStringLiteral("<h3></h3>\r\n"));
}

// Titles and names go in as typed; a value never has tokens of its own replaced.
TEST(InteractivePageTest, InsertsTitleAndAuthorAsTyped) {
  Crossword puzzle = FruitPuzzle();
  // Markup and the ampersand in the title are not escaped either; the page shows them as markup.
  puzzle.CrosswordTitle = QStringLiteral("<i>Fruit</i> & (WordList)");
  puzzle.AuthorName = QStringLiteral("(HashList)");
  EXPECT_EQ(Build(puzzle, QStringLiteral("(CrosswordName)|(AuthorInfo)|(TrimWidth)")),
            QStringLiteral("<i>Fruit</i> & (WordList)|(HashList)|6\r\n"));
}

TEST(InteractivePageTest, WritesInTheCodePageGiven) {
  Crossword travel = TravelPuzzle();
  // At 1252 É and à are single bytes, inside the script lists and outside them alike.
  EXPECT_EQ(BuildInteractivePage(travel, Settings(), "(CrosswordName) [(WordList)]", true, 1252),
            QByteArray("Voyage \xe0 Paris [\"CAF\xc9\", \"LA PAZ\", \"\xc9"
                       "COLE\", \"PH.D\"]\r\n"));
  travel.CrosswordTitle = QStringLiteral("\u0391\u03b8\u03ae\u03bd\u03b1");
  // At 1253 the Greek title takes one byte per letter.
  EXPECT_EQ(BuildInteractivePage(travel, Settings(), "(CrosswordName)", true, 1253),
            QByteArray("\xc1\xe8\xde\xed\xe1\r\n"));
}

// Outside the script a character reference stands for a letter the code page lacks; inside it,
// where references mean nothing, a script escape does.
TEST(InteractivePageTest, WritesLettersTheCodePageCannotHoldSoThePageShowsThem) {
  Crossword travel = TravelPuzzle();
  travel.CrosswordTitle = QStringLiteral("\u0391\u03b8\u03ae\u03bd\u03b1");
  EXPECT_EQ(BuildInteractivePage(travel, Settings(), "(CrosswordName) [(WordList)]", true, 1251),
            QByteArray("&#913;&#952;&#942;&#957;&#945; [\"CAF\\u00c9\", \"LA PAZ\", "
                       "\"\\u00c9COLE\", \"PH.D\"]\r\n"));
}

// The built-in page is stored like every template: single-byte text with CRLF line ends.
TEST(InteractivePageTest, BuiltInTemplateIsCrLfTextWithEveryToken) {
  const std::optional<QByteArray> bytes =
      LoadTemplate(QStringLiteral("HtmlTemplateDhtml"), QString());
  ASSERT_TRUE(bytes.has_value());
  // Every LF must follow a CR, and every byte must stay below 0x80.
  for (qsizetype i = 0; i < bytes->size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(bytes->at(i));
    if (byte == '\n') {
      EXPECT_TRUE(i > 0 && bytes->at(i - 1) == '\r') << "bare line feed at " << i;
    }
    EXPECT_LT(byte, 0x80) << "byte " << i;
  }
  // Only where the page expects them: a token inside the page's script code would be replaced too.
  const std::pair<const char*, qsizetype> tokens[] = {
      {"(CrosswordName)", 2},  {"(AuthorInfo)", 1}, {"(TrimWidth)", 1},
      {"(TrimHeight)", 1},     {"(WordCount)", 1},  {"(LastHorizontalWord)", 1},
      {"(OnlyCheckOnce)", 1},  {"(WordList)", 1},   {"(ClueList)", 1},
      {"(WordLengthList)", 1}, {"(XList)", 1},      {"(YList)", 1},
      {"(HashList)", 1}};
  // Each token must occur the listed number of times in the raw bytes: the title twice, every
  // other token once.
  for (const auto& [token, count] : tokens) EXPECT_EQ(bytes->count(token), count) << token;
}

}  // namespace
}  // namespace vantrel
