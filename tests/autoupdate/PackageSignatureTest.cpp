/*
 * Tests that CheckPackageSignature accepts a minisign signature only when it covers these exact
 * package bytes, comes from a listed key and carries the expected trusted comment, and that it
 * sorts every other case into BadSignature, WrongComment, UntrustedKey or Malformed. The fixture
 * writes the package into a temporary folder and signs that file with the minisign tool through
 * SigningKey. It then reads back the .minisig file and checks it against an in-memory copy of the
 * package.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "UpdateServer.h"
#include "autoupdate/PackageSignature.h"

namespace vantrel::autoupdate {
namespace {

using testing::ReadAll;
using testing::SigningKey;

class PackageSignatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // IsValid is false when minisign could not make a key pair, so this stops the test before
    // anything is signed with an empty key.
    ASSERT_TRUE(key_.IsValid() && other_.IsValid()) << "minisign could not make keys";
    QFile file(Package());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Signing reads this file on disk while Check reads package_ in memory; both start identical,
    // so a tamper test changes only the in-memory side.
    file.write(package_);
  }

  QString Package() const { return folder_.filePath(QStringLiteral("Toy-1.1.0.msi")); }

  // Each call overwrites the previous .minisig, so the returned bytes are the signature from this
  // call alone.
  QByteArray SignedBy(const SigningKey& key, const QString& comment, bool legacy = false) {
    EXPECT_TRUE(key.Sign(Package(), comment, legacy));
    return ReadAll(Package() + QStringLiteral(".minisig"));
  }

  // QBuffer needs a non-const QByteArray to wrap, and taking the package by value gives it one
  // without touching the caller's bytes.
  static SignatureCheck Check(QByteArray package, const QByteArray& signature,
                              const QStringList& keys, const QString& comment = "Toy 1.1.0") {
    QBuffer buffer(&package);
    buffer.open(QIODevice::ReadOnly);
    return CheckPackageSignature(buffer, signature, keys, comment);
  }
  SignatureCheck Check(const QByteArray& package, const QByteArray& signature) {
    // key_ is listed second, so acceptance cannot rely on the signing key being the first in the
    // list.
    return Check(package, signature, {other_.PublicKey(), key_.PublicKey()});
  }

  QTemporaryDir folder_;
  SigningKey key_;
  SigningKey other_;
  // The explicit size 17 keeps the NUL byte, which would otherwise end the literal; 5000 repeats
  // give 85,000 bytes.
  QByteArray package_ = QByteArray("package bytes \x00\x01\x02", 17).repeated(5000);
};

TEST_F(PackageSignatureTest, AcceptsATrustedKeysSignatureOfThisVersion) {
  EXPECT_EQ(Check(package_, SignedBy(key_, QStringLiteral("Toy 1.1.0"))), SignatureCheck::Valid);
  // The comment comparison ignores case: "TOY 1.1.0" passes where "Toy 1.1.0" is expected.
  EXPECT_EQ(Check(package_, SignedBy(key_, QStringLiteral("TOY 1.1.0"))), SignatureCheck::Valid);
  EXPECT_EQ(Check(package_, SignedBy(key_, QStringLiteral("Toy 1.1.0"), true)),
            SignatureCheck::Valid);
}

TEST_F(PackageSignatureTest, RefusesEverythingElse) {
  const QByteArray good = SignedBy(key_, QStringLiteral("Toy 1.1.0"));
  QByteArray tampered = package_;
  tampered[5] = 'X';
  EXPECT_EQ(Check(tampered, good), SignatureCheck::BadSignature);
  EXPECT_EQ(Check(package_ + "x", good), SignatureCheck::BadSignature);

  QByteArray otherComment = good;
  // The trusted comment is edited inside the signature file, not re-signed, so only the global
  // signature can catch the change.
  otherComment.replace("trusted comment: Toy 1.1.0", "trusted comment: Toy 1.2.0");
  EXPECT_EQ(Check(package_, otherComment), SignatureCheck::BadSignature)
      << "the global signature covers the trusted comment";
  EXPECT_EQ(Check(package_, SignedBy(key_, QStringLiteral("Toy 1.0.0"))),
            SignatureCheck::WrongComment);
  EXPECT_EQ(Check(package_, SignedBy(key_, QStringLiteral("Other 1.1.0"))),
            SignatureCheck::WrongComment);
  // A trailing space is enough to fail, so the comment is not trimmed before comparing.
  EXPECT_EQ(Check(package_, SignedBy(key_, QStringLiteral("Toy 1.1.0 "))),
            SignatureCheck::WrongComment);

  SigningKey stranger;
  EXPECT_EQ(Check(package_, SignedBy(stranger, QStringLiteral("Toy 1.1.0"))),
            SignatureCheck::UntrustedKey);
  EXPECT_EQ(Check(package_, good, {}), SignatureCheck::UntrustedKey);
  // A key that cannot be parsed counts as untrusted, not as a malformed signature.
  EXPECT_EQ(Check(package_, good, {QStringLiteral("not a key")}, QStringLiteral("Toy 1.1.0")),
            SignatureCheck::UntrustedKey);

  // An empty file, an HTML error page, a truncated signature and one without a "trusted comment: "
  // line are all Malformed.
  for (const QByteArray& broken :
       {QByteArray(), QByteArray("<html>404</html>"), good.left(good.size() / 2),
        QByteArray(good).replace("trusted comment: ", "comment: ")}) {
    EXPECT_EQ(Check(package_, broken), SignatureCheck::Malformed) << broken.constData();
  }
}

TEST(ExpectedTrustedCommentTest, NameSpaceVersion) {
  EXPECT_EQ(ExpectedTrustedComment(QStringLiteral("VantrelCrossword"), QStringLiteral("1.3.0")),
            QStringLiteral("VantrelCrossword 1.3.0"));
}

}  // namespace
}  // namespace vantrel::autoupdate
