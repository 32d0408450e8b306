#pragma once

#include "support/files.h"
#include "support/stage_test.h"
#include "tablet/http_server.h"
#include "tablet/main_android.h"

#include <map>

namespace tavin::test {

QByteArray contentOf(const QString& url);

/// The loader with the real service and starter, in an installation whose small expansion file lies on a
/// server.
class LoaderTest : public StageTest {
protected:
    using Files = std::map<QString, QByteArray>;

    LoaderTest();

    /// Puts an archive of these files on the server, and records it in expansion.ini.
    void publish(const Files& entries);
    void linkIntoInstallation(const QString& name);

    /// Ends the program, if it runs, and starts it.
    void start(std::unique_ptr<ExpansionFiles> service = nullptr);
    /// Lets the loader work until it has handed over, or shows a new failure. Gives screen().
    QString outcome();
    QString retry();
    /// "upper line | lower line", with " | retry" while the button shows; or "started".
    QString screen() const;

    QString stored(const QString& name) const;
    /// The bytes that the downloads so far have left for the next one.
    qint64 partialSize() const;

    const Files media;
    HttpServer server;
    std::shared_ptr<Main_android> loader;
    /// Each screen() that outcome() has seen.
    QStringList screens;
};

} // namespace tavin::test
