/*
 * Tests how the update catalogue is read. SplitCatalogue cuts the raw bytes into lines at "\r\n"
 * only. FindCatalogueEntry returns the first line whose name before the first "=" equals the
 * product name, in any capitals, and splits it into a version and a package address. The tests
 * then check ProductVersion comparison and VersionNumber parsing on their own.
 */
#include <gtest/gtest.h>

#include "autoupdate/Catalogue.h"

namespace vantrel::autoupdate {
namespace {

// Each case is a catalogue's text and the entry expected when looking up "Toy".
struct EntryCase {
  const char* Catalogue;
  const char* Version;  // nullptr when the product has no line
  const char* PackageUrl;
};

TEST(CatalogueTest, FindsTheProductsFirstLine) {
  // The rows show the rules. The name must match exactly, so spaces, a longer name or a plural all
  // fail. Only the first matching line counts. A version keeps three numbers: a missing one is 0,
  // a fourth is dropped and a word gives 0. A missing address is empty. A bare "\n" does not end a
  // line, so the rest of the catalogue stays in the address.
  const EntryCase cases[] = {
      {"Toy=1.2.3=http://u/toy.msi", "1.2.3", "http://u/toy.msi"},
      {"Other=9.9.9=http://u/o.msi\r\ntoy=1.2.3=http://u/t.msi", "1.2.3", "http://u/t.msi"},
      {"TOY=2.0.0=http://u/T.msi", "2.0.0", "http://u/T.msi"},
      {"Toy =1.0.0=http://u/t.msi", nullptr, nullptr},
      {" Toy=1.0.0=http://u/t.msi", nullptr, nullptr},
      {"Toy Deluxe=1.0.0=http://u/t.msi", nullptr, nullptr},
      {"Toys=1.0.0=http://u/t.msi", nullptr, nullptr},
      {"Toy=1.0.0=http://u/first.msi\r\nToy=2.0.0=http://u/second.msi", "1.0.0",
       "http://u/first.msi"},
      {"Toy=1.0.0=http://u/get?file=toy.msi&x=1", "1.0.0", "http://u/get?file=toy.msi&x=1"},
      {"Toy=1.2.3.4=http://u/t.msi", "1.2.3", "http://u/t.msi"},
      {"Toy=1.2=http://u/t.msi", "1.2.0", "http://u/t.msi"},
      {"Toy=1.x.3=http://u/t.msi", "1.0.3", "http://u/t.msi"},
      {"Toy=1.2.3", "1.2.3", ""},
      {"Toy=-1.2.3=u", "-1.2.3", "u"},
      {"Toy=1.0.0=http://u/a.msi\nOther=2.0.0=http://u/b.msi", "1.0.0",
       "http://u/a.msi\nOther=2.0.0=http://u/b.msi"},
      {"Other=2.0.0=http://u/b.msi\nToy=1.0.0=http://u/a.msi", nullptr, nullptr},
      {"", nullptr, nullptr},
      {"\r\n\r\n", nullptr, nullptr},
  };
  for (const EntryCase& item : cases) {
    const QStringList lines = SplitCatalogue(QByteArray(item.Catalogue));
    const std::optional<CatalogueEntry> entry = FindCatalogueEntry(lines, QStringLiteral("Toy"));
    // ASSERT ends the whole loop at the first case whose presence differs, so later cases are then
    // not checked.
    ASSERT_EQ(entry.has_value(), item.Version != nullptr) << item.Catalogue;
    if (!entry) continue;
    EXPECT_EQ(entry->Version.Text(), QString::fromLatin1(item.Version)) << item.Catalogue;
    EXPECT_EQ(entry->PackageUrl, QString::fromLatin1(item.PackageUrl)) << item.Catalogue;
  }
}

TEST(CatalogueTest, EmptyCatalogueHasNoLines) {
  EXPECT_TRUE(SplitCatalogue(QByteArray()).isEmpty());
  // A trailing "\r\n" leaves one empty last line, so "a\r\nb\r\n" gives three lines.
  EXPECT_EQ(SplitCatalogue("a\r\nb\r\n"), (QStringList{"a", "b", ""}));
}

TEST(CatalogueTest, ProductNameMatchesInAnyCapitals) {
  const QStringList lines{QStringLiteral("vantrelcrossword=1.0.0=x")};
  EXPECT_TRUE(FindCatalogueEntry(lines, QStringLiteral("VantrelCrossword")));
  EXPECT_FALSE(FindCatalogueEntry(lines, QStringLiteral("Vantrel")));
}

TEST(CatalogueTest, VersionsCompareAsNumbers) {
  struct Case {
    ProductVersion Latest;
    ProductVersion Current;
    bool Newer;
  };
  // Versions compare number by number from the first: 2.10.0 is newer than 2.9.0, but 2.99.99 is
  // older than 3.0.0. A negative number is still a number, so 0.0.0 is newer than -1.5.5.
  const Case cases[] = {
      {{1, 0, 0}, {1, 0, 0}, false}, {{2, 10, 0}, {2, 9, 0}, true}, {{2, 99, 99}, {3, 0, 0}, false},
      {{1, 10, 0}, {1, 9, 7}, true}, {{1, 0, 1}, {1, 0, 0}, true},  {{1, 1, 0}, {1, 0, 99}, true},
      {{0, 0, 0}, {-1, 5, 5}, true}, {{1, 2, 3}, {1, 2, 4}, false},
  };
  for (const Case& item : cases) {
    EXPECT_EQ(item.Latest.IsNewerThan(item.Current), item.Newer)
        << item.Latest.Text().toStdString() << " against " << item.Current.Text().toStdString();
  }
}

TEST(CatalogueTest, VersionNumbersOfText) {
  EXPECT_EQ(VersionNumber(QStringLiteral("12")), 12);
  EXPECT_EQ(VersionNumber(QStringLiteral("-3")), -3);
  EXPECT_EQ(VersionNumber(QStringLiteral("")), 0);
  EXPECT_EQ(VersionNumber(QStringLiteral("seven")), 0);
  // Text too large for the number type gives 0, as empty or non-numeric text does.
  EXPECT_EQ(VersionNumber(QStringLiteral("99999999999")), 0);
}

}  // namespace
}  // namespace vantrel::autoupdate
