#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

namespace vantrel::autoupdate {

// How a download ended.
enum class DownloadStatus { Error, EndOfData };

// Fetches addresses into memory in the background, always from the server rather than a cache,
// and reports each download's end on the thread that started it.
class Downloader : public QObject {
  Q_OBJECT

 public:
  explicit Downloader(QObject* parent = nullptr);

  // False when the address cannot be downloaded at all (empty, or not http, https or file);
  // then no completion follows.
  bool Start(const QString& address);

 signals:
  void Completed(DownloadStatus status, const QByteArray& data);

 private:
  QNetworkAccessManager network_;
};

}  // namespace vantrel::autoupdate
