/*
 * Checks how RegistryDocument parses REGEDIT4 text, how it serializes and how it looks up keys.
 * Each value-line case sits between a section header and a known "Next" dword line, so a line the
 * parser skips must still leave the line after it readable. The other tests cover how section
 * headers merge or are dropped, listing and removing subkeys below parents that were never created
 * themselves, and how KeyPathBelow joins path parts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "platform/RegistryDocument.h"

namespace vantrel {
namespace {

// Every parametrized case and the section test look this key up, while the headers in their texts
// spell it in other cases and with extra backslashes.
const QString kKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Test");

struct LineCase {
  const char* Name;
  const char* Line;
  std::optional<RegistryValue> Expected;  // nothing: the line is skipped
};

// gtest calls this to describe a failing case, so the report shows the case name rather than the
// raw struct.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.Name; }

class ValueLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ValueLines, AreReadOrSkipped) {
  const LineCase& c = GetParam();
  // Putting the "Next" line after the case shows that a skipped or malformed line neither swallows
  // nor corrupts the line that follows it.
  const QByteArray text = QByteArray("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Test]\r\n") +
                          c.Line + "\r\n\"Next\"=dword:00000001\r\n";
  const RegistryDocument document = RegistryDocument::Parse(text);
  const RegistryKey* key = document.FindKey(kKey);
  ASSERT_NE(key, nullptr);
  std::vector<RegistryValue> expected;
  // The whole value list is compared, so this also checks that nothing extra was read and that
  // file order is kept: the case's value first, then Next=1.
  if (c.Expected) expected.push_back(*c.Expected);
  expected.push_back({QStringLiteral("Next"), 1});
  EXPECT_EQ(key->Values(), expected);
}

RegistryValue Text(const char16_t* name, const char16_t* text) {
  return {QString::fromUtf16(name), QString::fromUtf16(text)};
}

RegistryValue Number(const char16_t* name, qint32 number) {
  return {QString::fromUtf16(name), number};
}

// Lines the parser must accept. FFFFFFFF is read as a signed 32-bit number, giving -1, and "DWORD"
// in capitals is accepted. A single digit such as "f" reads as 15. "@" gives the empty name. A
// backslash followed by a character that needs no escape is kept as it stands. Spaces around the
// line are ignored, and the text bytes are read as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Readable, ValueLines,
    ::testing::Values(
        LineCase{"Text", R"("Font"="Arial")", Text(u"Font", u"Arial")},
        LineCase{"EmptyText", R"("Font"="")", Text(u"Font", u"")},
        LineCase{"Number", R"("Box size"=dword:0000000f)", Number(u"Box size", 15)},
        LineCase{"NegativeNumber", R"("Code page"=DWORD:FFFFFFFF)", Number(u"Code page", -1)},
        LineCase{"ShortNumber", R"("Timeout"=dword:f)", Number(u"Timeout", 15)},
        LineCase{"UnnamedValue", R"(@="default")", Text(u"", u"default")},
        LineCase{"EscapedBackslash", R"("Path"="C:\\Files\\x")", Text(u"Path", u"C:\\Files\\x")},
        LineCase{"EscapedQuote", R"("Say"="a \"b\"")", Text(u"Say", u"a \"b\"")},
        LineCase{"EscapedLineBreak", R"("Two"="a\r\nb")", Text(u"Two", u"a\r\nb")},
        LineCase{"QuoteInName", R"("a\"b"="x")", Text(u"a\"b", u"x")},
        LineCase{"BareBackslashKept", R"("Path"="C:\Files")", Text(u"Path", u"C:\\Files")},
        LineCase{"SurroundingSpaces", "  \"Font\"=\"Arial\"  ", Text(u"Font", u"Arial")},
        LineCase{"Utf8Text", "\"Title\"=\"\xCE\xA9\xCE\xBC\"", Text(u"Title", u"Ωμ")}),
    [](const auto& info) { return std::string(info.param.Name); });

// Lines the parser must drop. These include nine hex digits (123456789), a sign or a 0x prefix, no
// digits, an unclosed quote or text after it, other value types, the "-" removal form, unquoted or
// empty names, a semicolon comment and non-text bytes. Note that "" is rejected even though "@"
// yields the empty name.
INSTANTIATE_TEST_SUITE_P(
    Skipped, ValueLines,
    ::testing::Values(LineCase{"NumberTooLong", R"("A"=dword:123456789)", std::nullopt},
                      LineCase{"NumberWithSign", R"("A"=dword:-1)", std::nullopt},
                      LineCase{"NumberWithPrefix", R"("A"=dword:0x1f)", std::nullopt},
                      LineCase{"NumberMissing", R"("A"=dword:)", std::nullopt},
                      LineCase{"UnterminatedText", R"("A"="x)", std::nullopt},
                      LineCase{"TrailingText", R"("A"="x" y)", std::nullopt},
                      LineCase{"OtherType", R"("A"=hex:01,02)", std::nullopt},
                      LineCase{"Removal", R"("A"=-)", std::nullopt},
                      LineCase{"UnquotedName", R"(A="x")", std::nullopt},
                      LineCase{"EmptyName", R"(""="x")", std::nullopt},
                      LineCase{"NameOnly", R"("A")", std::nullopt},
                      LineCase{"Comment", "; \"A\"=\"x\"", std::nullopt},
                      LineCase{"Binary", "\x01\xFF\xFE\x7F=", std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(RegistryDocumentParse, FindsSectionsWhateverTheirSpellingAndSkipsTheRest) {
  // The orphan line has no section, so it is dropped. The "[-...]" and "[]" sections are not kept,
  // and both "Lost" lines vanish with them. The two headers that name Test in different case and
  // with doubled or trailing backslashes become one key. There, "a" replaces "A" but keeps the
  // first spelling, so the key ends as A=2 and B=3.
  const RegistryDocument document = RegistryDocument::Parse(
      "\"Orphan\"=\"before any section\"\n"
      "[hkey_current_user\\Software\\\\Test\\]\n"
      "\"A\"=\"1\"\n"
      "[-HKEY_CURRENT_USER\\Software\\Gone]\n"
      "\"Lost\"=\"x\"\n"
      "[]\n"
      "\"Lost\"=\"y\"\n"
      "[HKEY_CURRENT_USER\\SOFTWARE\\TEST]\n"
      "\"a\"=\"2\"\n"
      "\"B\"=\"3\"\n");
  const RegistryKey* key = document.FindKey(kKey);
  ASSERT_NE(key, nullptr);
  // The expected path has the root in capitals, the first header's spelling of the other parts,
  // and no empty parts.
  EXPECT_EQ(key->Path(), QStringLiteral("HKEY_CURRENT_USER\\Software\\Test"));
  const std::vector<RegistryValue> expected = {Text(u"A", u"2"), Text(u"B", u"3")};
  EXPECT_EQ(key->Values(), expected);
  EXPECT_EQ(document.FindKey(QStringLiteral("HKEY_CURRENT_USER\\Software\\Gone")), nullptr);
  // Only direct children of the given path are listed, and the merged key appears once.
  EXPECT_EQ(document.Subkeys(QStringLiteral("HKEY_CURRENT_USER\\Software")),
            QStringList{QStringLiteral("Test")});
}

// The value text mixes quotes, backslashes, CRLF, a non-ASCII letter and '='. The lowest 32-bit
// number is written as an expression because 2147483648 does not fit in an int literal. With the
// unnamed value and a child key added, parsing the serialized text must give back an equal
// document.
TEST(RegistryDocumentParse, ReadsBackWhatItWrites) {
  RegistryDocument document;
  RegistryKey& key = document.EnsureKey(kKey);
  key.SetValue(QStringLiteral("Say"), QStringLiteral("\"quoted\" C:\\path\r\nΩ ="));
  key.SetValue(QStringLiteral("Low"), qint32(-2147483647 - 1));
  key.SetValue(QString(), QStringLiteral("unnamed"));
  document.EnsureKey(kKey + QStringLiteral("\\Child")).SetValue(QStringLiteral("N"), 7);
  EXPECT_EQ(RegistryDocument::Parse(document.Serialize()), document);
}

// "A" is listed even though only A\Deep was created, so parents exist implicitly. "a\Other" merges
// into "A" under its first spelling. SoftwareMore shares the text prefix but not a whole path
// part, so it is not a child of Software. The lowercase "software" in the lookup still matches.
TEST(RegistryDocumentKeys, ListAndRemoveSubkeysBelowImplicitParents) {
  RegistryDocument document;
  document.EnsureKey(QStringLiteral("HKEY_CURRENT_USER\\Software\\A\\Deep"));
  document.EnsureKey(QStringLiteral("HKEY_CURRENT_USER\\Software\\B"));
  document.EnsureKey(QStringLiteral("HKEY_CURRENT_USER\\Software\\a\\Other"));
  document.EnsureKey(QStringLiteral("HKEY_CURRENT_USER\\SoftwareMore"));
  EXPECT_EQ(document.Subkeys(QStringLiteral("HKEY_CURRENT_USER\\software")),
            (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

  // Removing "SOFTWARE\a" in another case drops both A\Deep and a\Other, while SoftwareMore
  // survives.
  document.RemoveKey(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\a"));
  EXPECT_EQ(document.Subkeys(QStringLiteral("HKEY_CURRENT_USER\\Software")),
            QStringList{QStringLiteral("B")});
  EXPECT_NE(document.FindKey(QStringLiteral("HKEY_CURRENT_USER\\SoftwareMore")), nullptr);
}

// Empty parts from leading, trailing or doubled backslashes are dropped, so a relative path made
// only of backslashes gives back the base unchanged.
TEST(KeyPathBelow, SkipsEmptyParts) {
  EXPECT_EQ(KeyPathBelow(QStringLiteral("HKEY_USERS"), QStringLiteral("\\a\\\\b\\")),
            QStringLiteral("HKEY_USERS\\a\\b"));
  EXPECT_EQ(KeyPathBelow(QStringLiteral("HKEY_USERS\\a"), QStringLiteral("\\\\")),
            QStringLiteral("HKEY_USERS\\a"));
}

}  // namespace
}  // namespace vantrel
