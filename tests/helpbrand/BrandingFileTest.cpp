/*
 * Tests reading branding files. LoadBranding returns a Branding with BrandingActive false unless
 * the file passes its checks. In the cases below these checks are a version of exactly 1.2 and a
 * check number equal to BrandingDigest of the file's five texts and its update flag. Load writes
 * the given text into the test's own program folder as brand.txt and reads it back by that bare
 * name, so each call replaces the previous file. The other tests cover picture loading, a
 * write-then-read round trip, the application title and how welcome texts reach the main window.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shell/branding/BrandingFile.h"
#include "shell/branding/LoadBranding.h"

namespace vantrel {
namespace {

// Builds the line that makes a file accepted for these texts; the default of true suits a file
// with no allowupdates line, since updates then stay on.
QString CheckLine(const BrandingTexts& texts, bool allowUpdates = true) {
  return QStringLiteral("check: ") + QString::number(BrandingDigest(texts, allowUpdates));
}

// Only title and website are set; the other three texts are empty, and the check is made over all
// five.
const BrandingTexts kClub{.Title = QStringLiteral("Puzzle Club"),
                          .Website = QStringLiteral("www.puzzleclub.example")};

// A branding file in a program folder of its own, read as the program reads it at start-up.
class BrandingFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(programFolder_.isValid());
    // Sets the same code page as the tool test, so bytes above 127 are decoded as code page 1252.
    qputenv("VANTREL_ANSI_CODEPAGE", "1252");
  }

  QString Folder() const { return programFolder_.path(); }

  void Write(const QString& name, const QByteArray& bytes) {
    QFile file(programFolder_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  Branding Load(const QString& text) {
    // Written as UTF-8, which matches the code page only for ASCII text; the accented test writes
    // its bytes with Write instead.
    Write(QStringLiteral("brand.txt"), text.toUtf8());
    return LoadBranding(QStringLiteral("brand.txt"), Folder());
  }

  QTemporaryDir programFolder_;
};

TEST_F(BrandingFileTest, AcceptsOrRefusesTheWholeFile) {
  struct Case {
    const char* What;
    QString Text;
    bool Accepted;
  };
  const BrandingTexts none;
  const BrandingTexts edited{.Title = QStringLiteral("Puzzle Club!"), .Website = kClub.Website};
  // Version is compared as text, so 1.20 is refused. An off check needs an explicit allowupdates
  // line. "yes" with an on check is refused. A change to any text after the check was made is
  // refused unless the check is remade for the new text.
  const Case cases[] = {
      {"keys in any case",
       "Version: 1.2\nTITLE: Puzzle Club\nWebSite: www.puzzleclub.example\nCheck: " +
           QString::number(BrandingDigest(kClub, true)),
       true},
      {"version with spaces around it", "version:   1.2  \n" + CheckLine(none), true},
      {"version 1.20", "version: 1.20\n" + CheckLine(none), false},
      {"another version", "version: 1.3\n" + CheckLine(none), false},
      {"no version line", CheckLine(none), false},
      {"comments, version and the check of empty texts",
       "; made by hand\n\n;title: not read\nversion: 1.2\n" + CheckLine(none), true},
      {"check of empty texts with updates off, but no allowupdates line",
       "version: 1.2\n" + CheckLine(none, false), false},
      {"allowupdates: yes with a matching check",
       "version: 1.2\nallowupdates: yes\n" + CheckLine(none), false},
      {"allowupdates: 0 with its check", "version: 1.2\nallowupdates: 0\n" + CheckLine(none, false),
       true},
      {"title edited after the check was made",
       "version: 1.2\ntitle: Puzzle Club!\nwebsite: www.puzzleclub.example\n" + CheckLine(kClub),
       false},
      {"the same, with the check made for the edit",
       "version: 1.2\ntitle: Puzzle Club!\nwebsite: www.puzzleclub.example\n" + CheckLine(edited),
       true},
      {"check that is not a number", "version: 1.2\ncheck: abc", false},
      {"check beyond 32 bits", "version: 1.2\ncheck: 99999999999", false},
      {"no check line where the digest is not 0", "version: 1.2\ntitle: Puzzle Club", false},
      {"pictures are not covered by the check",
       "version: 1.2\nbanner: top.bmp\naboutbanner: about.bmp\n" + CheckLine(none), true},
      {"lines with other starts are ignored",
       "[branding]\ncolour: red\ntitles: many\nversion: 1.2\n" + CheckLine(none), true},
      {"lines ended by CR LF",
       "version: 1.2\r\ntitle: Puzzle Club\r\nwebsite: "
       "www.puzzleclub.example\r\n" +
           CheckLine(kClub) + "\r\n",
       true},
  };
  for (const Case& c : cases) {
    // Only acceptance is compared here; the values read are checked in the next test.
    EXPECT_EQ(Load(c.Text).BrandingActive, c.Accepted) << c.What;
  }
}

TEST_F(BrandingFileTest, AcceptedFileSetsTheBrandingVariables) {
  const BrandingTexts texts{QStringLiteral("Puzzle Club"), QStringLiteral("www.puzzleclub.example"),
                            QStringLiteral("Welcome to the club's puzzle maker."),
                            QStringLiteral("Ask Anna for help."),
                            QStringLiteral("Made for the Puzzle Club.")};
  // Keys in any letter case, spaces around keys and values, and version after the texts are all
  // accepted, with values trimmed.
  const Branding branding = Load(
      "  Title:   Puzzle Club  \n"
      "website: www.puzzleclub.example\n"
      "welcome1: Welcome to the club's puzzle maker.\n"
      "WELCOME2: Ask Anna for help.\n"
      "abouttext: Made for the Puzzle Club.\n"
      "allowupdates: 0\n"
      "version: 1.2\n" +
      CheckLine(texts, false));
  ASSERT_TRUE(branding.BrandingActive);
  EXPECT_EQ(branding.BrandTitle, texts.Title);
  EXPECT_EQ(branding.BrandWebsite, texts.Website);
  EXPECT_EQ(branding.BrandWelcome1, texts.Welcome1);
  EXPECT_EQ(branding.BrandWelcome2, texts.Welcome2);
  EXPECT_EQ(branding.BrandAboutText, texts.AboutText);
  EXPECT_FALSE(branding.BrandAllowUpdates);
  // With no banner lines both pictures stay null images.
  EXPECT_TRUE(branding.BrandBanner.isNull());
  EXPECT_TRUE(branding.BrandAboutBanner.isNull());
}

TEST_F(BrandingFileTest, LaterLineReplacesEarlierAndUpdatesStayOnWithoutTheirLine) {
  // Later lines win: version 1.1 is replaced by 1.2, and allowupdates 0 by 7, which reads as on,
  // so the check is made with updates on.
  const Branding branding = Load(
      "title: First\nversion: 1.1\ntitle: Puzzle Club\nversion: 1.2\n"
      "website: www.puzzleclub.example\nallowupdates: 0\nallowupdates: 7\n" +
      CheckLine(kClub, true));
  ASSERT_TRUE(branding.BrandingActive);
  EXPECT_EQ(branding.BrandTitle, QStringLiteral("Puzzle Club"));
  EXPECT_TRUE(branding.BrandAllowUpdates);
  // A file with no allowupdates line leaves updates allowed.
  EXPECT_TRUE(Load("version: 1.2\n" + CheckLine({})).BrandAllowUpdates);
}

TEST_F(BrandingFileTest, NoFileNoBranding) {
  // An empty name, a missing file and a file holding a NUL and control bytes are all refused.
  EXPECT_FALSE(LoadBranding(QString(), Folder()).BrandingActive);
  EXPECT_FALSE(LoadBranding(QStringLiteral("missing.txt"), Folder()).BrandingActive);
  // The length 15 keeps the embedded NUL and the bytes after it, which a plain C string would
  // drop.
  Write(QStringLiteral("binary.txt"), QByteArray("version: 1.2\0\x01\x02", 15));
  EXPECT_FALSE(LoadBranding(QStringLiteral("binary.txt"), Folder()).BrandingActive);
}

TEST_F(BrandingFileTest, BareNameIsLookedForInTheProgramFolderAndAPathIsTakenAsItIs) {
  QTemporaryDir elsewhere;
  const QString text = "version: 1.2\n" + CheckLine({});
  QFile file(elsewhere.filePath(QStringLiteral("brand.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.toUtf8());
  file.close();

  // file.fileName() is a full path and is used as given, whatever program folder is passed.
  EXPECT_TRUE(LoadBranding(file.fileName(), Folder()).BrandingActive);
  // A bare name is looked for only in the program folder passed, not in the folder holding the
  // file.
  EXPECT_FALSE(LoadBranding(QStringLiteral("brand.txt"), Folder()).BrandingActive);
  EXPECT_TRUE(LoadBranding(QStringLiteral("brand.txt"), elsewhere.path()).BrandingActive);
}

TEST_F(BrandingFileTest, TextIsReadInTheAnsiCodePage) {
  const BrandingTexts texts{.Title = QStringLiteral("Caf\u00e9 Crosswords")};
  // The accented letter is written as its raw code page byte; CheckLine is ASCII, so toLatin1
  // keeps it unchanged.
  Write(QStringLiteral("brand.txt"),
        "version: 1.2\r\ntitle: Caf\xe9 Crosswords\r\n" + CheckLine(texts).toLatin1() + "\r\n");
  const Branding branding = LoadBranding(QStringLiteral("brand.txt"), Folder());
  ASSERT_TRUE(branding.BrandingActive);
  EXPECT_EQ(branding.BrandTitle, texts.Title);
}

TEST_F(BrandingFileTest, PicturesLoadFromTheProgramFolderOrWhereTheyAreNamed) {
  // The banner's relative path, written with a backslash, is resolved against the program folder,
  // while the About banner is an absolute path in another folder.
  ASSERT_TRUE(QDir(Folder()).mkdir(QStringLiteral("pictures")));
  QImage top(40, 10, QImage::Format_RGB32);
  top.fill(Qt::red);
  ASSERT_TRUE(top.save(programFolder_.filePath(QStringLiteral("pictures/top.bmp")), "BMP"));
  QTemporaryDir art;
  QImage about(30, 20, QImage::Format_RGB32);
  about.fill(Qt::blue);
  const QString aboutPath = art.filePath(QStringLiteral("about.png"));
  ASSERT_TRUE(about.save(aboutPath, "PNG"));

  Branding branding = Load("version: 1.2\nbanner: pictures\\top.bmp\naboutbanner: " + aboutPath +
                           "\n" + CheckLine({}));
  ASSERT_TRUE(branding.BrandingActive);
  EXPECT_EQ(branding.BrandBanner.size(), QSize(40, 10));
  EXPECT_EQ(branding.BrandAboutBanner.size(), QSize(30, 20));

  // A picture that cannot be loaded is left out; the rest of the branding stays.
  Write(QStringLiteral("broken.bmp"), "not a picture");
  // broken.bmp exists but is not a picture and none.gif does not exist; both give null images
  // while the branding stays active.
  branding = Load("version: 1.2\nbanner: broken.bmp\naboutbanner: none.gif\n" + CheckLine({}));
  EXPECT_TRUE(branding.BrandingActive);
  EXPECT_TRUE(branding.BrandBanner.isNull());
  EXPECT_TRUE(branding.BrandAboutBanner.isNull());
}

TEST(BrandingFileLinesTest, ReadBackAsWritten) {
  // The About text contains ';' and ':' and must survive the round trip, so neither is taken as a
  // comment or key marker inside a value.
  const BrandingFileContents contents =
      MakeBrandingFile({QStringLiteral("Puzzle Club"), QStringLiteral("www.puzzleclub.example"),
                        QStringLiteral("Hello"), QString(), QStringLiteral("About; us: here")},
                       QStringLiteral("pictures\\top.bmp"), QString(), false);
  const std::optional<BrandingFileContents> read =
      ParseBrandingFile(BrandingFileLines(contents).join(QStringLiteral("\r\n")));
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, contents);
  // The made file carries a check that the reader accepts, not just text that parses.
  EXPECT_TRUE(IsAcceptedBranding(*read));
}

TEST(ApplicationTitleTest, IsTheBrandTitleWhenThereIsOne) {
  Branding branding;
  // The product name is used when branding is inactive, and also when it is active but has no
  // title.
  EXPECT_EQ(ApplicationTitle(branding), QStringLiteral("VantrelCrossword"));
  branding.BrandingActive = true;
  EXPECT_EQ(ApplicationTitle(branding), QStringLiteral("VantrelCrossword"));
  branding.BrandTitle = QStringLiteral("Puzzle Club");
  EXPECT_EQ(ApplicationTitle(branding), QStringLiteral("Puzzle Club"));
}

TEST(MainWindowBrandingTest, WelcomeTextsAreReplacedTogether) {
  Branding branding;
  branding.BrandTitle = QStringLiteral("Puzzle Club");
  branding.BrandWelcome1 = QStringLiteral("Hello");
  // With no accepted file the title is not used as the caption, even though it is set.
  EXPECT_TRUE(BrandingOfMainWindow(branding).Caption.isEmpty()) << "no accepted file";
  EXPECT_FALSE(BrandingOfMainWindow(branding).ReplaceWelcome);

  branding.BrandingActive = true;
  MainWindowBranding window = BrandingOfMainWindow(branding);
  EXPECT_EQ(window.Caption, QStringLiteral("Puzzle Club"));
  // Welcome texts are replaced as a pair: one set welcome is enough, and the other is replaced
  // with empty text.
  EXPECT_TRUE(window.ReplaceWelcome);
  EXPECT_EQ(window.Welcome1, QStringLiteral("Hello"));
  EXPECT_EQ(window.Welcome2, QString());

  branding.BrandWelcome1.clear();
  window = BrandingOfMainWindow(branding);
  // With both welcome texts empty, the built-in welcome stays.
  EXPECT_FALSE(window.ReplaceWelcome);
}

}  // namespace
}  // namespace vantrel
