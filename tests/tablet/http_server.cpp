/*
 * Answers HTTP requests inside the test's own event loop. Each request that is complete takes the
 * next entry of `answers`, or a default one, and is noted in `requests`. An answer that stops
 * early keeps its socket open until cutConnection() ends it.
 */
#include "tablet/http_server.h"

#include "text/literals.h"

#include <QRegularExpression>
#include <QTcpSocket>

#include <stdexcept>

namespace tavin::test {

HttpServer::HttpServer()
{
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { answer(*socket); });
    });
    goOnline();
}

QString HttpServer::url() const
{
    return u"http://127.0.0.1:%1/main.zip"_s.arg(port_);
}

void HttpServer::goOnline()
{
    // Port 0 lets the system choose a free one. Later calls ask for that same port again, so url()
    // stays valid.
    if (!server_.listen(QHostAddress::LocalHost, port_))
        throw std::runtime_error(server_.errorString().toStdString());
    port_ = server_.serverPort();
}

void HttpServer::cutConnection()
{
    cutRequest_ = requests.back();
    silent_->disconnectFromHost();
}

void HttpServer::answer(QTcpSocket& socket)
{
    // Peeking leaves an incomplete head in the socket, to be looked at again when more arrives.
    if (!socket.peek(socket.bytesAvailable()).endsWith("\r\n\r\n"))
        return;
    const QRegularExpression range(u"Range: bytes=(\\d+)-"_s, QRegularExpression::CaseInsensitiveOption);
    // Without a range header the capture is empty and gives 0, the whole file.
    const qsizetype wanted = range.match(QString::fromLatin1(socket.readAll())).captured(1).toLongLong();
    // Now and then Qt repeats a request that was cut, although nobody waits for the answer any more.
    if (wanted == cutRequest_)
        return;
    requests.push_back(wanted);

    const Answer next = answers.empty() ? Answer() : answers.front();
    if (!answers.empty())
        answers.pop_front();

    // With a file of 500 bytes and 100 wanted, the body is the last 400, sent as 206 with "bytes
    // 100-499/500".
    const qsizetype from = next.knowsRanges && !next.page ? wanted : 0;
    const QByteArray body = next.page.value_or(file.mid(from));
    QString head = u"HTTP/1.1 %1 Status\r\nConnection: close\r\n"_s.arg(
        from > 0 && next.status == 200 ? 206 : next.status);
    head += body.startsWith("<html>") ? u"Content-Type: text/html; charset=utf-8\r\n"_s
                                      : u"Content-Length: %1\r\n"_s.arg(body.size());
    if (from > 0)
        head += u"Content-Range: bytes %1-%2/%3\r\n"_s.arg(from).arg(file.size() - 1).arg(file.size());
    // The length in the head is that of the whole body, so a client cut short by `stopsAfter` goes
    // on waiting.
    socket.write(head.toLatin1() + "\r\n" + body.left(next.stopsAfter.value_or(body.size())));
    if (next.stopsAfter)
        silent_ = &socket;
    else
        socket.disconnectFromHost();
}

} // namespace tavin::test
