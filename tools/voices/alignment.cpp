/*
 * Distributes the phonemes of a word over its written syllables. Reading fills a table with the
 * cheapest way to match the first letters to the first phonemes, and spans walks back through it
 * to find the letters of each phoneme. alignToSyllables then gives each phoneme to the syllable of
 * its letters, or divides it when they lie on both sides of a break.
 */
#include "voices/alignment.h"

#include "text/literals.h"
#include "voices/phonemes.h"

#include <QHash>

#include <limits>
#include <vector>

namespace tavin::voices {
namespace {

/// A phoneme, then the usual ways to write it, be it long or short.
constexpr QStringView spellingRows[] = {u"a a",
                                        u"A a aa ah",
                                        u"e e ee eh é",
                                        u"E e ä äh",
                                        u"i i ie ih ieh y",
                                        u"I i ie y",
                                        u"o o oo oh",
                                        u"O o",
                                        u"u u uh",
                                        u"U u",
                                        u"y ü üh y",
                                        u"Y ö öh",
                                        u"W ö",
                                        u"@ e",
                                        u"3 er r",
                                        u"UR ur",
                                        u"aI ei ai",
                                        u"aU au",
                                        u"OY eu äu",
                                        u"b b bb",
                                        u"p p pp b bb",
                                        u"d d dd",
                                        u"t t tt d dt th",
                                        u"g g gg",
                                        u"k k ck g c ch q x",
                                        u"f f ff v ph",
                                        u"v w v u",
                                        u"s s ss ß",
                                        u"z s",
                                        u"S sch s ch",
                                        u"Z g j",
                                        u"C ch g",
                                        u"x ch",
                                        u"h h",
                                        u"j j i y",
                                        u"m m mm",
                                        u"n n nn",
                                        u"N ng n",
                                        u"l l ll",
                                        u"r r rr",
                                        u"R r rr",
                                        u"ts z tz zz ts t c",
                                        u"pF pf",
                                        u"tS tsch ch",
                                        u"dZ dsch j g"};

/// The usual ways to write a phoneme, be it long or short.
QStringList spellingsOf(const QString& phoneme)
{
    // Built on the first call and then kept: the first cell of a row is the key, the others are
    // its spellings.
    static const QHash<QString, QStringList> table = [] {
        QHash<QString, QStringList> result;
        for (const QStringView row : spellingRows) {
            const QStringList cells = row.toString().split(u' ');
            result.insert(cells.front(), cells.sliced(1));
        }
        return result;
    }();
    // Stress and length marks are dropped, so "a:" finds the row of "a". An unknown phoneme gets
    // an empty list and can then only be matched as unusual or unwritten.
    return table.value(withoutStress(phoneme).remove(u':'));
}

/// The letters that stand for one phoneme; none for a sound that is not written.
struct Span {
    // Half open: from is the first letter, to the one after the last. Both are equal for a sound
    // that is not written.
    qsizetype from = 0;
    qsizetype to = 0;
};

/// The cheapest way to read a word's letters as its phonemes, found like an edit distance.
class Reading {
public:
    // A place in the table says how many letters and phonemes are used up, hence one more row and
    // column than there are of each.
    Reading(const QStringList& syllables, const QStringList& phonemes)
        : letters_(syllables.join(QString())), phonemes_(phonemes),
          steps_(letters_.size() + 1, std::vector<Step>(phonemes.size() + 1))
    {
        // One entry for each letter: "kat" and "ze" give 0, 0, 0, 1, 1.
        for (qsizetype i = 0; i < syllables.size(); ++i)
            syllableOf_.insert(syllableOf_.end(), syllables[i].size(), i);
        // Steps only lead to places with more letters or more phonemes. In this order a place has
        // its final cost before anything goes on from it, and it has been reached by then, so no
        // cost is added to the initial maximum.
        steps_[0][0].cost = 0;
        for (qsizetype letter = 0; letter <= letters_.size(); ++letter)
            for (qsizetype phoneme = 0; phoneme <= phonemes.size(); ++phoneme)
                goOnFrom(letter, phoneme);
    }

    // An unwritten sound before the first letter asks for letter -1 and is put into the first
    // syllable.
    qsizetype syllableOf(qsizetype letter) const { return syllableOf_[std::max<qsizetype>(letter, 0)]; }

    std::vector<Span> spans() const
    {
        std::vector<Span> result(phonemes_.size());
        // Goes backwards from the end, where both are used up, along the stored last steps.
        // Letters still left when the phonemes run out are mute and need no span.
        for (qsizetype letter = letters_.size(), phoneme = phonemes_.size(); phoneme > 0;) {
            const Step& step = steps_[letter][phoneme];
            // A step without a phoneme is a mute letter, which only moves the position.
            if (step.phonemes > 0)
                result[--phoneme] = {letter - step.letters, letter};
            letter -= step.letters;
        }
        return result;
    }

private:
    // An unusual pair at 2 is cheaper than a mute letter plus an unwritten sound at 6, so a letter
    // and a sound of the same kind are paired even when the table does not know the spelling.
    static constexpr int usual = 0;
    static constexpr int unusual = 2;
    static constexpr int mute = 3;
    static constexpr int unwritten = 3;

    /// The last step of the cheapest way to a place, and what that whole way costs.
    struct Step {
        qsizetype letters = 0;
        qsizetype phonemes = 0;
        int cost = std::numeric_limits<int>::max();
    };

    void goOnFrom(qsizetype letter, qsizetype phoneme)
    {
        const auto offer = [&](qsizetype letters, qsizetype phonemes, int cost) {
            if (letter + letters > letters_.size() || phoneme + phonemes > phonemes_.size())
                return;
            Step& known = steps_[letter + letters][phoneme + phonemes];
            // Of two ways with the same cost, the one found first stays.
            if (const int total = steps_[letter][phoneme].cost + cost; total < known.cost)
                known = {letters, phonemes, total};
        };
        offer(1, 0, mute);
        offer(0, 1, unwritten);
        if (letter == letters_.size() || phoneme == phonemes_.size())
            return;

        const bool vowel = hasVowel(phonemes_[phoneme]);
        // Vowels are paired only with vowel letters and consonants only with the others; otherwise
        // one side has to be skipped.
        if (vowel == isVowelLetter(letters_[letter]))
            offer(1, 1, unusual);
        // Longer spellings need no preference here, as the costs settle it: reading "tz" as ts
        // costs 0, while taking only the "t" leaves a mute "z" for 3.
        for (const QString& spelling : spellingsOf(phonemes_[phoneme])) {
            if (!QStringView(letters_).sliced(letter).startsWith(spelling))
                continue;
            // Only a consonant can lie across a break.
            if (!vowel || syllableOf(letter) == syllableOf(letter + spelling.size() - 1))
                offer(spelling.size(), 1, usual);
        }
    }

    QString letters_;
    QStringList phonemes_;
    std::vector<qsizetype> syllableOf_;
    std::vector<std::vector<Step>> steps_;
};

/// What is heard before and after the break that runs through a consonant: Kat·ze, Ap·fel, Em·ma.
std::pair<QString, QString> halves(const QString& consonant)
{
    // The first syllable closes with the t, and the next one starts with the complete sound.
    if (consonant == u"ts" || consonant == u"tS")
        return {u"t"_s, consonant};
    if (consonant == u"pF")
        return {u"p"_s, u"f"_s};
    // Other consonants are heard on both sides, so the sound is doubled.
    return {consonant, consonant};
}

} // namespace

// Returns one string of sounds for each syllable, empty if none falls to it. For "kat" and "ze"
// with k, a, ts, @ the ts covers letters 2 and 3, which lie in different syllables, so the result
// is "kat" and "ts@".
QStringList alignToSyllables(const QStringList& syllables, const QStringList& phonemes)
{
    const Reading reading(syllables, phonemes);
    QStringList sounds(syllables.size());
    // spans holds one entry for each phoneme in the same order, so the iterator moves along with
    // the loop.
    for (auto phoneme = phonemes.begin(); const Span span : reading.spans()) {
        // A sound that is not written goes with the letter before it, as the "s" of an "x" does.
        const qsizetype last = reading.syllableOf(span.to - 1);
        const qsizetype first = span.from < span.to ? reading.syllableOf(span.from) : last;
        if (first == last) {
            sounds[first] += *phoneme;
        } else {
            const auto [before, after] = halves(*phoneme);
            sounds[first] += before;
            sounds[last] += after;
        }
        ++phoneme;
    }
    return sounds;
}

} // namespace tavin::voices
