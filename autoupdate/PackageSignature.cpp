/*
 * Verifies a downloaded package against a minisign signature file with libsodium. The file is
 * parsed into algorithm, key id, signature, trusted comment and global signature, and the key id
 * picks the first trusted public key with the same id. The package, or its BLAKE2b digest, is then
 * checked against the signature, and the signature plus the trusted comment against the global
 * signature. The comment is compared with the expected one only at the end, and each failing stage
 * returns its own SignatureCheck value.
 */
#include "autoupdate/PackageSignature.h"

#include <sodium.h>

#include <QIODevice>
#include <QList>
#include <optional>

namespace vantrel::autoupdate {

namespace {

// Decoded layouts: a signature is 2 algorithm bytes, 8 key-id bytes and 64 signature bytes (74 in
// all); a public key is 2, 8 and 32 bytes (42).
constexpr qsizetype kAlgorithmSize = 2;
constexpr qsizetype kKeyIdSize = 8;
constexpr qsizetype kSignatureSize = crypto_sign_BYTES;
constexpr qsizetype kPublicKeySize = crypto_sign_PUBLICKEYBYTES;
const QByteArray kTrustedCommentPrefix = "trusted comment: ";

struct PublicKey {
  QByteArray KeyId;
  QByteArray Key;
};

struct SignatureFile {
  QByteArray Algorithm;
  QByteArray KeyId;
  QByteArray Signature;
  QByteArray TrustedComment;
  QByteArray GlobalSignature;
};

QByteArray DecodeBase64(const QByteArray& text) {
  // Base64 never decodes to more bytes than its text has, so text.size() is enough room, and the
  // result is then cut to the decoded length. Any invalid character, whitespace included since no
  // ignore set is passed, gives an empty result, which the callers' size checks then reject.
  QByteArray decoded(text.size(), '\0');
  size_t length = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(decoded.data()), decoded.size(),
                        text.constData(), text.size(), nullptr, &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0) {
    return {};
  }
  decoded.truncate(static_cast<qsizetype>(length));
  return decoded;
}

std::optional<PublicKey> ReadPublicKey(const QString& base64) {
  const QByteArray bytes = DecodeBase64(base64.trimmed().toLatin1());
  if (bytes.size() != kAlgorithmSize + kKeyIdSize + kPublicKeySize || !bytes.startsWith("Ed")) {
    return std::nullopt;
  }
  return PublicKey{bytes.mid(kAlgorithmSize, kKeyIdSize), bytes.mid(kAlgorithmSize + kKeyIdSize)};
}

// Expects at least four lines: an untrusted comment that is never read, the signature, the trusted
// comment and the global signature. A CR before each LF is dropped so CRLF files parse too.
std::optional<SignatureFile> ReadSignatureFile(const QByteArray& text) {
  QList<QByteArray> lines = text.split('\n');
  for (QByteArray& line : lines) {
    if (line.endsWith('\r')) line.chop(1);
  }
  if (lines.size() < 4 || !lines.at(2).startsWith(kTrustedCommentPrefix)) return std::nullopt;
  const QByteArray signature = DecodeBase64(lines.at(1));
  const QByteArray global = DecodeBase64(lines.at(3));
  if (signature.size() != kAlgorithmSize + kKeyIdSize + kSignatureSize ||
      global.size() != kSignatureSize) {
    return std::nullopt;
  }
  const QByteArray algorithm = signature.left(kAlgorithmSize);
  // Only the two minisign kinds pass. The case of the second letter then decides how SignedMessage
  // builds the message.
  if (algorithm != "Ed" && algorithm != "ED") return std::nullopt;
  return SignatureFile{algorithm, signature.mid(kAlgorithmSize, kKeyIdSize),
                       signature.mid(kAlgorithmSize + kKeyIdSize),
                       lines.at(2).mid(kTrustedCommentPrefix.size()), global};
}

bool Verifies(const QByteArray& signature, const QByteArray& message, const QByteArray& key) {
  return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                     reinterpret_cast<const unsigned char*>(message.constData()),
                                     static_cast<unsigned long long>(message.size()),
                                     reinterpret_cast<const unsigned char*>(key.constData())) == 0;
}

// The prehashed kind signs the package's 64-byte BLAKE2b digest instead of the package itself,
// so only the legacy kind needs the whole package in memory.
QByteArray SignedMessage(const SignatureFile& signature, QIODevice& package) {
  if (signature.Algorithm != "ED") return package.readAll();
  crypto_generichash_state state;
  // No key is used, and the output is the largest size, 64 bytes, which is what the prehashed kind
  // signs.
  crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
  QByteArray piece(64 * 1024, '\0');
  // The loop stops when read returns 0 at the end or -1 on a read error.
  for (qint64 count; (count = package.read(piece.data(), piece.size())) > 0;) {
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(piece.constData()),
                              static_cast<unsigned long long>(count));
  }
  QByteArray digest(crypto_generichash_BYTES_MAX, '\0');
  crypto_generichash_final(&state, reinterpret_cast<unsigned char*>(digest.data()), digest.size());
  return digest;
}

}  // namespace

QString ExpectedTrustedComment(const QString& productName, const QString& versionText) {
  return productName + QLatin1Char(' ') + versionText;
}

SignatureCheck CheckPackageSignature(QIODevice& package, const QByteArray& signatureFile,
                                     const QStringList& trustedKeys,
                                     const QString& expectedComment) {
  // sodium_init may be called on every check; a negative result means the library could not start,
  // and that is reported as Malformed.
  if (sodium_init() < 0) return SignatureCheck::Malformed;
  const std::optional<SignatureFile> signature = ReadSignatureFile(signatureFile);
  if (!signature) return SignatureCheck::Malformed;

  std::optional<PublicKey> signer;
  for (const QString& trusted : trustedKeys) {
    std::optional<PublicKey> key = ReadPublicKey(trusted);
    // Trusted entries that do not decode as keys are skipped rather than failing the check, and
    // the first one with a matching key id is used.
    if (key && key->KeyId == signature->KeyId) {
      signer = key;
      break;
    }
  }
  if (!signer) return SignatureCheck::UntrustedKey;

  // The global signature covers the 64 raw signature bytes followed by the trusted comment text. A
  // changed comment therefore fails here, before the comparison below.
  if (!Verifies(signature->Signature, SignedMessage(*signature, package), signer->Key) ||
      !Verifies(signature->GlobalSignature, signature->Signature + signature->TrustedComment,
                signer->Key)) {
    return SignatureCheck::BadSignature;
  }
  // The comment is compared only once it is known to be signed, with case ignored: "Foo 1.2.3"
  // matches "foo 1.2.3".
  if (QString::fromUtf8(signature->TrustedComment).compare(expectedComment, Qt::CaseInsensitive) !=
      0) {
    return SignatureCheck::WrongComment;
  }
  return SignatureCheck::Valid;
}

}  // namespace vantrel::autoupdate
