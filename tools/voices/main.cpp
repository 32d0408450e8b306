/*
 * Makes the recordings for a content folder, or with --list prints each path with its written text
 * and the text for the synthesiser. The whole script is read before the studio starts, so content
 * that cannot be spoken ends the run before a recording is written. The exit status is 0 on
 * success, 2 for wrong arguments and 1 for an exception, whose message goes to stderr.
 */
#include "text/literals.h"
#include "voices/studio.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <iostream>

namespace {

using namespace tavin;
using namespace tavin::voices;

/// The voices' settings are compiled in, so another program may mean other voices.
QByteArray ownFingerprint()
{
    QFile program(QCoreApplication::applicationFilePath());
    program.open(QIODevice::ReadOnly);
    // The hash goes into the source of each synthesised recording, so a changed program has them
    // made again. Those that a person recorded do not depend on it.
    return QCryptographicHash::hash(program.readAll(), QCryptographicHash::Sha1);
}

void list(const Script& script)
{
    for (const auto& [path, recording] : script)
        std::cout << u"%1\t%2\t%3\n"_s.arg(path, recording.written, recording.utterance.text).toStdString();
}

} // namespace

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == u"--list") {
        list(readScript(arguments[2]));
        return 0;
    }
    if (arguments.size() != 4) {
        std::cerr << "Usage: make_voices <content folder> <installation> <ledger file>\n"
                     "       make_voices --list <content folder>\n";
        return 2;
    }
    const Studio studio{.installation = arguments[2],
                        .humanRecordings = arguments[1] + u"/recordings"_s,
                        .ledger = arguments[3],
                        .voicesVersion = ownFingerprint()};
    if (const int written = studio.update(readScript(arguments[1])); written > 0)
        std::cout << "Made " << written << " recordings\n";
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
