#include "voices/pronouncer.h"

#include "text/literals.h"
#include "text/marked_line.h"
#include "voices/alignment.h"
#include "voices/phonemes.h"
#include "voices/sounding_out.h"
#include "voices/synthesiser.h"

#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace tavin::voices {
namespace {

/// Whether eSpeak would read this as letter names, or as one vowel after another: "Pst", "Muuu".
bool isCall(const QString& word)
{
    static const QRegularExpression call(uR"(^[^aeiouyäöüé\d]+$|([aeiouäöü])\1\1|(\D)\2\2$|^(\D)\3\3)"_s);
    return word.contains(call);
}

/// eSpeak guesses the syllables, and with them the length of a vowel. We know them: a vowel that ends its
/// syllable is long, unless a consonant follows that cannot be written twice (Zu·cker, Ta·sche).
void lengthenOpenVowel(QString& sounds, const QString& letters, const QString& next)
{
    static const QRegularExpression shortening(u"^(ck|ch|sch|x)"_s);
    static const QRegularExpression lastVowel(u"(?<![aO])[aAEIOUWy]$"_s);
    if (isVowelLetter(letters.back()) && !next.contains(shortening) && sounds.contains(lastVowel))
        sounds.replace(sounds.size() - 1, 1, soundOut(letters.last(1)));
}

/// The "e" that ends a weak syllable inside a word is a murmur: Ba·de·wan·ne.
void weakenOpenE(QString& sounds, const QString& letters)
{
    static const QRegularExpression lastVowel(u"(e:|E|3)$"_s);
    if (letters.endsWith(u'e') && !isStressed(sounds))
        sounds.replace(lastVowel, u"@"_s);
}

/// Mends what eSpeak gets wrong for not knowing where the syllables begin.
void polish(QStringList& sounds, const QStringList& letters)
{
    for (qsizetype i = 0; i < sounds.size(); ++i) {
        if (!hasVowel(sounds[i]))
            sounds[i] = soundOut(letters[i]);
        if (i > 0)
            weakenOpenE(sounds[i], letters[i]);
        if (i + 1 < sounds.size())
            lengthenOpenVowel(sounds[i], letters[i], letters[i + 1]);
        if ((letters[i].startsWith(u"st") || letters[i].startsWith(u"sp")) && sounds[i].startsWith(u's'))
            sounds[i][0] = u'S';
        // The "h" of Ru·he is mute in the word, but heard when the word is clapped.
        if (letters[i].startsWith(u'h') && !sounds[i].startsWith(u'h'))
            sounds[i].prepend(u'h');
    }
}

QStringList soundOutEach(const QStringList& letters)
{
    QStringList sounds;
    for (const QString& syllable : letters)
        sounds.append(soundOut(syllable));
    sounds.front() = withStress(sounds.front());
    return sounds;
}

QString inBrackets(const QString& sounds)
{
    return u"[["_s + sounds + u"]]"_s;
}

} // namespace

void Pronouncer::teach(QStringView word, const QString& sounds)
{
    taught_.insert(lettersOf(word), sounds.split(syllableMark));
}

QStringList Pronouncer::syllables(const QStringList& written) const
{
    // The parts of a word with hyphens are words by themselves.
    const bool whole = taught_.contains(lettersOf(written.join(QString())));
    QStringList sounds;
    QStringList part;
    for (qsizetype i = 0; i < written.size(); ++i) {
        part.append(lettersOf(written[i]));
        if (part.back().isEmpty())
            throw std::invalid_argument(written.join(syllableMark).toStdString() + " has an empty syllable");
        const bool last = i + 1 == written.size();
        if (last || (!whole && (written[i].endsWith(u'-') || written[i + 1].startsWith(u'-'))))
            sounds += simpleWord(std::exchange(part, {}));
    }
    return sounds;
}

QStringList Pronouncer::simpleWord(const QStringList& letters) const
{
    const QString word = letters.join(QString());
    if (const auto entry = taught_.find(word); entry != taught_.end()) {
        if (entry->size() != letters.size())
            throw std::invalid_argument(u"the pronunciation %1 does not have the syllables of %2"_s
                                            .arg(entry->join(syllableMark), letters.join(syllableMark))
                                            .toStdString());
        return *entry;
    }

    const QStringList phonemes = isCall(word) ? QStringList() : transcribe(word);
    if (word.front().isDigit() && letters.size() == 1)
        return {phonemes.join(QString())};
    // More vowels than are written: eSpeak took the word for an abbreviation.
    const auto vowels = std::ranges::count_if(phonemes, hasVowel);
    if (phonemes.isEmpty() || vowels > std::ranges::count_if(word, isVowelLetter))
        return soundOutEach(letters);

    QStringList sounds = alignToSyllables(letters, phonemes);
    polish(sounds, letters);
    return sounds;
}

QString Pronouncer::loneSyllable(QStringView written) const
{
    const QStringList entry = taught_.value(lettersOf(written));
    return entry.size() == 1 ? entry.front() : soundOut(written);
}

QString Pronouncer::sentence(QString text) const
{
    text.replace(u"1. Versuch"_s, u"ersten Versuch"_s).replace(u"2. Versuch"_s, u"zweiten Versuch"_s);

    static const QRegularExpression piece(uR"(\p{L}+|\P{L}+)"_s);
    QString result;
    for (const auto& match : piece.globalMatch(text.simplified())) {
        const auto entry = taught_.find(match.captured().toLower());
        result += entry == taught_.end() ? match.captured() : joinedSyllables(*entry);
    }
    return result;
}

QString joinedSyllables(const QStringList& sounds)
{
    QString word;
    for (QString syllable : sounds) {
        // The "h" that is clapped in Ru·he falls silent again.
        if (!word.isEmpty() && (syllable.startsWith(u"h@") || syllable.startsWith(u"h3")))
            syllable.remove(0, 1);
        // A consonant that both syllables share is spoken once.
        if (!word.isEmpty() && !hasVowel(word.last(1)) && syllable.startsWith(word.back()))
            word.chop(1);
        // The bar keeps the signs on its two sides from being read as one phoneme.
        word += (word.isEmpty() ? QString() : u"|"_s) + syllable;
    }
    return inBrackets(word);
}

} // namespace tavin::voices
