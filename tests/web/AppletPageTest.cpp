/*
 * Checks BuildAppletPage and its helpers: tokens filled in the template, the applet size from the
 * trimmed grid, answers enciphered along AppletAnswerKey, a hexadecimal checksum that alone
 * carries the solving option, and the bytes written for each code page. Build runs the builder at
 * code page 1252 and converts through Latin-1 both ways, which keeps every byte, so expectations
 * can be written as QStrings. Several values are pinned because the applet and the page's script
 * compute them on their own. The last test ties the built-in applet template to the interactive
 * page's template.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "WebPuzzles.h"
#include "publish/formats/AppletPage.h"
#include "publish/formats/Template.h"

namespace vantrel {
namespace {

using testing::DownOnlyPuzzle;
using testing::FruitPuzzle;
using testing::GreekPuzzle;
using testing::LaidOutPuzzle;
using testing::TravelPuzzle;

// Latin-1 maps each byte to one character and back, so the result holds the page bytes exactly;
// templates given here must keep to Latin-1 characters, since toLatin1 cannot hold others.
QString Build(const Crossword& puzzle, const QString& templateText, bool solvingAllowed = true) {
  return QString::fromLatin1(
      BuildAppletPage(puzzle, templateText.toLatin1(), solvingAllowed, 1252));
}

// A missing template gives an empty string, so the contains checks that follow fail instead of
// throwing.
QString BuiltInTemplate(const QString& name) {
  return QString::fromLatin1(LoadTemplate(name, QString()).value_or(QByteArray()));
}

// A single down word: a used area one square wide.
Crossword SingleDownWord(const QString& word) {
  return LaidOutPuzzle(QStringLiteral("One"), 3, word.size() + 2,
                       {{word, QStringLiteral("Clue"), 2, 2, Down}});
}

// The enciphered answers and the checksums are pinned: the applet and the page's fallback script
// recover them with their own copies of the key and the formula.
TEST(AppletPageTest, FillsEveryTokenInOrderWithTheFourGroupsOfWordParameters) {
  // The template's last line has no CRLF, yet the result ends "end\r\n": the builder ends every
  // line with CRLF.
  const QString templateText = QStringLiteral(
      "(CrosswordName)|(AuthorInfo)|(TrimWidth)x(TrimHeight)|(WordCount)|(Answers)|"
      "(AppletWidth)x(AppletHeight)|(Checksum)|(LastHorizontalWord)\r\n"
      "(Parameters)\r\n"
      "end");
  const Crossword puzzle = FruitPuzzle();
  // Trace: the 6x5 trimmed grid gives 354x140, and the four words, of lengths 4, 5, 5 and 3, are
  // indexed across before down, so the last across word is index 1. Parameters writes four groups,
  // Word, Clue, WordX and WordY, each line ending in CRLF, and its final CRLF plus the template's
  // own gives the blank line before "end". Clues go into the value attribute as typed, markup,
  // backslash and ampersand included.
  const QString expected =
      QStringLiteral("Fruit salad|by Ann Author|6x5|4|") + puzzle.AnswerText +
      QStringLiteral(
          "|354x140|0xA80D5F9F|1\r\n"
          "<param name=\"Word0\" value=\"HGQF\"/>\r\n"
          "<param name=\"Word1\" value=\"EZHHS\"/>\r\n"
          "<param name=\"Word2\" value=\"DZIHS\"/>\r\n"
          "<param name=\"Word3\" value=\"GVG\"/>\r\n"
          "<param name=\"Clue0\" value=\"A 'purple' fruit \\ <b>stone</b> inside\"/>\r\n"
          "<param name=\"Clue1\" value=\"Summer fruit</script>\"/>\r\n"
          "<param name=\"Clue2\" value=\"Sour & yellow\"/>\r\n"
          "<param name=\"Clue3\" value=\"Tree with acorns<!--\"/>\r\n"
          "<param name=\"WordX0\" value=\"0\"/>\r\n"
          "<param name=\"WordX1\" value=\"1\"/>\r\n"
          "<param name=\"WordX2\" value=\"1\"/>\r\n"
          "<param name=\"WordX3\" value=\"4\"/>\r\n"
          "<param name=\"WordY0\" value=\"0\"/>\r\n"
          "<param name=\"WordY1\" value=\"2\"/>\r\n"
          "<param name=\"WordY2\" value=\"0\"/>\r\n"
          "<param name=\"WordY3\" value=\"2\"/>\r\n"
          "\r\n"
          "end\r\n");
  EXPECT_EQ(Build(puzzle, templateText), expected);
}

// With no across word LastHorizontalWord is -1, and the lone down word takes index 0 in every
// group.
TEST(AppletPageTest, APuzzleWithoutAcrossWordsStartsItsDownWordsAtZero) {
  EXPECT_EQ(Build(DownOnlyPuzzle(), QStringLiteral("(LastHorizontalWord)\r\n(Parameters)")),
            QStringLiteral("-1\r\n"
                           "<param name=\"Word0\" value=\"KJHH\"/>\r\n"
                           "<param name=\"Clue0\" value=\"By oneself\"/>\r\n"
                           "<param name=\"WordX0\" value=\"0\"/>\r\n"
                           "<param name=\"WordY0\" value=\"0\"/>\r\n"
                           "\r\n"));
}

// With an author the builder writes "by " before the name; without one it writes nothing, not even
// the prefix.
TEST(AppletPageTest, TheAuthorLineIsEmptyWithoutAnAuthor) {
  Crossword puzzle = FruitPuzzle();
  puzzle.AuthorName.clear();
  EXPECT_EQ(Build(puzzle, QStringLiteral("[(AuthorInfo)]")), QStringLiteral("[]\r\n"));
}

// Trace of the pinned sizes: width is 258 plus 16 per column, counting at least five columns (3, 5
// and 1 all give 338, 6 gives 354, 120 gives 2178). Height is 20 plus 16 per row but never below
// 140 (4 and 7 give 140, 8 gives 148, 15 gives 260).
TEST(AppletPageTest, TheAppletCountsAtLeastFiveColumnsAndIsNeverLowerThanItsControls) {
  struct Case {
    int TrimWidth;
    int TrimHeight;
    int Width;
    int Height;
  };
  const Case cases[] = {{3, 4, 338, 140}, {20, 15, 578, 260}, {5, 7, 338, 140},
                        {6, 8, 354, 148}, {1, 1, 338, 140},   {120, 120, 2178, 1940}};
  for (const Case& c : cases) {
    EXPECT_EQ(AppletWidth(c.TrimWidth), c.Width) << c.TrimWidth;
    EXPECT_EQ(AppletHeight(c.TrimHeight), c.Height) << c.TrimHeight;
  }
}

// Only A-Z move; every character takes up a key position, and the key starts over after its
// 53 letters.
TEST(AppletPageTest, EnciphersOnlyCapitalLettersAlongTheRepeatingKey) {
  struct Case {
    QString Answer;
    QString Enciphered;
  };
  // In "Aa-Z" the a and the hyphen stay as they are yet use up key positions, so Z is enciphered
  // with the fourth key entry; the É in "CAFÉ" stays while C, A and F move, and an empty answer
  // stays empty.
  const Case cases[] = {{QStringLiteral("LA PAZ"), QStringLiteral("DV IFQ")},
                        {QStringLiteral("PH.D"), QStringLiteral("HC.W")},
                        {QStringLiteral("CAF\u00c9"), QStringLiteral("UVB\u00c9")},
                        {QStringLiteral("Aa-Z"), QStringLiteral("Sa-S")},
                        {QString(), QString()}};
  for (const Case& c : cases) {
    EXPECT_EQ(EncipherAnswer(c.Answer, AppletAnswerKey), c.Enciphered) << c.Answer.toStdString();
  }
  // With 53 entries, characters 53 to 59 of the sixty Zs reuse entries 0 to 6, so the last seven
  // letters repeat the first seven.
  ASSERT_EQ(AppletAnswerKey.size(), 53);
  const QString long60 = EncipherAnswer(QString(60, u'Z'), AppletAnswerKey);
  EXPECT_EQ(long60.mid(53), long60.left(7));
}

// The same puzzle gets a different checksum for each solving option; "0x7F7130A" has only seven
// digits, so no zero is padded in front, and hex letters are upper case.
TEST(AppletPageTest, TheChecksumIsUpperCaseHexadecimalWithoutLeadingZeros) {
  struct Case {
    Crossword Puzzle;
    bool SolvingAllowed;
    QString Checksum;
  };
  const Case cases[] = {
      {FruitPuzzle(), true, QStringLiteral("0xA80D5F9F")},
      {FruitPuzzle(), false, QStringLiteral("0x80387470")},
      {SingleDownWord(QStringLiteral("LEMON")), false, QStringLiteral("0x7F7130A")},
      {SingleDownWord(QStringLiteral("LEMON")), true, QStringLiteral("0x2FCBFE39")}};
  for (const Case& c : cases) {
    EXPECT_EQ(AppletChecksum(c.Puzzle, c.SolvingAllowed), c.Checksum) << c.Checksum.toStdString();
  }
}

// The solving option reaches the applet through the checksum alone.
TEST(AppletPageTest, ForbiddingSolvingChangesOnlyTheChecksum) {
  const QString templateText = BuiltInTemplate(QStringLiteral("HtmlTemplateJava"));
  for (const Crossword& puzzle : {FruitPuzzle(), TravelPuzzle(), DownOnlyPuzzle()}) {
    QString solvable = Build(puzzle, templateText, true);
    QString unsolvable = Build(puzzle, templateText, false);
    // The two pages must differ first, or the replacements below would prove nothing.
    ASSERT_NE(solvable, unsolvable);
    // Putting the token text back in place of each checksum makes the pages equal only if nothing
    // else in them depends on the option.
    solvable.replace(AppletChecksum(puzzle, true), QStringLiteral("(Checksum)"));
    unsolvable.replace(AppletChecksum(puzzle, false), QStringLiteral("(Checksum)"));
    EXPECT_EQ(solvable, unsolvable);
  }
}

// The template says its bytes are Windows-1252. A page of any other code page keeps to ASCII,
// every other character a character reference, so that a browser and the applet read the very
// letters of the puzzle; a Western page keeps its bytes.
TEST(AppletPageTest, OutsideWindows1252EveryCharacterBeyondAsciiIsACharacterReference) {
  // Just the title and the parameters: enough to see text both outside and inside the param
  // values.
  const QByteArray templateText = "(CrosswordName)|(Parameters)";
  // Every code page here except 1252 falls under the ASCII rule, 1253 included.
  for (const int codePage :
       {874, 932, 936, 949, 950, 1250, 1251, 1253, 1254, 1255, 1256, 1257, 1258}) {
    SCOPED_TRACE(codePage);
    const QByteArray page = BuildAppletPage(GreekPuzzle(), templateText, true, codePage);
    // Every byte must be below 0x80.
    EXPECT_TRUE(std::all_of(page.begin(), page.end(), [](char c) { return c >= 0; }));
    // The Greek letters of the title, the answers and the clues become decimal references; answer
    // letters outside A-Z are not moved by the key.
    EXPECT_TRUE(page.startsWith("&#917;&#955;&#955;&#951;&#957;&#953;&#954;&#940;|"));
    EXPECT_TRUE(page.contains("<param name=\"Word1\" value=\"&#913;&#923;&#934;&#913;\"/>"));
    EXPECT_TRUE(
        page.contains("<param name=\"Clue1\" value=\"&#928;&#961;&#974;&#964;&#959; "
                      "&#947;&#961;&#940;&#956;&#956;&#945;\"/>"));
  }
  // At 1252 characters above 0x7F stay single raw bytes, and "CAFÉ" enciphers to "UVBÉ" as in the
  // enciphering cases.
  EXPECT_TRUE(BuildAppletPage(TravelPuzzle(), templateText, true, 1252)
                  .startsWith("Voyage \xe0 Paris|<param name=\"Word0\" value=\"UVB\xc9\"/>"));
}

// The page plays where Java is missing with the interactive page's own solver, taken from its
// template when the program is built.
TEST(AppletPageTest, TheBuiltInTemplateCarriesTheInteractivePagesSolver) {
  const QString applet = BuiltInTemplate(QStringLiteral("HtmlTemplateJava"));
  const QString interactive = BuiltInTemplate(QStringLiteral("HtmlTemplateDhtml"));
  // Cuts the interactive template from the start of the first marker through the end of the
  // second, both markers included.
  const auto part = [&](const QString& from, const QString& to) {
    const qsizetype start = interactive.indexOf(from);
    return interactive.mid(start, interactive.indexOf(to, start) + to.size() - start);
  };
  // Searches backwards from the solver's first function to the script tag that opens it.
  const qsizetype solverStart =
      interactive.lastIndexOf(QStringLiteral("<script>"),
                              interactive.indexOf(QStringLiteral("function InitializeCrossword")));
  EXPECT_TRUE(applet.contains(part(QStringLiteral("<style>"), QStringLiteral("</style>"))));
  EXPECT_TRUE(applet.contains(
      part(QStringLiteral("<div id=\"waitmessage\""), QStringLiteral("Check puzzle</button>"))));
  // The solver script, up to but not including its closing tag, must appear in the applet page
  // character for character.
  EXPECT_TRUE(applet.contains(interactive.mid(
      solverStart, interactive.indexOf(QStringLiteral("</script>"), solverStart) - solverStart)));

  // Windows-1252 text with CRLF line ends, every token but the optional "(Answers)".
  EXPECT_EQ(applet.count(QStringLiteral("\r\n")), applet.count(u'\n'));
  // Together with the line above: every LF follows a CR, and no CR stands alone.
  EXPECT_EQ(applet.count(u'\r'), applet.count(u'\n'));
  // Each of these tokens appears exactly once, so each is replaced in one place only.
  for (const char* token :
       {"(AuthorInfo)", "(AppletWidth)", "(AppletHeight)", "(Checksum)", "(TrimWidth)",
        "(TrimHeight)", "(LastHorizontalWord)", "(WordCount)", "(Parameters)"}) {
    EXPECT_EQ(applet.count(QString::fromLatin1(token)), 1) << token;
  }
  // The title is filled in two places.
  EXPECT_EQ(applet.count(QStringLiteral("(CrosswordName)")), 2);
  EXPECT_FALSE(applet.contains(QStringLiteral("(Answers)")));
  EXPECT_TRUE(applet.contains(QStringLiteral("\r\n(Parameters)\r\n")));
}

}  // namespace
}  // namespace vantrel
