#pragma once

#include <map>

namespace tavin {

/// The double page of a row that belongs to the vocabulary but is introduced on no page.
inline constexpr int keineDoppelseite = 10000;

/// From an edition's number (2010, 2015) to a row's double page there; negative where the edition lacks it.
using EditionMap = std::map<int, int>;

/// Where a word or a syllable stands in each edition of the primer.
struct Doppelseiten {
    /// Holds for every edition that `versionDS` does not name.
    int basis = 0;
    EditionMap versionDS;

    int inEdition(int edition) const;
    /// Asks for the edition in view anew at every call, so switching editions rebuilds nothing.
    int inCurrentEdition() const;
};

} // namespace tavin
