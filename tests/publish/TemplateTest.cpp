/*
 * Checks how templates are loaded and filled. LoadTemplate returns an optional byte array: either
 * the built-in HtmlTemplate or RtfTemplate resource, or a file of the same name from a given
 * template folder. FillTemplate replaces tokens in those bytes. Built-in bytes are compared with
 * the source files under resources/templates, which SourceTemplate reads, and replacement files
 * are made in temporary folders by WriteFile. An empty folder path searches only the built-in
 * resources.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "publish/formats/Template.h"

namespace vantrel {
namespace {

QByteArray SourceTemplate(const QString& name) {
  // The resources folder is found relative to the test data folder set at build time. A file that
  // cannot be opened fails the test, but the function still returns empty bytes.
  QFile file(QStringLiteral(VANTREL_TEST_DATA_DIR "/../../resources/templates/") + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // ASSERT_TRUE can only leave a void function, so the write sits in a helper of its own; a failed
  // write stops only this helper, not the calling test.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

TEST(BuiltInTemplates, AreEmbeddedByteForByteAsCrLfText) {
  for (const QString& name : {QStringLiteral("HtmlTemplate"), QStringLiteral("RtfTemplate")}) {
    SCOPED_TRACE(name.toStdString());
    const std::optional<QByteArray> bytes = LoadTemplate(name, QString());
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, SourceTemplate(name));
    // Copies are taken because replace changes the array in place. Once every CRLF pair is
    // removed, no lone line feed or carriage return may remain.
    EXPECT_FALSE(QByteArray(*bytes).replace("\r\n", "").contains('\n'));
    EXPECT_FALSE(QByteArray(*bytes).replace("\r\n", "").contains('\r'));
  }
}

TEST(BuiltInTemplates, HoldEachTokenTheExportsReplace) {
  struct Case {
    QString Name;
    QString Token;
    qsizetype Count;
  };
  const Case cases[] = {
      {"HtmlTemplate", "(CrosswordName)", 2}, {"HtmlTemplate", "(AuthorInfo)", 2},
      {"HtmlTemplate", "(InsertTable)", 1},   {"HtmlTemplate", "(AcrossWord)", 1},
      {"HtmlTemplate", "(AcrossClues)", 1},   {"HtmlTemplate", "(DownWord)", 1},
      {"HtmlTemplate", "(DownClues)", 1},     {"RtfTemplate", "FontName", 1},
      {"RtfTemplate", "AcrossWord", 1},       {"RtfTemplate", "AcrossClues", 1},
      {"RtfTemplate", "DownWord", 1},         {"RtfTemplate", "DownClues", 1},
  };
  for (const Case& c : cases) {
    const std::optional<QByteArray> bytes = LoadTemplate(c.Name, QString());
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->count(c.Token.toLatin1()), c.Count)
        << c.Name.toStdString() << " " << c.Token.toStdString();
  }
}

TEST(BuiltInTemplates, RtfTemplateEndsWithoutLineBreak) {
  const QByteArray bytes = SourceTemplate(QStringLiteral("RtfTemplate"));
  EXPECT_TRUE(bytes.startsWith("{\\rtf1\\ansi\\deff0\r\n"));
  EXPECT_TRUE(bytes.endsWith("\r\n\\par }"));
  // Fifteen CRLF pairs, with none after the closing brace, so the last line carries no break.
  EXPECT_EQ(bytes.count("\r\n"), 15);
}

TEST(LoadTemplate, FindsBuiltInResourcesWithoutRegardToCase) {
  EXPECT_EQ(LoadTemplate(QStringLiteral("rtftemplate"), QString()),
            SourceTemplate(QStringLiteral("RtfTemplate")));
  EXPECT_FALSE(LoadTemplate(QStringLiteral("NoSuchTemplate"), QString()).has_value());
}

TEST(LoadTemplate, PrefersAFileInTheTemplateFolder) {
  struct Case {
    std::vector<QString> Files;
    QByteArray Expected;  // empty: the built-in template
  };
  const Case cases[] = {
      {{"RtfTemplate.rtf"}, "RtfTemplate.rtf"},
      {{"RtfTemplate"}, "RtfTemplate"},
      {{"rtftemplate.TXT"}, "rtftemplate.TXT"},
      {{"RtfTemplate.b", "RtfTemplate.a"}, "RtfTemplate.a"},
      {{"RtfTemplateOld.rtf", "MyRtfTemplate", "HtmlTemplate.html"}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    QTemporaryDir folder;
    // Each file holds its own name, so the result shows which file was chosen. Names match
    // whatever their case or extension. Of two candidates, the earlier name in sort order wins
    // over the one written first. Names that only contain the template's name, or belong to
    // another template, fall back to the built-in.
    for (const QString& file : c.Files) WriteFile(folder.filePath(file), file.toLatin1());
    const QByteArray expected =
        c.Expected.isEmpty() ? SourceTemplate(QStringLiteral("RtfTemplate")) : c.Expected;
    EXPECT_EQ(LoadTemplate(QStringLiteral("RtfTemplate"), folder.path()), expected)
        << c.Files.size() << " files, expecting " << c.Expected.toStdString();
  }
}

TEST(LoadTemplate, FallsBackToBuiltInWithoutTemplateFolder) {
  QTemporaryDir parent;
  const QString missing = parent.filePath(QStringLiteral("Template"));
  EXPECT_EQ(LoadTemplate(QStringLiteral("HtmlTemplate"), missing),
            SourceTemplate(QStringLiteral("HtmlTemplate")));
  QDir(parent.path()).mkdir(QStringLiteral("Template"));
  // A folder named like the template is not taken as a replacement.
  QDir(missing).mkdir(QStringLiteral("HtmlTemplate.d"));
  EXPECT_EQ(LoadTemplate(QStringLiteral("HtmlTemplate"), missing),
            SourceTemplate(QStringLiteral("HtmlTemplate")));
}

TEST(LoadTemplate, ReportsAReplacementThatCannotBeRead) {
  // Reading /proc/self/mem from its start fails even for a privileged user.
  QTemporaryDir folder;
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), folder.filePath("RtfTemplate.rtf")));
  // A replacement that exists but cannot be read gives no value, rather than the built-in
  // template.
  EXPECT_FALSE(LoadTemplate(QStringLiteral("RtfTemplate"), folder.path()).has_value());
}

TEST(FillTemplate, ReplacesEveryOccurrenceOfEachTokenInTurn) {
  struct Case {
    QByteArray Template;
    std::vector<TemplateValue> Values;
    QByteArray Expected;
  };
  const Case cases[] = {
      {"(A) and (A)", {{"(A)", "x"}}, "x and x"},
      {"no tokens", {{"(A)", "x"}}, "no tokens"},
      {"AB", {{"A", "1"}, {"B", "2"}}, "12"},
      // A value is never searched for later tokens.
      {"(A)|(B)", {{"(A)", "see (B)"}, {"(B)", "b"}}, "see (B)|b"},
      {"Word Words", {{"Words", "W"}, {"Word", "w"}}, "w W"},
      // The template's own bytes stay as they are, whatever they encode.
      {"\xe2\x86\x92 (A) caf\xc3\xa9 \xff",
       {{"(A)", "caf\xe9"}},
       "\xe2\x86\x92 caf\xe9 caf\xc3\xa9 \xff"},
  };
  // The Word/Words case shows that order matters. Words is replaced first, turning "Word Words"
  // into "Word W", and then Word gives "w W"; the other order would give "w ws".
  for (const Case& c : cases) {
    EXPECT_EQ(FillTemplate(c.Template, c.Values), c.Expected) << c.Template.toStdString();
  }
}

}  // namespace
}  // namespace vantrel
