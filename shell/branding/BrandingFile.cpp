/*
 * Reads, writes and validates branding files made of "key: value" lines. Parsing matches each
 * trimmed line against the key table and stores text values and whole numbers in
 * BrandingFileContents. Writing walks the same table to produce one line per key, with the check
 * line last. A file is accepted only when its version line equals the program's major and minor
 * version and its check number matches the digest of its texts and updates flag.
 */
#include "shell/branding/BrandingFile.h"

#include "Version.h"
#include "engine/TextTrim.h"
#include "files/FileText.h"
#include "platform/AnsiCodePage.h"

namespace vantrel {

namespace {

enum class Entry {
  Check,
  Version,
  Title,
  Website,
  Banner,
  Welcome1,
  Welcome2,
  AboutBanner,
  AboutText,
  AllowUpdates
};

struct Key {
  QLatin1StringView Name;
  Entry Meaning;
};

// In the order a line is tested against them. No key starts another, so the order only fixes
// the order in which a written file lists them.
constexpr Key kKeys[] = {
    {QLatin1StringView("check:"), Entry::Check},
    {QLatin1StringView("version:"), Entry::Version},
    {QLatin1StringView("title:"), Entry::Title},
    {QLatin1StringView("website:"), Entry::Website},
    {QLatin1StringView("banner:"), Entry::Banner},
    {QLatin1StringView("welcome1:"), Entry::Welcome1},
    {QLatin1StringView("welcome2:"), Entry::Welcome2},
    {QLatin1StringView("aboutbanner:"), Entry::AboutBanner},
    {QLatin1StringView("abouttext:"), Entry::AboutText},
    {QLatin1StringView("allowupdates:"), Entry::AllowUpdates},
};

// The text an entry sets, or null for the two number entries. Contents may be const.
template <typename Contents>
auto TextOf(Contents& contents, Entry entry) -> decltype(&contents.Version) {
  // The return type is a pointer to the same kind of member as Version, so it points to const when
  // contents is const, and ValueOf can share this switch with Apply.
  switch (entry) {
    case Entry::Version:
      return &contents.Version;
    case Entry::Title:
      return &contents.Texts.Title;
    case Entry::Website:
      return &contents.Texts.Website;
    case Entry::Banner:
      return &contents.Banner;
    case Entry::Welcome1:
      return &contents.Texts.Welcome1;
    case Entry::Welcome2:
      return &contents.Texts.Welcome2;
    case Entry::AboutBanner:
      return &contents.AboutBanner;
    case Entry::AboutText:
      return &contents.Texts.AboutText;
    case Entry::Check:
    case Entry::AllowUpdates:
      break;
  }
  return nullptr;
}

// False when a number entry does not hold a whole number.
bool Apply(BrandingFileContents& contents, Entry entry, const QString& value) {
  // Text entries take the value as it is, empty included. The two number entries need a whole
  // number, and for allowupdates any nonzero number means allowed.
  if (QString* text = TextOf(contents, entry)) {
    *text = value;
    return true;
  }
  const std::optional<int> number = ParseWholeNumber(value);
  if (!number) return false;
  if (entry == Entry::Check) {
    contents.Check = *number;
  } else {
    contents.AllowUpdates = *number != 0;
  }
  return true;
}

QString ValueOf(const BrandingFileContents& contents, Entry entry) {
  switch (entry) {
    case Entry::Check:
      return QString::number(contents.Check);
    case Entry::AllowUpdates:
      return contents.AllowUpdates ? QStringLiteral("1") : QStringLiteral("0");
    default:
      // Only text entries reach here, so TextOf does not return null on this path.
      return *TextOf(contents, entry);
  }
}

}  // namespace

std::optional<BrandingFileContents> ParseBrandingFile(const QString& text) {
  BrandingFileContents contents;
  // Lines are trimmed, and blank lines and lines starting with ';' are skipped. A key matches
  // case-insensitively at the start of a line and its trimmed rest becomes the value, so "Title:
  // My Puzzles " sets the title to "My Puzzles". Lines that match no key are ignored, a repeated
  // key keeps its last value, and a bad number refuses the whole file.
  for (const QStringView rawLine : SplitLines(text)) {
    const QString line = TrimSpaces(rawLine.toString());
    if (line.isEmpty() || line.startsWith(u';')) continue;
    for (const Key& key : kKeys) {
      if (!line.startsWith(key.Name, Qt::CaseInsensitive)) continue;
      if (!Apply(contents, key.Meaning, TrimSpaces(line.mid(key.Name.size())))) {
        return std::nullopt;
      }
      break;
    }
  }
  return contents;
}

std::optional<BrandingFileContents> ReadBrandingFile(const QString& path) {
  const FileBytes file = ReadFileBytes(path);
  // Any outcome other than a successful read gives no contents; the bytes read are decoded with
  // the locale's ANSI code page.
  if (file.Result != FileBytes::Outcome::Read) return std::nullopt;
  return ParseBrandingFile(DecodeAnsi(file.Bytes, LocaleAnsiCodePage()));
}

QStringList BrandingFileLines(const BrandingFileContents& contents) {
  QStringList lines = FileBanner(QStringLiteral("; VantrelCrossword branding file"));
  // The check line goes last, after everything it vouches for.
  for (const Key& key : kKeys) {
    if (key.Meaning == Entry::Check) continue;
    // The value follows one space and the whole line is trimmed, so an empty title is written as
    // "title:" alone, which parses back to an empty title.
    lines << TrimSpaces(key.Name + u' ' + ValueOf(contents, key.Meaning));
  }
  lines << QStringLiteral("check: ") + ValueOf(contents, Entry::Check);
  return lines;
}

// Only major and minor count, so every revision of 3.1 writes and expects the version "3.1", while
// 3.2 expects something else.
QString BrandingVersion() {
  return QString::number(VersionMajor) + u'.' + QString::number(VersionMinor);
}

BrandingFileContents MakeBrandingFile(const BrandingTexts& texts, const QString& banner,
                                      const QString& aboutBanner, bool allowUpdates) {
  BrandingFileContents contents;
  contents.Version = BrandingVersion();
  contents.Texts = texts;
  contents.Banner = banner;
  contents.AboutBanner = aboutBanner;
  contents.AllowUpdates = allowUpdates;
  // The check is computed from the same texts and flag that IsAcceptedBranding hashes, so these
  // contents pass that test while the program's major and minor version stay the same.
  contents.Check = BrandingDigest(texts, allowUpdates);
  return contents;
}

bool IsAcceptedBranding(const BrandingFileContents& contents) {
  return contents.Version == BrandingVersion() &&
         contents.Check == BrandingDigest(contents.Texts, contents.AllowUpdates);
}

}  // namespace vantrel
