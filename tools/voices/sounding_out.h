#pragma once

#include <QString>

namespace tavin::voices {

/// A syllable that belongs to no word, by the plain rules that a beginner learns: the vowel is long when
/// nothing follows it, and a letter is its sound and never its name. Reads calls as well: "Muuu", "Pst".
QString soundOut(QStringView syllable);

/// The same syllable as the weak ending of a word: "te" as in Tomate, "ter" as in Vater.
QString soundOutReduced(QStringView syllable);

} // namespace tavin::voices
