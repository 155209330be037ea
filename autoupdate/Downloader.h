#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <chrono>
#include <optional>

class QIODevice;

namespace vantrel::autoupdate {

// How a download ended.
enum class DownloadStatus { Error, EndOfData };

// What one download may take: a reply above MaxBytes fails (one that announces more fails
// before its body is read), and so does one with no byte for Idle or still running after Whole.
struct DownloadLimits {
  qint64 MaxBytes = 0;
  std::chrono::milliseconds Idle{30000};
  std::chrono::milliseconds Whole{std::chrono::minutes(5)};
};

// Fetches http and https addresses in the background, always from the server rather than a
// cache, and reports each download's end on the thread that started it. Redirects are followed
// only to http or https, never from https to http.
class Downloader : public QObject {
  Q_OBJECT

 public:
  explicit Downloader(QObject* parent = nullptr);
  ~Downloader() override;

  // Starts a download into memory, or, with a sink, into the sink as the bytes arrive (nothing
  // is then kept in memory and the completion carries no data). Why the address cannot be
  // downloaded at all (empty, not http or https); then no completion follows.
  std::optional<QString> Start(const QString& address, const DownloadLimits& limits,
                               QIODevice* sink = nullptr);

 signals:
  // problem says why a download failed.
  void Completed(DownloadStatus status, const QByteArray& data, const QString& problem);

 private:
  QNetworkAccessManager network_;
};

}  // namespace vantrel::autoupdate
