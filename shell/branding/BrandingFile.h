#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "shell/branding/BrandingDigest.h"

namespace vantrel {

// What a branding file says, before anything is checked. Each value is trimmed of spaces.
//
// The file is text, one entry per line. Empty lines and lines starting with ";" are comments.
// Any other line starting with one of the keys "check:", "version:", "title:", "website:",
// "banner:", "welcome1:", "welcome2:", "aboutbanner:", "abouttext:" or "allowupdates:" (in any
// case) sets that value to the rest of the line, as written; a later line replaces an earlier one
// with the same key, and lines with any other start are ignored.
struct BrandingFileContents {
  qint32 Check = 0;  // a file without a check line counts as 0
  QString Version;
  BrandingTexts Texts;
  QString Banner;  // picture paths, as written
  QString AboutBanner;
  bool AllowUpdates = true;  // on unless an "allowupdates:" line reads 0

  friend bool operator==(const BrandingFileContents&, const BrandingFileContents&) = default;
};

// Interprets the text of a branding file, whose lines may end with CR LF, LF or CR. Nothing when
// a "check:" or "allowupdates:" value is not a whole number in the 32-bit range: such a file is
// ignored as a whole.
std::optional<BrandingFileContents> ParseBrandingFile(const QString& text);

// Reads and interprets the file, written in the system's ANSI code page (or in UTF-8). Nothing
// when it cannot be read, is not text or is malformed.
std::optional<BrandingFileContents> ReadBrandingFile(const QString& path);

// The lines of a file that reads back as these contents (each value already trimmed and free of
// line breaks), led by a few comment lines.
QStringList BrandingFileLines(const BrandingFileContents& contents);

// The version a branding file must name to be accepted: this program's major and minor version
// ("1.2"). A file made for another version may name texts that no longer fit.
QString BrandingVersion();

// A file for this version whose texts and update flag are vouched for by its check number, with
// the given texts, pictures and flag.
BrandingFileContents MakeBrandingFile(const BrandingTexts& texts, const QString& banner,
                                      const QString& aboutBanner, bool allowUpdates);

// Whether the file may brand this program: it names this version and its check number matches
// its texts and update flag, so a text edited after the check was made refuses the whole file.
bool IsAcceptedBranding(const BrandingFileContents& contents);

}  // namespace vantrel
