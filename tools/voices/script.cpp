/*
 * Gathers the recordings that a content folder asks for into one map, from the file's path to its
 * utterance, origin and written text. The pronunciation table is read first, since the later steps
 * get their sounds from the Pronouncer that it fills. Spoken texts, vocabulary and chapters then
 * add their entries with `insert`, which keeps the first entry when a path comes twice. Only the
 * spoken texts treat that as an error.
 */
#include "voices/script.h"

#include "text/literals.h"
#include "text/marked_line.h"
#include "text/spoken_text.h"
#include "text/tavin_string.h"
#include "voices/phonemes.h"
#include "voices/pronouncer.h"
#include "voices/sounding_out.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tavin::voices {
namespace {

[[noreturn]] void fail(const QString& origin, const QString& fault)
{
    throw std::runtime_error(u"%1: %2"_s.arg(origin, fault).toStdString());
}

QString originOf(const QString& path, const Table::Row& row)
{
    return path + u':' + QString::number(row.line());
}

// `stressed` has to be read from the sounds as they are in the word, before this call: withStress
// marks a weak syllable as well, so that t@ becomes [[t'@]] and the mark no longer tells the two
// kinds apart.
Utterance syllableUtterance(const QString& sounds, bool stressed)
{
    // eSpeak swallows a vowel that has no stress, so a weak syllable differs by its lower tone only.
    return {Voice::Sil, stressed ? Manner::StressedSyllable : Manner::WeakSyllable,
            joinedSyllables({withStress(sounds)})};
}

QString vocabularyPath(QStringView folder, QStringView inhalt, const QString& suffix = {})
{
    return u"assets/datenbank_korvel/sound/%1/%2%3.mp3"_s.arg(
        folder, TavinString::konvertiereZuDateiname(inhalt), suffix);
}

Pronouncer readPronunciations(const QString& path)
{
    Pronouncer pronouncer;
    // Teaching replaces an entry, so of two rows for the same word the later one holds.
    for (const auto& row : Table(path))
        pronouncer.teach(row.cell(u"wort"), row.text(u"laute"));
    return pronouncer;
}

void addSpokenTexts(Script& script, const QString& path, const Pronouncer& pronouncer)
{
    for (const auto& row : Table(path)) {
        const SpokenText text(row);
        // Any speaker other than "Ben" gets the voice Sil.
        const Utterance utterance{text.sprecher == u"Ben" ? Voice::Ben : Voice::Sil, Manner::Sentence,
                                  pronouncer.sentence(text.gesprochen)};
        // On a clash `insert` leaves the earlier entry in place, and `entry` points to it. That is
        // how the message can name where the path was first used.
        const auto [entry, added] =
            script.insert({text.recordingPath(), {utterance, originOf(path, row), text.text.simplified()}});
        if (!added)
            row.fail(u"the name %1 is already used in %2"_s.arg(text.name, entry->second.origin));
    }
}

/// Words that differ only in case, such as "Essen" and "essen", share their files.
void addWords(Script& script, const QString& path, const Pronouncer& pronouncer)
{
    for (const auto& row : Table(path)) {
        const QString inhalt = row.text(u"inhalt");
        const QStringList written = inhalt.split(syllableMark);
        QStringList sounds;
        try {
            // Asked before the flags are read, so a word whose syllables do not match its
            // pronunciation is reported even if its row wants no recording.
            sounds = pronouncer.syllables(written);
        } catch (const std::invalid_argument& fault) {
            row.fail(QString::fromUtf8(fault.what()));
        }
        if (row.flag(u"ton"))
            script.insert(
                {vocabularyPath(u"woerterganz", inhalt),
                 {{Voice::Sil, Manner::Word, joinedSyllables(sounds)}, originOf(path, row), inhalt}});
        if (!row.flag(u"tonSilbiert"))
            continue;
        // File names count from 1: Em·ma gives the suffixes _1 and _2. `sounds` has one entry for
        // each written syllable, so `i` fits both lists.
        for (qsizetype i = 0; i < sounds.size(); ++i)
            script.insert(
                {vocabularyPath(u"woertersilbiert", inhalt, u"_%1"_s.arg(i + 1)),
                 {syllableUtterance(sounds[i], isStressed(sounds[i])), originOf(path, row), written[i]}});
    }
}

void addSyllables(Script& script, const QString& path, const Pronouncer& pronouncer)
{
    for (const auto& row : Table(path)) {
        const QString inhalt = row.text(u"inhalt");
        // One row can give two files. Unless it was taught otherwise, "te" is te: in its full
        // form, while the reduced form is t@ with the weak manner, and its file name ends in _red.
        if (row.flag(u"ton"))
            script.insert(
                {vocabularyPath(u"silben", inhalt),
                 {syllableUtterance(pronouncer.loneSyllable(inhalt), true), originOf(path, row), inhalt}});
        if (row.flag(u"tonReduktion"))
            script.insert({vocabularyPath(u"silben", inhalt, u"_red"_s),
                           {syllableUtterance(soundOutReduced(inhalt), false), originOf(path, row), inhalt}});
    }
}

QJsonObject readChapter(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        fail(path, u"%1 at byte %2"_s.arg(error.errorString()).arg(error.offset));
    return document.object();
}

/// One recording for each cover of a page, in reading order.
std::vector<Recording> coversOf(const QJsonArray& lines, const QString& origin, const Pronouncer& pronouncer)
try {
    std::vector<Recording> covers;
    // The covers of all lines go into one list, so their numbers run on from one line to the next.
    // Sounds are still asked for word by word, because stress and vowel length depend on the whole
    // word.
    for (const auto& line : lines) {
        for (const MarkedWord& word : splitMarkedLine(line.toString())) {
            const QStringList sounds = pronouncer.syllables(word.syllables);
            for (qsizetype i = 0; i < sounds.size(); ++i)
                covers.push_back(
                    {syllableUtterance(sounds[i], isStressed(sounds[i])), origin, word.syllables[i]});
        }
    }
    return covers;
} catch (const std::invalid_argument& fault) {
    fail(origin, QString::fromUtf8(fault.what()));
}

/// The chapter's own pronunciations go into a copy of the pronouncer, and so hold for it alone.
void addChapter(Script& script, const QFileInfo& file, Pronouncer pronouncer)
{
    const QJsonObject chapter = readChapter(file.filePath());
    const QJsonObject pronunciation = chapter[u"pronunciation"].toObject();
    // This has to come before the pages are read. A word that the common table also lists gets the
    // chapter's sounds here.
    for (const QString& word : pronunciation.keys())
        pronouncer.teach(word, pronunciation[word].toString());

    const QJsonArray pages = chapter[u"pages"].toArray();
    for (qsizetype page = 0; page < pages.size(); ++page) {
        const QString origin = u"%1, page %2"_s.arg(file.filePath()).arg(page + 1);
        // The folder counts pages from 0, the origin counts them from 1 for people to read, and
        // the covers count from 1. The third cover of the first page is 0/3.mp3, and its origin
        // says page 1.
        const QString folder = u"assets/korvel/UE_fibelseitenBase/%1/%2"_s.arg(file.baseName()).arg(page);
        for (int cover = 0;
             const auto& recording : coversOf(pages[page][u"lines"].toArray(), origin, pronouncer))
            script.insert({u"%1/%2.mp3"_s.arg(folder).arg(++cover), recording});
    }
}

} // namespace

Script readScript(const QString& contentFolder)
{
    const QDir content(contentFolder);
    const Pronouncer pronouncer = readPronunciations(content.filePath(u"pronunciation.tsv"_s));

    Script script;
    for (const QString& path : SpokenText::tablesIn(content.filePath(u"speech"_s)))
        addSpokenTexts(script, path, pronouncer);
    // The vocabulary may be left out of a content folder.
    if (const QDir vocabulary(content.filePath(u"vocabulary"_s)); vocabulary.exists()) {
        addWords(script, vocabulary.filePath(u"woerter.tsv"_s), pronouncer);
        addSyllables(script, vocabulary.filePath(u"silben.tsv"_s), pronouncer);
    }
    for (const QFileInfo& file : QDir(content.filePath(u"chapters"_s)).entryInfoList({u"*.json"_s}))
        addChapter(script, file, pronouncer);
    return script;
}

} // namespace tavin::voices
