#pragma once

#include "text/silbentext.h"

#include <string_view>

namespace tavin {

/// The recorded pieces from which one speaker's result sentence is joined:
/// "Du hast von 5 Aufgaben 3 im 1. Versuch und 2 im 2. Versuch richtig gelöst."
struct Ergebnissatz {
    /// The pieces that the library has recorded. `sprecher` is "Sil" or "Ben".
    static Ergebnissatz von(std::string_view sprecher);

    /// The speaker's word for a number from 1 to 20, with a blank on either side. It is written in digits,
    /// except for the number one: " einer " in variant 0 and " eine " in any other. For a number out of
    /// range it traces and answers an empty text.
    Silbentext zahl(int zahl, int variante = 0) const;

    /// The sentence for a run. Tasks that had to be corrected appear only in the total. It makes no sense
    /// for a run without a right task, and lacks the total above 20.
    Silbentext satz(int richtigVersuch1, int richtigVersuch2, int nichtRichtig) const;

    std::string sprecher;
    Silbentext anfang;           ///< "Du hast von"
    Silbentext mehrzahl;         ///< "Aufgaben"
    Silbentext einzahl;          ///< "Aufgabe"
    Silbentext ersterVersuchUnd; ///< "im 1. Versuch ", as it is spoken before "und"
    Silbentext ersterVersuch;    ///< The same, as it is spoken before the closing
    Silbentext und;              ///< "und"
    Silbentext zweiterVersuch;   ///< "im 2. Versuch "
    Silbentext schluss;          ///< "richtig gelöst."
};

} // namespace tavin
