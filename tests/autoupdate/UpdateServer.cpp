/*
 * Test helpers that run local servers and the minisign tool as child processes. ServerProcess
 * starts python3 and reads its output until a "port N" line appears. UpdateServer uses it to serve
 * a temporary folder through Python's http.server, and MisbehavingServer uses it to run a separate
 * script. StalledServer accepts TCP connections in-process and never answers them. SigningKey
 * makes a key pair in its own temporary folder and signs files with it, and TrustKeys writes
 * public keys into the machine-wide setting.
 */
#include "UpdateServer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>

#include "platform/VantrelRegistry.h"

namespace vantrel::testing {

namespace {

// True only when the tool exits normally with code 0 within 30 seconds. Closing its input first
// means a tool that reads stdin sees end of file instead of blocking until the timeout.
bool RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.closeWriteChannel();
  return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}

}  // namespace

ServerProcess::ServerProcess(const QStringList& pythonArguments) {
  // Unbuffered, so that the line naming the port arrives as soon as it is written.
  server_.start(QStringLiteral("python3"), QStringList{QStringLiteral("-u")} + pythonArguments);
  // Output is collected across reads because the port line may arrive in pieces. If no output
  // comes for 10 seconds, the loop ends with port_ still 0, so IsRunning reports false.
  const QRegularExpression portPattern(QStringLiteral("port (\\d+)"));
  QByteArray output;
  while (server_.waitForReadyRead(10000)) {
    output += server_.readAllStandardOutput();
    const QRegularExpressionMatch match = portPattern.match(QString::fromUtf8(output));
    if (match.hasMatch()) {
      port_ = match.captured(1).toInt();
      break;
    }
  }
}

ServerProcess::~ServerProcess() {
  // Waiting after the kill lets the child be reaped before the QProcess is destroyed.
  server_.kill();
  server_.waitForFinished(5000);
}

QString ServerProcess::Url(const QString& name) const {
  return QStringLiteral("http://127.0.0.1:%1/%2").arg(port_).arg(name);
}

// Port 0 lets the system pick a free port. folder_ is declared before server_, so the folder
// already exists when its path is passed here.
UpdateServer::UpdateServer()
    : server_({QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("0"),
               QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--directory"),
               folder_.path()}) {}

// The script to run is the path given at build time by VANTREL_MISBEHAVING_SERVER.
MisbehavingServer::MisbehavingServer()
    : ServerProcess({QStringLiteral(VANTREL_MISBEHAVING_SERVER)}) {}

void UpdateServer::Put(const QString& name, const QByteArray& bytes) const {
  QFile file(folder_.filePath(name));
  // A file that cannot be opened is skipped silently; the test then fails on the missing download.
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

StalledServer::StalledServer() {
  // Without a port argument the system picks a free one, which Url reads back through serverPort.
  listener_.listen(QHostAddress::LocalHost);
  // Each queued connection is taken and parented to the listener, so it stays open and unread
  // until the StalledServer is destroyed.
  QObject::connect(&listener_, &QTcpServer::newConnection, &listener_, [this] {
    while (QTcpSocket* connection = listener_.nextPendingConnection()) {
      connection->setParent(&listener_);
    }
  });
}

QString StalledServer::Url(const QString& name) const {
  return QStringLiteral("http://127.0.0.1:%1/%2").arg(listener_.serverPort()).arg(name);
}

SigningKey::SigningKey() {
  const QString publicFile = folder_.filePath(QStringLiteral("key.pub"));
  const QString secretFile = folder_.filePath(QStringLiteral("key.key"));
  // -G makes a key pair, -W skips the password and -p and -s name the output files; on failure
  // publicKey_ stays empty and IsValid is false.
  if (!RunTool(QStringLiteral("minisign"),
               {QStringLiteral("-G"), QStringLiteral("-W"), QStringLiteral("-p"), publicFile,
                QStringLiteral("-s"), secretFile})) {
    return;
  }
  // A minisign public key file holds an untrusted comment line followed by the base64 key line.
  const QList<QByteArray> lines = ReadAll(publicFile).split('\n');
  if (lines.size() >= 2) publicKey_ = QString::fromLatin1(lines.at(1).trimmed());
}

bool SigningKey::Sign(const QString& file, const QString& trustedComment, bool legacy) const {
  QStringList arguments{QStringLiteral("-S"),
                        QStringLiteral("-s"),
                        folder_.filePath(QStringLiteral("key.key")),
                        QStringLiteral("-m"),
                        file,
                        QStringLiteral("-t"),
                        trustedComment};
  // -l makes minisign write its legacy signature format instead of the default.
  if (legacy) arguments.append(QStringLiteral("-l"));
  return RunTool(QStringLiteral("minisign"), arguments);
}

void TrustKeys(const QStringList& publicKeys) {
  VantrelRegistry registry;
  registry.SetRootPath(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Morvane\\VantrelUpdateOCX"));
  // Keys are joined with ';' into one string value.
  registry.SetValue(QStringLiteral("Trusted keys"), publicKeys.join(QLatin1Char(';')));
}

QStringList RedirectedTempFolder::UpdateFolders() const {
  // Only directories named VantrelUpdate-* are matched, and their names are returned, not full
  // paths.
  return QDir(folder_.path()).entryList({QStringLiteral("VantrelUpdate-*")}, QDir::Dirs);
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  // A file that cannot be opened gives the same empty result as an empty file.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace vantrel::testing
