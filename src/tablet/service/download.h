#pragma once

#include "runtime/time/timer.h"
#include "tablet/expansion_files.h"

#include <QFile>
#include <QNetworkAccessManager>

namespace tavin {

/// Fetches a file of a known size into a partial file, going on from what that already holds.
///
/// Sends event::progress and, at the end of each attempt, a StateChange. Paused means that the attempt broke
/// off but got further than any before it, so resuming at once cannot go on for ever.
class Download final : public EventDispatcher {
public:
    /// A connection that brings nothing for this long counts as cut.
    static constexpr Duration stallLimit = 20s;

    Download(QUrl source, const QString& partialFile, qint64 size);
    ~Download() override;

    /// Returns at once. Call it again to resume.
    void start();
    qint64 bytesDone() const { return file_.size(); }

private:
    using State = ExpansionFiles::State;

    void request();
    void receiveSoon();
    void receive();
    void acceptAnswer();
    void store(const QByteArray& piece);
    void finishTransfer();
    void breakOff(bool unreachable, const QString& reason);
    void watchForStall();
    void end(State state, const QString& reason = {});

    QUrl source_;
    QFile file_;
    qint64 size_;
    qint64 furthest_;
    bool accepted_ = false;
    Timer nextStep_;
    Timer stall_;
    QNetworkAccessManager network_;
    /// Last, because it still signals while it is destroyed.
    std::unique_ptr<QNetworkReply> reply_;
};

} // namespace tavin
