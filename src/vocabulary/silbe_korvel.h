#pragma once

#include "text/silbe.h"
#include "vocabulary/doppelseiten.h"

namespace tavin {

/// A row of the syllable table. A "#" at the end is part of its text, though not of its media's names.
class SilbeKorvel : public Silbe {
public:
    SilbeKorvel(QString inhalt, int doppelseite, bool tonExistiert, bool tonReduktionssilbeExistiert,
                bool istStandardSilbe = true, EditionMap versionDS = {});

    /// In the edition in view: a page, `keineDoppelseite`, or negative where that edition lacks the syllable.
    int doppelseite() const { return doppelseiten_.inCurrentEdition(); }
    const Doppelseiten& doppelseiten() const { return doppelseiten_; }

    bool tonExistiert() const { return tonExistiert_; }
    /// A recording of the unstressed form exists, as "te" sounds in "Tomate".
    bool tonReduktionssilbeExistiert() const { return tonReduktionssilbeExistiert_; }

private:
    Doppelseiten doppelseiten_;
    bool tonExistiert_;
    bool tonReduktionssilbeExistiert_;
};

} // namespace tavin
