/*
 * Tests conversion between QString and the Windows ANSI code pages. EncodeAnsi writes '?' for what
 * a page cannot hold; EncodeAnsiExactly returns nullopt instead; EncodeAnsiUnambiguously also
 * refuses output that DecodeAnsi would read as UTF-8; EncodeAnsiEscaping hands such characters to
 * a callback. DecodeAnsi picks a byte-order mark, valid UTF-8 or the code page, and
 * AnsiFormDetector with AnsiPieceDecoder make the same choice for a file read in pieces. The last
 * group maps character sets, locales and an override to a code page, with ForcedCodePage pinning
 * the system code page for one scope.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QSet>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/AnsiCodePage.h"
#include "tests/support/ForcedCodePage.h"

namespace vantrel {
namespace {

using testing::ForcedCodePage;

// Bytes is hexadecimal text turned into bytes with QByteArray::fromHex, so every case stays ASCII
// in the source.
struct RoundTripCase {
  int CodePage;
  const char16_t* Text;
  const char* Bytes;
};

// Found by gtest through argument-dependent lookup; without it, failure messages would show the
// struct's raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) {
  *os << "CP" << c.CodePage << ' ' << QString::fromUtf16(c.Text).toStdString();
}

class CodePageRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(CodePageRoundTrip, EncodesToTheWindowsBytesAndDecodesBack) {
  const RoundTripCase& c = GetParam();
  const QString text = QString::fromUtf16(c.Text);
  const QByteArray bytes = QByteArray::fromHex(c.Bytes);
  // Compares hex forms so that a mismatch prints readable digits instead of raw bytes.
  EXPECT_EQ(EncodeAnsi(text, c.CodePage).toHex(), bytes.toHex());
  EXPECT_EQ(DecodeAnsi(bytes, c.CodePage), text);
}

// The last case checks that empty text gives empty bytes and back.
INSTANTIATE_TEST_SUITE_P(
    EveryCodePage, CodePageRoundTrip,
    ::testing::Values(
        RoundTripCase{1252, u"Café €", "436166e92080"}, RoundTripCase{1250, u"Łódź", "a3f3649f"},
        RoundTripCase{1251, u"Привет", "cff0e8e2e5f2"}, RoundTripCase{1253, u"Ωμέγα", "d9ecdde3e1"},
        RoundTripCase{1254, u"İğne", "ddf06e65"}, RoundTripCase{1255, u"שלום", "f9ece5ed"},
        RoundTripCase{1256, u"سلام", "d3e1c7e3"}, RoundTripCase{1257, u"Ąžuolas", "c0fe756f6c6173"},
        RoundTripCase{1258, u"Việt", "5669eaf274"}, RoundTripCase{874, u"ไทย", "e4b7c2"},
        RoundTripCase{932, u"日本語", "93fa967b8cea"}, RoundTripCase{936, u"中文", "d6d0cec4"},
        RoundTripCase{949, u"한국어", "c7d1b1b9beee"}, RoundTripCase{950, u"中文", "a4a4a4e5"},
        RoundTripCase{1252, u"", ""}));

// "a😀b" yields a single '?', so a surrogate pair counts as one character. A lone surrogate also
// becomes one '?'.
TEST(EncodeAnsi, WritesAQuestionMarkForEachCharacterThePageCannotHold) {
  const QChar loneSurrogate(char16_t(0xD800));
  EXPECT_EQ(EncodeAnsi(QStringLiteral("Жar"), 1252), "?ar");
  EXPECT_EQ(EncodeAnsi(QStringLiteral("日本"), 1251), "??");
  EXPECT_EQ(EncodeAnsi(QStringLiteral("café"), 1251), "caf?");
  EXPECT_EQ(EncodeAnsi(QStringLiteral("a😀b"), 1252), "a?b");
  EXPECT_EQ(EncodeAnsi(QStringLiteral("a") + loneSurrogate + QStringLiteral("b"), 1252), "a?b");
}

// 65001 is not one of the handled pages, so the result is the 1252 encoding, with Ж written as
// '?'.
TEST(EncodeAnsi, TreatsAnUnknownCodePageAsWestern) {
  EXPECT_EQ(EncodeAnsi(QStringLiteral("é€Ж"), 65001), QByteArray("\xE9\x80?"));
}

// 600000 characters in all. Decoding the result shows that each '?' stays a '?' and does not
// return to 日.
TEST(EncodeAnsi, ConvertsWholeFilesWithScatteredUnrepresentableCharacters) {
  const int repeats = 200000;
  const QByteArray bytes = EncodeAnsi(QStringLiteral("Жa日").repeated(repeats), 1251);
  EXPECT_EQ(bytes, QByteArray("\xC6"
                              "a?")
                       .repeated(repeats));
  EXPECT_EQ(DecodeAnsi(bytes, 1251), QStringLiteral("Жa?").repeated(repeats));
}

// The odd first character puts the later ones across every possible buffer boundary.
TEST(EncodeAnsi, KeepsLongTextsOfWideCharactersWhole) {
  // 1 + 3000 × 6 = 18001 bytes are expected.
  const int repeats = 3000;
  const QString japanese = QStringLiteral("a") + QStringLiteral("日本語").repeated(repeats);
  const QByteArray bytes = EncodeAnsi(japanese, 932);
  EXPECT_EQ(bytes, "a" + QByteArray::fromHex("93fa967b8cea").repeated(repeats));
  EXPECT_EQ(DecodeAnsi(bytes, 932), japanese);

  // Each pair of surrogates, wherever a boundary falls, gives one '?', so 3001 bytes come out.
  const QString pictures = QStringLiteral("a") + QStringLiteral("😀").repeated(repeats);
  EXPECT_EQ(EncodeAnsi(pictures, 1252), "a" + QByteArray("?").repeated(repeats));
}

// Bytes is a QByteArray rather than a char pointer, so the cases can hold any byte values.
struct DecodeCase {
  const char* Name;
  QByteArray Bytes;
  int CodePage;
  const char16_t* Expected;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.Name; }

class DecodeAnsiCases : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeAnsiCases, Decodes) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(DecodeAnsi(c.Bytes, c.CodePage), QString::fromUtf16(c.Expected));
}

// The order of detection runs as follows. A byte-order mark wins over the code page and keeps
// broken UTF-8 as UTF-8 with U+FFFD. Otherwise valid UTF-8 beyond ASCII is read as UTF-8, and only
// invalid UTF-8 falls to the code page.
INSTANTIATE_TEST_SUITE_P(
    Detection, DecodeAnsiCases,
    ::testing::Values(
        DecodeCase{"BomMarksUtf8",
                   "\xEF\xBB\xBF"
                   "Word",
                   1252, u"Word"},
        DecodeCase{"BomWinsOverTheCodePage", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9", 1251, u"été"},
        DecodeCase{"BomBeforeBrokenUtf8StaysUtf8", "\xEF\xBB\xBF\xE9t", 1252, u"\uFFFDt"},
        DecodeCase{"ValidUtf8WithLettersBeyondAscii", "\xD0\x9F\xD1\x80\xD0\xB8", 1251, u"При"},
        DecodeCase{"AsciiIsAscii", "PLAIN words 123", 932, u"PLAIN words 123"},
        DecodeCase{"InvalidUtf8IsTheCodePage", "\xC6\xDF", 1251, u"ЖЯ"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Bytes that a page leaves undefined map to distinct characters (C1 controls in 1252, private-use
// ones in 1253). A lone lead byte at the end decodes alone, and in 1258 an accent byte joins the
// letter before it.
INSTANTIATE_TEST_SUITE_P(
    BrokenInput, DecodeAnsiCases,
    ::testing::Values(DecodeCase{"UndefinedBytesBecomeTheirC1Controls",
                                 "A\x81\x8D\x8F\x90\x9D"
                                 "B",
                                 1252, u"A\u0081\u008D\u008F\u0090\u009DB"},
                      DecodeCase{"UndefinedHighByteBecomesAPrivateUseCharacter", "A\xAA", 1253,
                                 u"A\uF8AA"},
                      DecodeCase{"TruncatedDoubleByteCharacter", "A\x93", 932, u"A\u0093"},
                      DecodeCase{"HeldBackLetterKeepsItsPlace", "e\x81", 1258, u"e\u0081"},
                      DecodeCase{"CombiningAccentJoinsItsLetter", "e\xF2", 1258, u"\u1EB9"}),
    [](const auto& info) { return std::string(info.param.Name); });

constexpr int kEveryCodePage[] = {1250, 1251, 1252, 1253, 1254, 1255, 1256,
                                  1257, 1258, 874,  932,  936,  949,  950};

// A file re-saved in its code page keeps every byte, also those the code page leaves undefined,
// and no two bytes are read as the same character.
TEST(DecodeAnsi, ReadsEveryByteAsACharacterThatIsWrittenBackAsThatByte) {
  for (const int codePage : kEveryCodePage) {
    QSet<QString> characters;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
      const QByteArray bytes(1, static_cast<char>(byte));
      const QString text = DecodeAnsi(bytes, codePage);
      EXPECT_EQ(EncodeAnsi(text, codePage), bytes) << "CP" << codePage << " byte " << byte;
      // EncodeAnsiExactly must accept the decoded text too, so the characters given for undefined
      // bytes count as representable.
      EXPECT_EQ(EncodeAnsiExactly(text, codePage), bytes) << "CP" << codePage << " byte " << byte;
      characters.insert(text);
    }
    // 0xFF − 0x80 + 1 = 128, so each byte gave a different character.
    EXPECT_EQ(characters.size(), 128) << "CP" << codePage;
  }
}

// A long file is decoded a piece at a time, each piece ending after a line end: the pieces'
// texts must make the text of the whole, in every form and code page.
TEST(AnsiPieceDecoder, DecodesPiecesThatEndAfterLineEndsAsTheWholeIsDecoded) {
  // Each case names the form the detector must report for the whole input.
  const struct {
    const char* Name;
    QByteArray Bytes;
    int CodePage;
    AnsiForm Form;
  } cases[] = {
      {"ASCII", "CAT: a\r\nDOG: b\rEMU: c\n", 1252, AnsiForm::Ascii},
      {"UTF-8 with a byte-order mark at the start of a line",
       "A: \xC3\xA9\r\n\xEF\xBB\xBF"
       "B: x\n",
       1252, AnsiForm::Utf8},
      {"byte-order marks before broken UTF-8",
       "\xEF\xBB\xBF\xEF\xBB\xBF"
       "A\xE2\x82\r\n\xA9"
       "B\xE2\n\xC3",
       1252, AnsiForm::Utf8AfterByteOrderMark},
      {"UTF-8 lines before a code-page byte", "CAF\xC3\x89: x\r\nNA\xEFVE: y\r\n", 1252,
       AnsiForm::CodePage},
      {"undefined Windows-1252 bytes", "CAF\x81: \x8D\r\n\x9D\n", 1252, AnsiForm::CodePage},
      {"first bytes of pairs before line ends", "A\x93\r\n\x93\n\x93\xFA\r\x93", 932,
       AnsiForm::CodePage},
      {"accents after line ends",
       "e\r\xF2"
       "e\xF2\ne\x81\r\n\xF2",
       1258, AnsiForm::CodePage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each line its own piece, and a CR LF cut between its bytes.
    std::vector<QByteArrayView> pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < c.Bytes.size(); ++i) {
      // A piece ends after every CR or LF. For example, "CAT: a\r\nDOG: b\rEMU: c\n" splits into
      // "CAT: a\r", "\n", "DOG: b\r" and "EMU: c\n".
      if (c.Bytes[i] != '\r' && c.Bytes[i] != '\n') continue;
      pieces.push_back(QByteArrayView(c.Bytes).sliced(start, i + 1 - start));
      start = i + 1;
    }
    // Bytes after the last line end form the final piece.
    if (start < c.Bytes.size()) pieces.push_back(QByteArrayView(c.Bytes).sliced(start));
    // The detector sees every piece before the decoder is built, because the decoder takes the
    // form at construction.
    AnsiFormDetector detector;
    for (const QByteArrayView piece : pieces) detector.Add(piece);
    ASSERT_EQ(detector.Form(), c.Form);

    AnsiPieceDecoder decoder(c.Form, c.CodePage);
    QString text;
    for (const QByteArrayView piece : pieces) text += decoder.Decode(piece);

    // The pieces joined must equal one DecodeAnsi call over all the bytes, so whatever the decoder
    // carries between calls must not change the text.
    EXPECT_EQ(text, DecodeAnsi(c.Bytes, c.CodePage));
  }
}

TEST(EncodeAnsi, WritesAStandInOnlyAsAByteTheCodePageLeavesUndefined) {
  EXPECT_EQ(EncodeAnsi(QStringLiteral("\u0081\u0080\uF8AA"), 1252), "\x81??");
  EXPECT_EQ(EncodeAnsi(QStringLiteral("\u0081\u0080\uF8AA"), 1253), "\x81?\xAA");
  // U+0080 is refused because 1252 gives byte 128 to € (see AnsiCodeOf below).
  EXPECT_EQ(EncodeAnsiExactly(QStringLiteral("\u0080"), 1252), std::nullopt);
}

struct CodeCase {
  char16_t Character;
  int CodePage;
  int Code;
};

void PrintTo(const CodeCase& c, std::ostream* os) {
  *os << "U+" << std::hex << int(c.Character) << std::dec << " in CP" << c.CodePage;
}

class AnsiCodeOfCases : public ::testing::TestWithParam<CodeCase> {};

// A double-byte character comes back as lead byte × 256 + trail byte (日 in 932 gives 0x93FA).
// Anything unrepresentable gives 63, the same as '?' itself.
TEST_P(AnsiCodeOfCases, GivesTheByteValue) {
  const CodeCase& c = GetParam();
  EXPECT_EQ(AnsiCodeOf(QChar(c.Character), c.CodePage), c.Code);
}

INSTANTIATE_TEST_SUITE_P(Characters, AnsiCodeOfCases,
                         ::testing::Values(CodeCase{u'A', 1252, 65}, CodeCase{u'€', 1252, 128},
                                           CodeCase{u'é', 1252, 233}, CodeCase{u'Ж', 1251, 198},
                                           CodeCase{u'Ω', 1253, 217}, CodeCase{u'日', 932, 0x93FA},
                                           CodeCase{u'ｱ', 932, 0xB1}, CodeCase{u'Ж', 1252, 63},
                                           CodeCase{u'?', 1252, 63},
                                           CodeCase{char16_t(0xDC00), 1252, 63}));

// Character sets the function does not know (1, −1, 255) fall back to 1252.
TEST(CodePageForCharset, MapsEveryCharacterSetAndFallsBackToWestern) {
  const std::pair<int, int> table[] = {
      {0, 1252},   {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256},
      {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}, {128, 932},  {129, 949},
      {134, 936},  {136, 950},  {1, 1252},   {-1, 1252},  {255, 1252},
  };
  for (const auto& [charset, codePage] : table) {
    EXPECT_EQ(CodePageForCharset(charset), codePage) << "character set " << charset;
  }
}

// Every character set with a code page of its own comes back from that code page, unless a
// system with the code page reports the Western set; no code page gives a set of another's.
TEST(CharsetForCodePage, LeadsBackToTheCharacterSet) {
  // Pins the system code page to 1252, so character set 0 means Western throughout this test.
  ForcedCodePage western("1252");
  int detected = 0;
  for (int charset = 1; charset <= 255; ++charset) {
    const int codePage = CodePageForCharset(charset);
    // Character sets that fall back to 1252 have no code page of their own to lead back from.
    if (codePage == 1252) continue;
    const int back = CharsetForCodePage(codePage);
    EXPECT_TRUE(back == charset || back == 0) << "character set " << charset;
    if (back == charset) ++detected;
  }
  // The table above has 13 sets with their own page. Those for 874 and 1258 lead back to 0
  // (asserted below), which leaves 11.
  EXPECT_EQ(detected, 11);
  // Scans every 16-bit page: any page that reports a character set must be the one that set maps
  // to.
  for (int codePage = 0; codePage <= 65535; ++codePage) {
    const int charset = CharsetForCodePage(codePage);
    if (charset != 0) {
      EXPECT_EQ(CodePageForCharset(charset), codePage) << codePage;
    }
  }
  EXPECT_EQ(CharsetForCodePage(874), 0);
  EXPECT_EQ(CharsetForCodePage(1258), 0);
}

TEST(CodePageForCharset, TheSystemCharacterSetIsTheSystemsCodePage) {
  // Character set 0 follows the forced page. FileCodePage(0, 204) shows that a puzzle set of 0
  // still wins over the active set 204.
  for (const int codePage : {874, 1258, 1251, 1252}) {
    ForcedCodePage forced(QByteArray::number(codePage));
    EXPECT_EQ(CodePageForCharset(0), codePage);
    EXPECT_EQ(FileCodePage(-1, 0), codePage);
    EXPECT_EQ(FileCodePage(0, 204), codePage);
  }
}

TEST(EncodeAnsiExactly, GivesTheBytesOnlyWhenTheCodePageHoldsEveryCharacter) {
  const struct {
    const char16_t* Text;
    int CodePage;
    const char* Bytes;  // hexadecimal; nullptr when the code page cannot hold the text
  } cases[] = {
      {u"CAT?", 1252, "4341543f"},      {u"CAFÉ", 1252, "434146c9"}, {u"ΑΛΦΑ", 1253, "c1cbd6c1"},
      {u"ΑΛΦΑ", 1252, nullptr},         {u"ไทย", 874, "e4b7c2"},     {u"ไทย", 1252, nullptr},
      {u"TIẾNG", 1258, "5449caec4e47"}, {u"日本", 932, "93fa967b"},  {u"A😀", 1252, nullptr},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.Text);
    const std::optional<QByteArray> bytes = EncodeAnsiExactly(text, c.CodePage);
    // A null Bytes means nullopt is expected. "CAT?" shows that a literal '?' is accepted, unlike
    // the substitution EncodeAnsi makes.
    if (c.Bytes == nullptr) {
      EXPECT_FALSE(bytes.has_value()) << text.toStdString();
    } else {
      EXPECT_EQ(bytes, QByteArray::fromHex(c.Bytes)) << text.toStdString();
    }
  }
}

// Bytes of the code page that DecodeAnsi would take for UTF-8 are refused as well.
TEST(EncodeAnsiUnambiguously, RefusesBytesThatPassForUtf8) {
  EXPECT_EQ(EncodeAnsiUnambiguously(QStringLiteral("CAF\u00c9"), 1252), QByteArray("CAF\xc9"));
  // In 1252 these two characters encode to bytes that form a valid UTF-8 sequence, which
  // DecodeAnsi would read back as other text.
  EXPECT_EQ(EncodeAnsiUnambiguously(QStringLiteral("\u00c3\u00a9"), 1252), std::nullopt);
  // A character the page cannot hold is refused, as with EncodeAnsiExactly.
  EXPECT_EQ(EncodeAnsiUnambiguously(QStringLiteral("\u0416"), 1252), std::nullopt);
}

TEST(EncodeAnsiEscaping, EscapesOnlyWhatTheCodePageCannotHold) {
  // The callback gets a whole code point: 😀 arrives once as 128512, not as two surrogates. The
  // bytes it returns are inserted as they are.
  const AnsiEscape reference = [](char32_t c) { return "&#" + QByteArray::number(c) + ';'; };
  const struct {
    const char16_t* Text;
    int CodePage;
    QByteArray Bytes;
  } cases[] = {
      {u"CAFÉ", 1252, "CAF\xc9"},
      {u"ΛΕΞΗ é", 1252, "&#923;&#917;&#926;&#919; \xe9"},
      {u"ΛΕΞΗ é", 1253, "\xcb\xc5\xce\xc7 &#233;"},
      {u"A😀B", 1252, "A&#128512;B"},
      {u"?", 1252, "?"},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.Text);
    EXPECT_EQ(EncodeAnsiEscaping(text, c.CodePage, reference), c.Bytes) << text.toStdString();
  }
}

TEST(AnsiCodePageForLocale, FollowsTheLanguage) {
  const std::pair<const char*, int> table[] = {
      {"ru_RU", 1251}, {"uk_UA", 1251}, {"bg_BG", 1251}, {"be_BY", 1251}, {"sr_RS", 1251},
      {"mk_MK", 1251}, {"el_GR", 1253}, {"tr_TR", 1254}, {"az_AZ", 1254}, {"he_IL", 1255},
      {"ar_EG", 1256}, {"fa_IR", 1256}, {"ur_PK", 1256}, {"lt_LT", 1257}, {"lv_LV", 1257},
      {"et_EE", 1257}, {"pl_PL", 1250}, {"cs_CZ", 1250}, {"sk_SK", 1250}, {"hu_HU", 1250},
      {"sl_SI", 1250}, {"hr_HR", 1250}, {"ro_RO", 1250}, {"sq_AL", 1250}, {"bs_BA", 1250},
      {"th_TH", 874},  {"vi_VN", 1258}, {"ja_JP", 932},  {"ko_KR", 949},  {"zh_CN", 936},
      {"zh_SG", 936},  {"zh_TW", 950},  {"zh_HK", 950},  {"en_US", 1252}, {"de_DE", 1252},
      {"fr_CA", 1252}, {"C", 1252},
  };
  for (const auto& [name, codePage] : table) {
    EXPECT_EQ(AnsiCodePageForLocale(QLocale(QString::fromLatin1(name))), codePage) << name;
  }
}

TEST(LocaleAnsiCodePage, TakesAConvertibleOverrideAndOtherwiseTheLocale) {
  // Override values that are not accepted (65001 although numeric, "Greek", empty) fall back to
  // this page from the system locale.
  const int localeCodePage = AnsiCodePageForLocale(QLocale::system());
  const std::pair<QByteArray, int> table[] = {
      {"1251", 1251},       {"932", 932}, {"65001", localeCodePage}, {"Greek", localeCodePage},
      {"", localeCodePage},
  };
  for (const auto& [value, codePage] : table) {
    ForcedCodePage forced(value);
    EXPECT_EQ(LocaleAnsiCodePage(), codePage) << value.constData();
  }
}

TEST(FileCodePage, PrefersThePuzzleThenTheActiveSetThenTheLocale) {
  ForcedCodePage forced("1257");
  // The puzzle's set 161 wins over the active set. With no puzzle set (−1) the active set 204
  // decides, and with neither the forced locale page 1257 applies.
  EXPECT_EQ(FileCodePage(161, -1), 1253);
  EXPECT_EQ(FileCodePage(161, 204), 1253);
  EXPECT_EQ(FileCodePage(-1, 204), 1251);
  EXPECT_EQ(FileCodePage(-1, -1), 1257);
}

}  // namespace
}  // namespace vantrel
