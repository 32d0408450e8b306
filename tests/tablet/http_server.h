#pragma once

#include <QTcpServer>

#include <deque>
#include <optional>

namespace tavin::test {

/// Serves one file on loopback, and misbehaves when told to.
class HttpServer {
public:
    struct Answer {
        int status = 200; ///< With 200, a request for a range gets 206.
        bool knowsRanges = true;
        /// Sent in place of the file; without a length if it is HTML.
        std::optional<QByteArray> page;
        /// Sends this much of the body, and then falls silent.
        std::optional<qsizetype> stopsAfter;
    };

    HttpServer();

    QString url() const;
    /// Connections are refused until goOnline().
    void goOffline() { server_.close(); }
    void goOnline();
    /// Closes the connection that fell silent last.
    void cutConnection();

    QByteArray file;
    /// For the next requests. Once they are used up, the server behaves.
    std::deque<Answer> answers;
    /// The byte from which each request wanted the file.
    std::vector<qsizetype> requests;

private:
    void answer(QTcpSocket& socket);

    QTcpServer server_;
    QTcpSocket* silent_ = nullptr;
    std::optional<qsizetype> cutRequest_;
    quint16 port_ = 0;
};

} // namespace tavin::test
