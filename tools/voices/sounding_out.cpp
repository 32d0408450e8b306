/*
 * Turns a single syllable into phoneme signs by spelling rules, without asking eSpeak. The letters
 * are split into onset, vowel run and coda, and each part is translated with its own table, then
 * with the general consonant table where the first has no answer. The spelling around the vowel
 * decides whether it is long. A syllable without a vowel takes a path of its own, and the reduced
 * form differs from the full one in its vowel, and in an "r" after "e".
 */
#include "voices/sounding_out.h"

#include "text/literals.h"
#include "voices/phonemes.h"

#include <QRegularExpression>

#include <algorithm>
#include <span>

namespace tavin::voices {
namespace {

struct Rule {
    QStringView letters;
    QStringView sounds;
};

// The first rule that fits is taken. A letter without a rule is its own sign.
constexpr Rule onsetRules[] = {{u"sch", u"S"}, {u"st", u"St"}, {u"sp", u"Sp"}, {u"s", u"z"}, {u"ng", u"N"}};
// These are tried before the general rules, so "chs" becomes ks before "ch" can match. A "b", "d"
// or "g" hardens at the end of a syllable, and an "h" there is silent.
constexpr Rule codaRules[] = {{u"chs", u"ks"}, {u"ng", u"N"}, {u"nk", u"Nk"}, {u"dt", u"t"},
                              {u"b", u"p"},    {u"d", u"t"},  {u"g", u"k"},   {u"h", u""}};
constexpr Rule consonantRules[] = {{u"sch", u"S"}, {u"ch", u"C"},  {u"ck", u"k"}, {u"qu", u"kv"},
                                   {u"ph", u"f"},  {u"tz", u"ts"}, {u"z", u"ts"}, {u"x", u"ks"},
                                   {u"c", u"k"},   {u"q", u"k"},   {u"v", u"f"},  {u"w", u"v"},
                                   {u"ß", u"s"},   {u"y", u"j"}};
// The pairs must stand before the single letters, or "ei" would be read as e: and i:.
constexpr Rule longVowels[] = {{u"ei", u"aI"}, {u"ai", u"aI"}, {u"au", u"aU"}, {u"eu", u"OY"}, {u"äu", u"OY"},
                               {u"ui", u"UI"}, {u"ie", u"i:"}, {u"a", u"A:"},  {u"e", u"e:"},  {u"é", u"e:"},
                               {u"i", u"i:"},  {u"o", u"o:"},  {u"u", u"u:"},  {u"ä", u"E:"},  {u"ö", u"Y:"},
                               {u"ü", u"y:"},  {u"y", u"i:"}};
// Single letters are enough, since a run of two or more vowels counts as long. A short "a" has no
// rule because it is its own sign.
constexpr Rule shortVowels[] = {{u"e", u"E"}, {u"é", u"E"}, {u"i", u"I"}, {u"o", u"O"}, {u"u", u"U"},
                                {u"ä", u"E"}, {u"ö", u"W"}, {u"ü", u"y"}, {u"y", u"y"}};
/// Without a vowel beside it, a consonant is only heard when it is held.
constexpr Rule heldRules[] = {{u"sch", u"S:"}, {u"ch", u"C:"}, {u"ng", u"N-:"},
                              {u"m", u"m-:"},  {u"n", u"n-:"}, {u"l", u"l-:"},
                              {u"r", u"r-:"},  {u"s", u"s:"},  {u"f", u"f:"}};

QString translate(QStringView letters, std::span<const Rule> own, std::span<const Rule> general = {})
{
    QString sounds;
    while (!letters.isEmpty()) {
        const auto fits = [&](const Rule& rule) { return letters.startsWith(rule.letters); };
        // The fallback takes one letter, so the loop moves on even when no rule fits. "str" as an
        // onset gives St by its rule and r by the fallback.
        Rule rule{letters.first(1), letters.first(1)};
        if (const auto first = std::ranges::find_if(own, fits); first != own.end())
            rule = *first;
        else if (const auto second = std::ranges::find_if(general, fits); second != general.end())
            rule = *second;
        sounds += rule.sounds;
        letters = letters.sliced(rule.letters.size());
    }
    return sounds;
}

QString withoutRepeats(QString letters)
{
    static const QRegularExpression repeat(uR"((.)\1+)"_s);
    return letters.replace(repeat, uR"(\1)"_s);
}

/// A syllable's letters before, in and after its run of vowels.
struct Parts {
    QString onset;
    QString vowel;
    QString coda;
};

Parts partsOf(QStringView syllable)
{
    // The "u" of "qu" and a "y" before a vowel belong to the onset: "quak" splits into qu, a and
    // k. Without a vowel the onset takes all the letters, and the coda is empty.
    static const QRegularExpression shape(u"^((?:qu|y(?=[aeiou])|[^aeiouyäöüé])*)([aeiouyäöüé]*)(.*)$"_s);
    const auto match = shape.match(lettersOf(syllable));
    return {match.captured(1), match.captured(2), match.captured(3)};
}

QString onsetSounds(const Parts& parts)
{
    return translate(withoutRepeats(parts.onset), onsetRules, consonantRules);
}

QString codaSounds(const Parts& parts)
{
    QString sounds = translate(withoutRepeats(parts.coda), codaRules, consonantRules);
    // Needs a vowel, which both callers make sure of. After a, o and u the "ch" is x, so "ach"
    // gives ax. "eu" and "äu" end in "u" but do not count as dark: "euch" gives OYC.
    const bool afterDarkVowel =
        QStringView(u"aou").contains(parts.vowel.back()) && parts.vowel != u"eu" && parts.vowel != u"äu";
    if (afterDarkVowel && sounds.startsWith(u'C'))
        sounds[0] = u'x';
    return sounds;
}

QString soundOutConsonants(const QString& letters)
{
    // "Pst" becomes ps:t, where the held s is enough to be heard. "b" has nothing to hold and
    // becomes b@.
    const QString sounds = translate(withoutRepeats(letters), heldRules, consonantRules);
    // A stop such as "b" cannot be held, and is released into a breath of vowel.
    return sounds.contains(u':') ? sounds : sounds + u'@';
}

} // namespace

QString soundOut(QStringView syllable)
{
    const Parts parts = partsOf(syllable);
    if (parts.vowel.isEmpty())
        return soundOutConsonants(parts.onset);

    const QString vowel = withoutRepeats(parts.vowel);
    // Looks at the vowels as written, before repeats are dropped, so that the double letter of
    // "Tee" still counts. "Bahn" is long for its "h" and gives bA:n, while "Ban" gives ban.
    const bool isLong = parts.vowel.size() > 1 || parts.coda.isEmpty() || parts.coda.startsWith(u'h') ||
                        parts.coda.startsWith(u'ß');
    QString sounds = isLong ? translate(vowel, longVowels) : translate(vowel, shortVowels);
    // Three or more equal vowels are drawn out further: "Muuu" loses two letters and gives mu::,
    // but "Tee" loses one and stays te:.
    if (parts.vowel.size() - vowel.size() > 1 && sounds.endsWith(u':'))
        sounds += u':';
    return onsetSounds(parts) + sounds + codaSounds(parts);
}

QString soundOutReduced(QStringView syllable)
{
    Parts parts = partsOf(syllable);
    // A run of several vowels has no weak form and keeps its full sound.
    if (parts.vowel.size() != 1)
        return soundOut(syllable);
    QString vowel = translate(parts.vowel, shortVowels);
    // The murmur 3 already holds the "r", which must leave the coda or it would be spoken again:
    // "ter" gives t3, and "ten" gives t@n.
    if (parts.vowel == u"e" && parts.coda.startsWith(u'r')) {
        vowel = u"3"_s;
        parts.coda.remove(0, 1);
    } else if (parts.vowel == u"e") {
        vowel = u"@"_s;
    }
    return onsetSounds(parts) + vowel + codaSounds(parts);
}

} // namespace tavin::voices
