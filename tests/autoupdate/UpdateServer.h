#pragma once

#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QTemporaryDir>

namespace vantrel::testing {

// A web server on 127.0.0.1 serving the files of its own folder, as an update server would.
class UpdateServer {
 public:
  UpdateServer();
  ~UpdateServer();
  UpdateServer(const UpdateServer&) = delete;
  UpdateServer& operator=(const UpdateServer&) = delete;

  bool IsRunning() const { return port_ != 0; }
  QString Folder() const { return folder_.path(); }
  // The address of a file of the folder.
  QString Url(const QString& name) const;
  void Put(const QString& name, const QByteArray& bytes) const;

 private:
  QTemporaryDir folder_;
  QProcess server_;
  int port_ = 0;
};

// An address that accepts connections and never answers: a download from it runs until the test
// ends.
class StalledServer {
 public:
  StalledServer();
  QString Url(const QString& name) const;

 private:
  QTcpServer listener_;
};

// A minisign key pair made with the minisign tool, and signatures made with it.
class SigningKey {
 public:
  SigningKey();

  bool IsValid() const { return !publicKey_.isEmpty(); }
  // The base64 line of the public key, as the "Trusted keys" setting lists it.
  const QString& PublicKey() const { return publicKey_; }
  // Signs the file with the trusted comment; the signature is written beside it as
  // FILE.minisig. False when minisign failed.
  bool Sign(const QString& file, const QString& trustedComment, bool legacy = false) const;

 private:
  QTemporaryDir folder_;
  QString publicKey_;
};

// Makes the keys the only ones the update library trusts, in the machine-wide setting.
void TrustKeys(const QStringList& publicKeys);

// Points the temporary folder (TMPDIR), where the update library makes its folders, at an empty
// folder of its own while the object lives.
class RedirectedTempFolder {
 public:
  RedirectedTempFolder();
  ~RedirectedTempFolder();
  RedirectedTempFolder(const RedirectedTempFolder&) = delete;
  RedirectedTempFolder& operator=(const RedirectedTempFolder&) = delete;

  QString Folder() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;
  QByteArray oldValue_;
};

// The file's bytes; empty when it cannot be read.
QByteArray ReadAll(const QString& path);

}  // namespace vantrel::testing
