#pragma once

#include "text/wort.h"
#include "vocabulary/doppelseiten.h"

namespace tavin {

/// A row of the word table. Its flags are data: a row never looks for files.
class WortKorvel : public Wort {
public:
    WortKorvel(QString inhalt, Wortart art, Positionen trennsilben, Positionen klatschsilben, int doppelseite,
               bool bildExistiert, bool tonExistiert, SoundList ton = {}, bool istStandardWort = true,
               bool tonSilbiertExistiert = false, int index = 0, EditionMap versionDS = {});

    /// In the edition in view: a page, `keineDoppelseite`, or negative where that edition lacks the word.
    int doppelseite() const { return doppelseiten_.inCurrentEdition(); }
    const Doppelseiten& doppelseiten() const { return doppelseiten_; }

    bool bildExistiert() const { return bildExistiert_; }
    /// A recording of the whole word exists.
    bool tonExistiert() const { return tonExistiert_; }
    /// One recording for each spoken syllable exists.
    bool tonSilbiertExistiert() const { return tonSilbiertExistiert_; }
    /// 0 if the support primer has the word too, -1 if not.
    int index() const { return index_; }

private:
    Doppelseiten doppelseiten_;
    int index_;
    bool bildExistiert_;
    bool tonExistiert_;
    bool tonSilbiertExistiert_;
};

} // namespace tavin
