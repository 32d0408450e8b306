#pragma once

#include <QString>

/// Sounds are written in eSpeak's notation, as `espeak-ng -v de -x` prints it: Tomate is to:m'A:t@.
/// A colon lengthens, and an apostrophe stands before the stressed vowel.
namespace tavin::voices {

bool hasVowel(QStringView sounds);
bool isStressed(QStringView sounds);
QString withoutStress(QString sounds);
/// Stressed on the first vowel.
QString withStress(const QString& sounds);

/// The letters and digits of a text in lower case: what decides how it sounds.
QString lettersOf(QStringView text);
bool isVowelLetter(QChar letter);

} // namespace tavin::voices
