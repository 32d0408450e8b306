#pragma once

#include "text/silbentext.h"

/// Grades a word that the pupil has written in the two syllable colours.
namespace tavin::ZyraSilbentextVergleichHelper {

enum Befund : unsigned {
    RICHTIG = 0,
    /// The letters are right, but the colour changes at other places.
    SILBIERUNGFALSCH = 1,
    /// Right but for capitals.
    GROSSKLEINFALSCH = 2,
    GROSSKLEINFALSCHUNDSILBIERUNGFALSCH = 3,
    /// Other letters, whatever the colours.
    WORTFALSCH = 4,
};

/// `istWort` is the pupil's answer, `sollWort` the expected word.
Befund pruefe(const Silbentext& istWort, const Silbentext& sollWort);

/// Whether pruefe() answers RICHTIG. It traces both texts.
bool istGleich(const Silbentext& t1, const Silbentext& t2);

} // namespace tavin::ZyraSilbentextVergleichHelper
