/*
 * Gives each loader test an installation of its own and a server with an archive to fetch.
 * publish() packs the files, hands the archive to the server and writes the matching
 * "expansion.ini", which must be there before start() makes the loader. outcome() then lets it
 * work until it has started or offers a retry, and keeps the screens it passed through.
 */
#include "tablet/loader_fixture.h"

#include "runtime/core/files.h"
#include "runtime/text/text_field.h"
#include "tablet/real_time.h"
#include "tablet/service/expansion_ini.h"
#include "tablet/service/http_expansion_files.h"

#include <QCryptographicHash>
#include <QDir>

#include <random>

#include <zip.h>

namespace tavin::test {
namespace {

/// Does not get smaller in an archive.
QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, 0);
    // The generator has its default seed, so the bytes are the same at every run.
    std::ranges::generate(bytes, [random = std::mt19937()]() mutable { return static_cast<char>(random()); });
    return bytes;
}

} // namespace

QByteArray contentOf(const QString& url)
{
    return files::read(url).value_or("(unreadable)");
}

// One file hardly packs, one packs to almost nothing, and the third has a name with characters
// that are special in a URL.
LoaderTest::LoaderTest()
    : media{{u"assets/noise.mp3"_s, noise(100'000)},
            {u"assets/silence.mp3"_s, QByteArray(400'000, 0)},
            {u"assets/silben/kä #1%20.mp3"_s, "kä"}}
{
    // Must precede the links and publish(), which place their files by files::localPath().
    files::setApplicationDirectory(temporaryPath(u"app"_s));
    QDir().mkpath(files::applicationDirectory());
    for (const QString& name : {u"art"_s, u"lib"_s, u"Tavin2StarterKorvel_App.so"_s})
        linkIntoInstallation(name);
    publish(media);
}

void LoaderTest::linkIntoInstallation(const QString& name)
{
    EXPECT_TRUE(QFile::link(installationFolder() + u'/' + name, files::localPath(name)));
}

void LoaderTest::publish(const Files& entries)
{
    const QString path = temporaryPath(u"published.zip"_s);
    // Truncating lets a test publish again in place of the earlier archive.
    zip_t* archive = zip_open(qUtf8Printable(path), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, content] : entries) {
        // The buffer is not copied. libzip reads it in zip_close(), so `entries` must live until
        // then.
        zip_source_t* source = zip_source_buffer(archive, content.constData(), content.size(), 0);
        zip_file_add(archive, qUtf8Printable(name), source, ZIP_FL_ENC_UTF_8);
    }
    ASSERT_EQ(zip_close(archive), 0);

    server.file = contentOf(path);
    const QByteArray hash = QCryptographicHash::hash(server.file, QCryptographicHash::Sha256).toHex();
    // Size and hash belong to the archive as it is now; a test that changes server.file afterwards
    // makes them differ.
    const ExpansionIni ini{server.url(), obbVersion, server.file.size(), QString::fromLatin1(hash)};
    writeFile(files::localPath(u"expansion.ini"_s), ini.toText().toUtf8());
}

void LoaderTest::start(std::unique_ptr<ExpansionFiles> service)
{
    // Removes an earlier loader, so that a second call acts as a restart on the same stored files.
    stage().removeAllChildren();
    loader.reset();
    screens.clear();
    loader = stage().add<Main_android>("loader", service ? std::move(service) : makeHttpExpansionFiles());
}

QString LoaderTest::screen() const
{
    if (!isShown("preloader"))
        return isShown("loader/stt") ? u"started"_s : u"nothing"_s;
    return find<TextField>("tf1").text() + u" | "_s + find<TextField>("tf2").text() +
           (isShown("retryButton") ? u" | retry"_s : QString());
}

QString LoaderTest::outcome()
{
    EXPECT_TRUE(workUntil([this] {
        const QString now = screen();
        // Notes a screen when it differs from the last one: A, A, B, A is kept as A, B, A.
        if (!screens.endsWith(now))
            screens.append(now);
        // At a failure the loader is at rest.
        return now == u"started" || (now.endsWith(u"retry") && !theClock().timeUntilNextJob());
    }));
    return screen();
}

QString LoaderTest::retry()
{
    tap("retryButton");
    return outcome();
}

QString LoaderTest::stored(const QString& name) const
{
    return files::storageDirectory() + u"/expansion/"_s + name;
}

qint64 LoaderTest::partialSize() const
{
    qint64 size = 0;
    // Gives 0 if the folder does not exist or holds no partial file.
    for (const QFileInfo& file : QDir(stored({})).entryInfoList({u"*.part"_s}))
        size += file.size();
    return size;
}

} // namespace tavin::test
