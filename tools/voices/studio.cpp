/*
 * Brings the recordings of an installation in line with a script, and makes only those whose
 * source has changed or whose file is gone. A source is the fingerprint of a person's recording if
 * there is one, else of the program and the utterance. Paths with the same source share one take,
 * which is made once and written to each of them. The ledger is saved before the work with the
 * affected entries cleared, and again after it with the new fingerprints; this order keeps a
 * broken run from passing as finished.
 */
#include "voices/studio.h"

#include "audio/mp3.h"
#include "text/literals.h"
#include "text/table.h"

#include <QCryptographicHash>
#include <QDir>
#include <QThread>

#include <atomic>
#include <future>

namespace tavin::voices {
namespace {

/// The fingerprint of each recording's source, by the recording's path.
using Ledger = std::map<QString, QString>;

/// One sound and all the files that it goes into: most syllables are needed many times.
struct Take {
    // Points into the script, which has to outlive the take.
    const Recording* recording = nullptr;
    /// Empty unless a person has recorded it.
    QByteArray human;
    QStringList files;
};

[[noreturn]] void fail(const QString& where, const QString& fault)
{
    throw std::runtime_error(u"%1: %2"_s.arg(where, fault).toStdString());
}

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Flushing here brings out an error, such as a full disk, that would go unnoticed if the bytes
    // were first written on closing.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        fail(path, file.errorString());
}

QByteArray readHumanRecording(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    // An empty result means that nobody has recorded this path, so an empty file has to be an
    // error.
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        fail(path, u"is empty or cannot be read"_s);
    return file.readAll();
}

Ledger readLedger(const QString& path)
try {
    Ledger ledger;
    for (const auto& row : Table(path))
        ledger[row.text(u"path")] = row.text(u"source");
    return ledger;
} catch (const TableError&) {
    // The first run, or one that was broken off: nothing counts as up to date.
    return {};
}

void writeLedger(const QString& path, const Ledger& ledger)
{
    QString text = u"path\tsource\n"_s;
    for (const auto& [recording, source] : ledger)
        text += recording + u'\t' + source + u'\n';
    write(path, text.toUtf8());
}

QString fingerprint(const QByteArray& source)
{
    return QString::fromLatin1(QCryptographicHash::hash(source, QCryptographicHash::Sha1).toHex());
}

QByteArray describe(const Utterance& utterance)
{
    // Whatever changes the sound of an utterance has to be in here, or an outdated file would
    // count as up to date.
    return QByteArray::number(static_cast<int>(utterance.voice)) +
           QByteArray::number(static_cast<int>(utterance.manner)) + utterance.text.toUtf8();
}

QByteArray synthesise(const Recording& recording)
{
    const audio::Samples samples = speak(recording.utterance);
    if (samples.duration() < 50ms)
        fail(recording.origin, u"\"%1\" gives no sound"_s.arg(recording.written));
    return QByteArray::fromStdString(encodeMp3(samples));
}

void produce(const QList<Take>& takes)
{
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        // Each worker draws the next index from the shared counter, so no take is made twice and a
        // slow one does not hold up the rest.
        for (qsizetype i = next++; i < takes.size(); i = next++) {
            const Take& take = takes[i];
            const QByteArray bytes = take.human.isEmpty() ? synthesise(*take.recording) : take.human;
            for (const QString& file : take.files)
                write(file, bytes);
        }
    };
    std::vector<std::future<void>> workers(QThread::idealThreadCount());
    for (auto& worker : workers)
        worker = std::async(std::launch::async, work);
    // `get` passes on a worker's exception. The other futures still wait for their threads when
    // they are destroyed, so none outlives `next` and `takes`.
    for (auto& worker : workers)
        worker.get();
}

} // namespace

int Studio::update(const Script& script) const
{
    const QDir target(installation);
    Ledger before = readLedger(ledger);
    Ledger after;
    QMap<QString, Take> takes;
    int written = 0;
    for (const auto& [path, recording] : script) {
        const QByteArray human = readHumanRecording(humanRecordings + u'/' + path);
        const QString source =
            fingerprint(human.isEmpty() ? voicesVersion + describe(recording.utterance) : human);
        after[path] = source;
        // For a path that is new to the ledger, `before[path]` adds an empty entry, which never
        // equals a fingerprint.
        if (before[path] == source && target.exists(path))
            continue;
        // Should this run fail halfway, the next one must not trust the file.
        before[path].clear();
        Take& take = takes[source];
        // With a shared source the last path wins. The utterance is the same, so this only decides
        // which origin an error names.
        take.recording = &recording;
        take.human = human;
        take.files.append(target.filePath(path));
        ++written;
    }

    writeLedger(ledger, before);
    produce(takes.values());
    // Only files that the ledger lists can be removed, and only once all takes are written. Other
    // files in the installation are left alone.
    for (const auto& [path, source] : before)
        if (!after.contains(path))
            QFile::remove(target.filePath(path));
    writeLedger(ledger, after);
    return written;
}

} // namespace tavin::voices
