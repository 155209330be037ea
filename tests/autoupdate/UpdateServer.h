#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QTemporaryDir>
#include <optional>

#include "tests/support/ScopedVariable.h"

namespace vantrel::testing {

// A web server on 127.0.0.1 in a Python process of its own, which names its port ("port N") in
// its first line; it is ended with the object.
class ServerProcess {
 public:
  explicit ServerProcess(const QStringList& pythonArguments);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  bool IsRunning() const { return port_ != 0; }
  // The address of a file it serves.
  QString Url(const QString& name) const;

 private:
  QProcess server_;
  int port_ = 0;
};

// A web server on 127.0.0.1 serving the files of its own folder, as an update server would.
class UpdateServer {
 public:
  UpdateServer();

  bool IsRunning() const { return server_.IsRunning(); }
  QString Folder() const { return folder_.path(); }
  QString Url(const QString& name) const { return server_.Url(name); }
  void Put(const QString& name, const QByteArray& bytes) const;

 private:
  QTemporaryDir folder_;
  ServerProcess server_;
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

// A web server on 127.0.0.1 that misbehaves on purpose (misbehaving_server.py): "/endless"
// sends bytes for ever, "/announced" announces a body of a terabyte, "/to-file" redirects to a
// file:// address, and "/endless.aul" is a catalogue naming "/endless" as Toy 1.1.0's package.
class MisbehavingServer : public ServerProcess {
 public:
  MisbehavingServer();
};

// Points the temporary folder (TMPDIR), where the update library makes its folders, at an empty
// folder of its own while the object lives.
class RedirectedTempFolder {
 public:
  RedirectedTempFolder() : variable_("TMPDIR", QFile::encodeName(folder_.path())) {}

  QString Folder() const { return folder_.path(); }
  // The folders the update library made there for its updates.
  QStringList UpdateFolders() const;

 private:
  QTemporaryDir folder_;
  ScopedVariable variable_;
};

// The file's bytes; empty when it cannot be read.
QByteArray ReadAll(const QString& path);

}  // namespace vantrel::testing
