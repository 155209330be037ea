// Writes the interactive pages and the applet pages (with the applet beside them, some in other
// code pages) that the browser and applet tests open, through the real builders and the built-in
// templates, and the program's hashes of a table of answers for the page to recompute.
//
// Usage: web_page_writer FOLDER

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <optional>

#include "WebPuzzles.h"
#include "platform/AtomicFile.h"
#include "publish/formats/AnswerHash.h"
#include "publish/formats/AppletPage.h"
#include "publish/formats/InteractivePage.h"
#include "publish/formats/Template.h"
#include "shell/Settings.h"

namespace vantrel::testing {
namespace {

constexpr int kCodePage = 1252;

// OnlyCheckOnce goes into the page's Settings, and IncludeAnswers is passed straight to
// BuildInteractivePage.
struct PageToWrite {
  QString FileName;
  Crossword Puzzle;
  bool OnlyCheckOnce;
  bool IncludeAnswers;
};

// Answers a puzzle can hold, and the extremes of the hash: every UTF-16 code unit range, a
// surrogate pair, a control character below the hash offset and the longest answer possible.
QStringList HashedAnswers() {
  // "\U0001F600A" is stored as two UTF-16 code units followed by A. The last two entries differ
  // only in their final unit, and both are 120 units long, as is the run of Z.
  return {QStringLiteral("PLUM"),
          QStringLiteral("LA PAZ"),
          QStringLiteral("NEW YORK"),
          QStringLiteral("PH.D"),
          QStringLiteral("CAF\u00c9"),
          QStringLiteral("\u00c9COLE"),
          QStringLiteral("\u0152UVRE"),
          QStringLiteral("\u0391\u0398\u0397\u039d\u0391"),
          QStringLiteral("\u0416\u0423\u0420\u041d\u0410\u041b"),
          QStringLiteral("\u6771\u4eac"),
          QStringLiteral("\U0001F600A"),
          QStringLiteral("\u0001A"),
          QStringLiteral("B-52 & 7%"),
          QString(120, u'Z'),
          QString(120, QChar(0xFFFF)),
          QString(119, QChar(0xFFFF)) + u'A'};
}

// Pairs each answer with the program's HashAnswer result and writes all of them as compact JSON to
// one file. Success is that file's Saved flag.
bool WriteHashes(const QDir& folder) {
  QJsonArray rows;
  for (const QString& answer : HashedAnswers()) {
    rows.append(QJsonObject{{QStringLiteral("answer"), answer},
                            {QStringLiteral("hash"), HashAnswer(answer)}});
  }
  return WriteFileAtomically(folder.filePath(QStringLiteral("answer-hashes.json")),
                             QJsonDocument(rows).toJson(QJsonDocument::Compact))
      .Saved;
}

bool WritePage(const QDir& folder, const QByteArray& templateBytes, const PageToWrite& page) {
  // Every page starts from default Settings and changes only OnlyCheckOnce, so the fruit variants
  // differ in nothing else.
  Settings settings;
  settings.OnlyCheckOnce = page.OnlyCheckOnce;
  return WriteFileAtomically(folder.filePath(page.FileName),
                             BuildInteractivePage(page.Puzzle, settings, templateBytes,
                                                  page.IncludeAnswers, kCodePage))
      .Saved;
}

struct AppletPageToWrite {
  QString FileName;
  Crossword Puzzle;
  bool SolvingAllowed;
  // Pages that set no code page use kCodePage. The three non-Latin applet pages give their own.
  int CodePage = kCodePage;
};

bool WriteAppletPages(const QDir& folder) {
  // Both built-in resources must load before anything is written. If either is missing, no applet
  // page is written.
  const std::optional<QByteArray> templateText =
      LoadTemplate(QStringLiteral("HtmlTemplateJava"), QString());
  const std::optional<QByteArray> applet =
      LoadTemplate(QStringLiteral("VantrelCrossword.class"), QString());
  if (!templateText || !applet) return false;
  const std::vector<AppletPageToWrite> pages = {
      {QStringLiteral("fruit-applet.html"), FruitPuzzle(), true},
      {QStringLiteral("fruit-no-solving-applet.html"), FruitPuzzle(), false},
      {QStringLiteral("travel-applet.html"), TravelPuzzle(), true},
      {QStringLiteral("down-only-applet.html"), DownOnlyPuzzle(), true},
      {QStringLiteral("compare-applet.html"), ComparisonPuzzle(), true},
      {QStringLiteral("greek-applet.html"), GreekPuzzle(), true, 1253},
      {QStringLiteral("cyrillic-applet.html"), CyrillicPuzzle(), true, 1251},
      {QStringLiteral("thai-applet.html"), ThaiPuzzle(), true, 874}};
  // Stops at the first page that cannot be written, leaving later pages and the class file
  // unwritten.
  for (const AppletPageToWrite& page : pages) {
    if (!WriteFileAtomically(
            folder.filePath(page.FileName),
            BuildAppletPage(page.Puzzle, *templateText, page.SolvingAllowed, page.CodePage))) {
      return false;
    }
  }
  // The class file goes into the same folder as the pages.
  return WriteFileAtomically(folder.filePath(QStringLiteral("VantrelCrossword.class")), *applet)
      .Saved;
}

int Run(const QString& folderPath) {
  const QDir folder(folderPath);
  // A missing template ends the run with 1 before any file is written.
  const std::optional<QByteArray> templateBytes =
      LoadTemplate(QStringLiteral("HtmlTemplateDhtml"), QString());
  if (!templateBytes) {
    std::fprintf(stderr, "The built-in template HtmlTemplateDhtml is missing.\n");
    return 1;
  }
  // The three fruit pages vary OnlyCheckOnce and IncludeAnswers on the same puzzle. The others
  // keep the defaults of no single check and answers included.
  const std::vector<PageToWrite> pages = {
      {QStringLiteral("fruit.html"), FruitPuzzle(), false, true},
      {QStringLiteral("fruit-no-solving.html"), FruitPuzzle(), false, false},
      {QStringLiteral("fruit-check-once.html"), FruitPuzzle(), true, true},
      {QStringLiteral("travel.html"), TravelPuzzle(), false, true},
      {QStringLiteral("down-only.html"), DownOnlyPuzzle(), false, true}};
  // The order is interactive pages, then applet pages, then hashes. The first failure exits with 1
  // and skips everything after it.
  for (const PageToWrite& page : pages) {
    if (!WritePage(folder, *templateBytes, page)) {
      std::fprintf(stderr, "Could not write %s.\n", qPrintable(page.FileName));
      return 1;
    }
  }
  if (!WriteAppletPages(folder)) {
    std::fprintf(stderr, "Could not write the applet pages.\n");
    return 1;
  }
  if (!WriteHashes(folder)) {
    std::fprintf(stderr, "Could not write the answer hashes.\n");
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace vantrel::testing

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  // A wrong argument count exits with 2, keeping usage errors apart from the write failures that
  // Run reports as 1.
  if (arguments.size() != 2) {
    std::fprintf(stderr, "Usage: web_page_writer FOLDER\n");
    return 2;
  }
  return vantrel::testing::Run(arguments[1]);
}
