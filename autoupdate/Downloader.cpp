#include "autoupdate/Downloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace vantrel::autoupdate {

namespace {

bool CanDownload(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                           scheme == QLatin1String("file"));
}

}  // namespace

Downloader::Downloader(QObject* parent) : QObject(parent) {}

bool Downloader::Start(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  if (!CanDownload(url)) return false;
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  QNetworkReply* reply = network_.get(request);
  connect(reply, &QNetworkReply::finished, this, [this, reply] {
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
      emit Completed(DownloadStatus::Error, {});
    } else {
      emit Completed(DownloadStatus::EndOfData, reply->readAll());
    }
  });
  return true;
}

}  // namespace vantrel::autoupdate
