#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

namespace vantrel::autoupdate {

enum class SignatureCheck {
  Valid,
  Malformed,     // not a signature file, or a public key that is not one
  UntrustedKey,  // made with a key that none of the trusted keys is
  BadSignature,  // the package or the trusted comment was changed after signing
  WrongComment,  // signed for another product or version
};

// Checks a minisign signature (both the prehashed "ED" and the legacy "Ed" kind) of the package:
// the key that made it must be one of trustedKeys (the base64 lines of minisign public keys),
// the signature must fit the package and the global signature the trusted comment, and the
// trusted comment must be expectedComment, compared without regard to case. The package is read
// from its current position to its end, piece by piece for the prehashed kind.
SignatureCheck CheckPackageSignature(QIODevice& package, const QByteArray& signatureFile,
                                     const QStringList& trustedKeys,
                                     const QString& expectedComment);

// What a package of the product in that version must be signed with.
QString ExpectedTrustedComment(const QString& productName, const QString& versionText);

}  // namespace vantrel::autoupdate
