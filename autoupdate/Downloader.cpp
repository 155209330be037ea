/*
 * Downloads one http or https address at a time per call. Start checks the address and issues a
 * request that bypasses the cache and needs every redirect approved. It then hands the reply to a
 * Transfer, which is owned by the Downloader. The Transfer enforces an idle limit, a total time
 * limit, a size cap and a redirect rule. It writes the bytes to the sink, or keeps them in memory
 * when there is none. When the reply finishes, it emits the Downloader's Completed with the data
 * or with the first problem met, and then deletes itself.
 */
#include "autoupdate/Downloader.h"

#include <QIODevice>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace vantrel::autoupdate {

namespace {

// The network layer buffers no more than this ahead of us, so a reply's size never decides
// how much memory it takes.
constexpr qint64 kReadBuffer = 64 * 1024;

bool IsWebAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  // The scheme is compared without case, and an invalid address is rejected whatever its scheme.
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// 30000 ms reads as "30".
QString Seconds(std::chrono::milliseconds time) { return QString::number(time.count() / 1000.0); }

// One running download: it enforces the limits and hands the bytes on as they arrive.
class Transfer : public QObject {
 public:
  Transfer(QNetworkReply* reply, const DownloadLimits& limits, QIODevice* sink,
           Downloader* downloader)
      : QObject(downloader), reply_(reply), limits_(limits), sink_(sink) {
    // The reply becomes the Transfer's child, so it is deleted with it.
    reply->setParent(this);
    reply->setReadBufferSize(kReadBuffer);
    idle_.setSingleShot(true);
    // The idle timer restarts on headers and on each chunk of data, so it only fires after a
    // silence of limits.Idle.
    idle_.setInterval(limits.Idle);
    connect(&idle_, &QTimer::timeout, this, [this] {
      Fail(QStringLiteral("nothing arrived for %1 s").arg(Seconds(limits_.Idle)));
    });
    idle_.start();
    // Using this as the context cancels the limit if the Transfer is deleted first.
    QTimer::singleShot(limits.Whole, this, [this] {
      Fail(QStringLiteral("the download took longer than %1 s").arg(Seconds(limits_.Whole)));
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, &Transfer::CheckAnnouncedSize);
    connect(reply, &QNetworkReply::readyRead, this, &Transfer::Take);
    connect(reply, &QNetworkReply::redirected, this, &Transfer::CheckRedirect);
    connect(reply, &QNetworkReply::finished, this, [this, downloader] { Finish(downloader); });
  }

 private:
  void CheckAnnouncedSize() {
    idle_.start();
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    // An announced length over the cap fails before any body is read. A missing length is not a
    // failure, because Take still counts the bytes.
    if (length.isValid() && length.toLongLong() > limits_.MaxBytes) TooLarge();
  }

  void CheckRedirect(const QUrl& target) {
    const QString from = reply_->url().scheme().toLower();
    const QString to = target.scheme().toLower();
    // Redirects may only lead to http or https. An https reply may not move to plain http, but an
    // http reply may move to either. The UserVerifiedRedirectPolicy set in Start waits for
    // redirectAllowed before following.
    if (IsWebAddress(target) && (to == QLatin1String("https") || from == QLatin1String("http"))) {
      emit reply_->redirectAllowed();
    } else {
      Fail(QStringLiteral("the server redirected to %1").arg(target.toDisplayString()));
    }
  }

  void Take() {
    idle_.start();
    // Once a problem is recorded, nothing more is read or written.
    if (!problem_.isEmpty()) return;
    const QByteArray bytes = reply_->readAll();
    received_ += bytes.size();
    // Bytes are counted before the check, so a chunk that crosses the cap is dropped whole. With a
    // cap of 100, chunks of 60 and 50 fail at 110.
    if (received_ > limits_.MaxBytes) {
      TooLarge();
    } else if (!sink_) {
      data_ += bytes;
    } else if (sink_->write(bytes) != bytes.size()) {
      Fail(QStringLiteral("the download cannot be saved: %1").arg(sink_->errorString()));
    }
  }

  void TooLarge() {
    Fail(QStringLiteral("the reply is larger than %1 bytes").arg(limits_.MaxBytes));
  }

  void Fail(const QString& problem) {
    // Only the first problem is kept. Aborting makes the reply finish, and Finish then reports
    // that problem.
    if (problem_.isEmpty()) problem_ = problem;
    reply_->abort();
  }

  void Finish(Downloader* downloader) {
    // The guard ensures Completed is emitted once per Transfer.
    if (finished_) return;
    finished_ = true;
    // The final Take picks up bytes still buffered when the reply ends without error.
    if (problem_.isEmpty() && reply_->error() == QNetworkReply::NoError) Take();
    if (problem_.isEmpty() && reply_->error() != QNetworkReply::NoError) {
      problem_ = reply_->errorString();
    }
    if (problem_.isEmpty()) {
      // When a sink was given, data_ stays empty, and the bytes are in the sink.
      emit downloader->Completed(DownloadStatus::EndOfData, data_, {});
    } else {
      emit downloader->Completed(DownloadStatus::Error, {}, problem_);
    }
    // deleteLater also removes the reply, which is the Transfer's child.
    deleteLater();
  }

  QNetworkReply* reply_;
  DownloadLimits limits_;
  QIODevice* sink_;
  QTimer idle_;
  QByteArray data_;
  qint64 received_ = 0;
  QString problem_;
  bool finished_ = false;
};

}  // namespace

Downloader::Downloader(QObject* parent) : QObject(parent) {}

// Downloads still running (the only children) end unheard, while the network they run on
// still exists.
Downloader::~Downloader() {
  qDeleteAll(findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly));
}

std::optional<QString> Downloader::Start(const QString& address, const DownloadLimits& limits,
                                         QIODevice* sink) {
  // StrictMode rejects malformed addresses, so they fail the web-address check.
  const QUrl url(address, QUrl::StrictMode);
  if (!IsWebAddress(url)) {
    // The returned text means nothing was started. An empty result means the outcome arrives later
    // through Completed.
    return QStringLiteral("only http and https addresses can be downloaded: %1").arg(address);
  }
  QNetworkRequest request(url);
  // AlwaysNetwork keeps every download from being answered from a cache.
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::UserVerifiedRedirectPolicy);
  // The Transfer is kept only as this object's child. The destructor relies on this to find and
  // end any Transfer still running.
  new Transfer(network_.get(request), limits, sink, this);
  return std::nullopt;
}

}  // namespace vantrel::autoupdate
