#pragma once

#include "text/silbentext.h"

namespace tavin {

/// A word's kind and, for a noun, the articles it takes. The numbers are those of the word table.
enum class Wortart : unsigned {
    Keine = 0,
    Verb = 1,
    Adjektiv = 2,
    Der = 3,
    DerEin = 4,
    Die = 5,
    DieEine = 6,
    Das = 7,
    DasEin = 8,
};

/// A read-only text that is one word.
class Wort : public Silbentext {
public:
    Wort(QString inhalt, Wortart art, Positionen trennsilbenIndex, Positionen klatschsilbenIndex,
         SoundList ton = {}, bool istStandardWort = true);

    Wortart wortart() const { return art_; }
    /// "Verb", "Adjektiv", "Substantiv", or empty.
    QString art() const;
    /// Read-only, and empty where the word has no such article.
    Silbentext bestimmterArtikel() const;
    Silbentext unbestimmterArtikel() const;
    bool istStandardWort() const { return istStandardWort_; }

    /// Both are empty for a text that is no article.
    static QStringList klatschsilbenFuerArtikel(const QString& artikel);
    static Positionen klatschsilbenIndexFuerArtikel(const QString& artikel);

private:
    Wortart art_;
    bool istStandardWort_;
};

} // namespace tavin
