#pragma once

#include <QStringList>

namespace tavin::voices {

/// Deals a word's phonemes out to its written syllables, and gives the sounds of each.
///
/// A consonant that is written on both sides of a break is heard on both: Em·ma is Em and mA:.
/// `syllables` hold lower-case letters only. One that is mute in the word gets no sounds.
QStringList alignToSyllables(const QStringList& syllables, const QStringList& phonemes);

} // namespace tavin::voices
