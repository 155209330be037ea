/*
 * Computes a branding file's check number with FNV-1a over its texts and its updates flag.
 */
#include "shell/branding/BrandingDigest.h"

#include <QByteArray>

namespace vantrel {

namespace {

constexpr quint32 kOffsetBasis = 2166136261u;
constexpr quint32 kPrime = 16777619u;

quint32 Mix(quint32 hash, const QByteArray& bytes) {
  // Each byte is XORed in and the hash is then multiplied by the prime. Unsigned overflow keeps
  // the hash modulo 2^32, and the final cast makes values of 2^31 and above negative.
  for (const char byte : bytes) {
    hash ^= static_cast<quint8>(byte);
    hash *= kPrime;
  }
  return hash;
}

}  // namespace

qint32 BrandingDigest(const BrandingTexts& texts, bool allowUpdates) {
  quint32 hash = kOffsetBasis;
  for (const QString* text :
       {&texts.Title, &texts.Website, &texts.Welcome1, &texts.Welcome2, &texts.AboutText}) {
    hash = Mix(hash, text->toUtf8() + '\n');
  }
  hash = Mix(hash, allowUpdates ? QByteArray("1") : QByteArray("0"));
  return static_cast<qint32>(hash);
}

}  // namespace vantrel
