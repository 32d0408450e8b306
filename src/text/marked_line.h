#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tavin {

/// Stands between the syllables of a word in the chapters and the vocabulary.
inline constexpr QChar syllableMark = u'·';

/// A word of a marked line, with the punctuation around it.
struct MarkedWord {
    /// As they are printed, punctuation included: „Ma·ma!“ has „Ma and ma!“. Each is one reading step.
    QStringList syllables;
    /// The part of text() that stood in [brackets] and may become a gap; the length is 0 without brackets.
    qsizetype gapStart = 0;
    qsizetype gapLength = 0;

    QString text() const { return syllables.join(QString()); }
    bool isGap() const { return gapLength > 0; }
    QString gapText() const { return text().sliced(gapStart, gapLength); }

    bool operator==(const MarkedWord&) const = default;
};

/// Splits a line of a chapter into words at blanks, and these into syllables at "·" and after a hyphen.
/// Punctuation that stands alone, such as a dash, joins the syllable before it together with its blank
/// (at the start of the line, the one after it), so every syllable has something to say.
///
/// The page layout and the recordings both count syllables by this function, and so agree.
/// Throws std::invalid_argument for an empty syllable or for brackets that do not pair up within a word.
std::vector<MarkedWord> splitMarkedLine(QStringView line);

} // namespace tavin
