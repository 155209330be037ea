#include "publish/formats/InteractivePage.h"

#include <QStringList>
#include <vector>

#include "engine/Crossword.h"
#include "publish/formats/AnswerHash.h"
#include "publish/formats/ClueList.h"
#include "publish/formats/PublishOptions.h"
#include "publish/formats/Template.h"
#include "publish/formats/WebText.h"

namespace vantrel {
namespace {

const QString kListSeparator = QStringLiteral(", ");

// Inside a script element the parser ends the element at "</script" and can stop looking for its
// end after "<!--", wherever they stand; text is the string being written and i the index of the
// "/" or "!".
bool BreaksScriptElement(const QString& text, qsizetype i) {
  if (i == 0 || text.at(i - 1) != u'<') return false;
  const QStringView rest = QStringView(text).mid(i + 1);
  if (text.at(i) == u'/') return rest.startsWith(u"script", Qt::CaseInsensitive);
  return text.at(i) == u'!' && rest.startsWith(u"--");
}

// A double-quoted script string that holds the text unchanged. Besides the backslash and the
// quote, a line break would end the string and "</script" or "<!--" the script element, so
// those are escaped too; all other markup goes in as typed for the page to show.
QString ScriptString(const QString& text) {
  QString quoted = QStringLiteral("\"");
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == u'\\' || c == u'"' || BreaksScriptElement(text, i)) {
      quoted += u'\\';
      quoted += c;
    } else if (c == u'\r') {
      quoted += QStringLiteral("\\r");
    } else if (c == u'\n') {
      quoted += QStringLiteral("\\n");
    } else {
      quoted += c;
    }
  }
  return quoted + u'"';
}

// The page's lists, one entry per word in the page's order.
struct PageLists {
  int AcrossCount = 0;
  QStringList Answers;
  QStringList Clues;
  QStringList Lengths;
  QStringList Hashes;
  QStringList Xs;
  QStringList Ys;
};

PageLists BuildLists(const Crossword& puzzle) {
  const PageWordOrder order = WordsAcrossThenDown(puzzle);
  PageLists lists;
  lists.AcrossCount = order.AcrossCount;
  for (const NumberedClue& clue : order.Words) {
    const WordEntry& entry = puzzle.Words.Entry(clue.WordIndex);
    const NumberedCell& cell = puzzle.Number(clue.Number);
    lists.Answers << ScriptString(entry.Word);
    lists.Clues << ScriptString(entry.Clue);
    lists.Lengths << QString::number(entry.Word.size());
    lists.Hashes << QString::number(HashAnswer(entry.Word));
    lists.Xs << QString::number(cell.X - puzzle.TrimLeft);
    lists.Ys << QString::number(cell.Y - puzzle.TrimTop);
  }
  return lists;
}

}  // namespace

QByteArray BuildInteractivePage(const Crossword& puzzle, const PublishOptions& settings,
                                const QByteArray& templateBytes, bool includeAnswers,
                                int codePage) {
  const PageLists lists = BuildLists(puzzle);
  const auto html = [codePage](const QString& text) { return EncodeHtmlText(text, codePage); };
  const auto script = [codePage](const QString& text) { return EncodeScriptText(text, codePage); };
  const auto number = [](qsizetype value) { return QByteArray::number(value); };
  const auto numbers = [](const QStringList& list) { return list.join(kListSeparator).toLatin1(); };
  const QByteArray page = FillTemplate(
      templateBytes,
      {{"(CrosswordName)", html(puzzle.CrosswordTitle)},
       {"(TrimWidth)", number(puzzle.TrimWidth)},
       {"(TrimHeight)", number(puzzle.TrimHeight)},
       {"(WordCount)", number(lists.Answers.size())},
       {"(OnlyCheckOnce)", settings.OnlyCheckOnce ? "true" : "false"},
       {"(AuthorInfo)", html(puzzle.AuthorName)},
       {"(LastHorizontalWord)", number(lists.AcrossCount - 1)},
       {"(WordList)", includeAnswers ? script(lists.Answers.join(kListSeparator)) : QByteArray()},
       {"(ClueList)", script(lists.Clues.join(QStringLiteral(", \r\n")))},
       {"(WordLengthList)", numbers(lists.Lengths)},
       {"(HashList)", numbers(lists.Hashes)},
       {"(XList)", numbers(lists.Xs)},
       {"(YList)", numbers(lists.Ys)}});
  return page + "\r\n";
}

}  // namespace vantrel
