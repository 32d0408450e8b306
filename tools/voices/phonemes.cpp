/*
 * Sorts phoneme signs and letters into vowels and others, moves stress marks, and reduces text to
 * the bare letters that words are looked up by.
 */
#include "voices/phonemes.h"

#include <algorithm>

namespace tavin::voices {
namespace {

bool isVowelSign(QChar sign)
{
    return QStringView(u"aAeEiIoOuUyYW@3").contains(sign);
}

} // namespace

bool hasVowel(QStringView sounds)
{
    return std::ranges::any_of(sounds, isVowelSign);
}

bool isStressed(QStringView sounds)
{
    return sounds.contains(u'\'');
}

QString withoutStress(QString sounds)
{
    return sounds.remove(u'\'').remove(u',');
}

QString withStress(const QString& sounds)
{
    // Old marks go first, so the result has one at most: ta becomes t'a, and so does ta'.
    const QString plain = withoutStress(sounds);
    const auto vowel = std::ranges::find_if(plain, isVowelSign);
    // Sounds without a vowel, such as ps:t, come back unstressed.
    return vowel == plain.end() ? plain : QString(plain).insert(vowel - plain.begin(), u'\'');
}

QString lettersOf(QStringView text)
{
    QString letters;
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            letters += c.toLower();
    return letters;
}

bool isVowelLetter(QChar letter)
{
    return QStringView(u"aeiouyäöüé").contains(letter);
}

} // namespace tavin::voices
