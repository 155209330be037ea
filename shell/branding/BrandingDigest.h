#pragma once

#include <QString>
#include <QtGlobal>

namespace vantrel {

// The texts of a branding file that its check number vouches for. Picture paths and the version
// line are left out: a distributor may move the pictures without recomputing the check. Texts
// not given are empty.
struct BrandingTexts {
  QString Title{};
  QString Website{};
  QString Welcome1{};
  QString Welcome2{};
  QString AboutText{};

  friend bool operator==(const BrandingTexts&, const BrandingTexts&) = default;
};

// The check number of a branding file: 32-bit FNV-1a (offset basis 2166136261, prime 16777619)
// over the UTF-8 bytes of the title, the website, the two welcome texts and the about text, each
// followed by a line feed, and last the byte "1" when updates are allowed or "0" when not. No value
// of the file can hold a line feed, so moving text from one value into the next changes the
// bytes hashed. The 32-bit result is returned as the signed number the "check:" line holds.
//
// Branding files in use carry numbers made by this function: changing it refuses them all.
qint32 BrandingDigest(const BrandingTexts& texts, bool allowUpdates);

}  // namespace vantrel
