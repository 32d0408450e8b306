#pragma once

#include "text/sound_list.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tavin {

/// Ascending indices into a text, each naming the first character of a new stretch.
using Positionen = std::vector<int>;

/// A text that is shown in the two syllable colours, with the recordings that speak it.
///
/// The toggle positions cut the text into stretches that are blue and red in turn, beginning with blue.
/// A blue stretch may hold several syllables and words.
class Silbentext {
public:
    Silbentext() = default;
    /// Every "|" in `inhalt` is a mark: it is taken out and becomes a toggle position, and
    /// `klatschsilbenIndex` is then ignored.
    explicit Silbentext(QString inhalt, Positionen trennsilbenIndex = {}, Positionen klatschsilbenIndex = {},
                        SoundList ton = {}, bool schreiben = true);

    const QString& inhalt() const { return inhalt_; }
    const Positionen& klatschsilbenIndex() const { return klatschsilbenIndex_; }
    const Positionen& trennsilbenIndex() const { return trennsilbenIndex_; }
    const SoundList& ton() const { return ton_; }
    /// When false, the four setters do nothing.
    bool schreiben() const { return schreiben_; }

    /// Neither looks for marks nor moves the positions.
    void setInhalt(QString inhalt);
    void setKlatschsilbenIndex(Positionen positionen);
    void setTrennsilbenIndex(Positionen positionen);
    void setTon(SoundList ton);

    /// The stretches between the toggle positions; never an empty list.
    QStringList klatschsilben() const;
    /// The stretches between the hyphenation positions; never an empty list.
    QStringList trennsilben() const;

    /// Where each single syllable ends: each stretch, each word in a stretch and each part after a hyphen.
    /// Punctuation counts with the syllable before it and a blank with the one after it; a blank that
    /// nothing follows in its stretch is not counted at all.
    Positionen einzelSilben() const;

    /// This text followed by `silbentext`. Both keep their colours and their recordings.
    [[nodiscard]] Silbentext concat(const Silbentext& silbentext) const;

    /// One span of class "blue" or "red" for each stretch.
    QString getHTML() const;
    /// The text with its marks put back, and a line break.
    QString toString() const;

    bool operator==(const Silbentext&) const = default;

private:
    QString inhalt_;
    Positionen klatschsilbenIndex_;
    Positionen trennsilbenIndex_;
    SoundList ton_;
    bool schreiben_ = true;
};

} // namespace tavin
