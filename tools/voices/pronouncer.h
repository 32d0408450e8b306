#pragma once

#include <QHash>
#include <QStringList>

namespace tavin::voices {

/// Knows how words sound: from the entries it was taught, else from eSpeak.
class Pronouncer {
public:
    /// `sounds` are phonemes with "·" between the syllables. Case and punctuation of `word` do not matter.
    void teach(QStringView word, const QString& sounds);

    /// The sounds of each written syllable, as it is heard in this word.
    /// Throws std::invalid_argument if the word was taught with another number of syllables.
    QStringList syllables(const QStringList& written) const;

    /// A syllable that belongs to no word. eSpeak is not asked, since it would spell many of them.
    QString loneSyllable(QStringView written) const;

    /// A text for the synthesiser: taught words as their phonemes, and "1. Versuch" as "ersten Versuch".
    QString sentence(QString text) const;

private:
    QStringList simpleWord(const QStringList& letters) const;

    QHash<QString, QStringList> taught_;
};

/// A whole word for the synthesiser, from the sounds of its syllables.
QString joinedSyllables(const QStringList& sounds);

} // namespace tavin::voices
