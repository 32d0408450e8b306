#include "tablet/service/download.h"

#include "runtime/core/trace.h"
#include "tablet/service/expansion_error.h"

#include <QDir>
#include <QNetworkReply>

namespace tavin {
namespace {

/// The most that is written in one turn of the event loop.
constexpr qint64 pieceSize = 1 << 20;

constexpr int httpOk = 200;
constexpr int httpPartialContent = 206;
constexpr int httpRangeNotSatisfiable = 416;

/// 0 as long as no server has answered, and for a local file.
int httpStatus(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool meansUnreachable(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

} // namespace

Download::Download(QUrl source, const QString& partialFile, qint64 size)
    : source_(std::move(source)), file_(partialFile), size_(size), furthest_(bytesDone())
{
}

Download::~Download() = default;

void Download::start()
{
    if (!reply_)
        nextStep_.start(0ms, [this] { request(); });
}

void Download::request()
{
    QDir().mkpath(QFileInfo(file_).path());
    if (!file_.open(QIODevice::Append | QIODevice::Unbuffered))
        return end(State::Failed, file_.errorString());
    if (bytesDone() >= size_)
        return end(State::Completed);

    QNetworkRequest request(source_);
    // Ranges count the bytes as they are sent, so they must be sent as they are.
    request.setRawHeader("Accept-Encoding", "identity");
    if (bytesDone() > 0)
        request.setRawHeader("Range", "bytes=" + QByteArray::number(bytesDone()) + '-');

    accepted_ = false;
    reply_.reset(network_.get(request));
    reply_->setReadBufferSize(pieceSize);
    QObject::connect(reply_.get(), &QNetworkReply::readyRead, [this] { receiveSoon(); });
    QObject::connect(reply_.get(), &QNetworkReply::finished, [this] { receiveSoon(); });
    watchForStall();
}

/// Never from inside the reply's own signals, where it could be neither aborted nor dropped.
void Download::receiveSoon()
{
    if (!nextStep_.isRunning())
        nextStep_.start(0ms, [this] { receive(); });
}

void Download::receive()
try {
    if (reply_->bytesAvailable() > 0) {
        if (!accepted_)
            acceptAnswer();
        store(reply_->read(pieceSize));
    }
    if (reply_->bytesAvailable() > 0)
        receiveSoon();
    else if (reply_->isFinished())
        finishTransfer();
} catch (const ExpansionError& error) {
    // Such a server would refuse the same range at every retry.
    if (httpStatus(*reply_) == httpRangeNotSatisfiable)
        file_.resize(0);
    end(State::Failed, QString::fromUtf8(error.what()));
}

/// An error page, or the log-in page of a school's network, must not spoil what has been fetched so far.
void Download::acceptAnswer()
{
    const int status = httpStatus(*reply_);
    // Such a page often comes without a length that would give it away.
    if (status == httpOk && reply_->rawHeader("Content-Type").startsWith("text/html"))
        throw ExpansionError(u"The server sent a web page"_s);
    if (status == httpPartialContent) {
        const QByteArray range = reply_->rawHeader("Content-Range");
        if (!range.startsWith("bytes " + QByteArray::number(bytesDone()) + '-'))
            throw ExpansionError(u"The server sent the wrong range: "_s + QString::fromLatin1(range));
    } else if (status == httpOk || status == 0) {
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() != size_)
            throw ExpansionError(u"The file has %1 bytes, not %2"_s.arg(length.toLongLong()).arg(size_));
        if (!file_.resize(0))
            throw ExpansionError(file_.errorString());
    } else {
        throw ExpansionError(u"HTTP status %1"_s.arg(status));
    }
    accepted_ = true;
}

void Download::store(const QByteArray& piece)
{
    if (bytesDone() + piece.size() > size_) {
        file_.resize(0);
        throw ExpansionError(u"The file is longer than %1 bytes"_s.arg(size_));
    }
    if (piece.isEmpty())
        throw ExpansionError(reply_->errorString());
    if (file_.write(piece) != piece.size())
        throw ExpansionError(file_.errorString());
    watchForStall();
    dispatch(ProgressEvent(event::progress, bytesDone(), size_));
}

void Download::finishTransfer()
{
    if (bytesDone() == size_)
        return end(State::Completed);
    if (httpStatus(*reply_) > httpPartialContent)
        throw ExpansionError(u"HTTP status %1"_s.arg(httpStatus(*reply_)));
    // Also without an error: Qt now and then takes a cut connection for the end of the file.
    breakOff(meansUnreachable(reply_->error()), reply_->errorString());
}

void Download::breakOff(bool unreachable, const QString& reason)
{
    const bool gotFurther = bytesDone() > furthest_;
    furthest_ = std::max(furthest_, bytesDone());
    end(gotFurther ? State::Paused : unreachable ? State::NoInternet : State::Failed, reason);
}

void Download::watchForStall()
{
    stall_.start(stallLimit, [this] { breakOff(true, u"The connection brings nothing"_s); });
}

void Download::end(State state, const QString& reason)
{
    reply_.reset();
    nextStep_.stop();
    stall_.stop();
    file_.close();
    if (!reason.isEmpty())
        trace(u"Download of %1: %2"_s.arg(source_.toDisplayString(), reason));
    dispatch(ExpansionFiles::StateChange(state));
}

} // namespace tavin
