#pragma once

#include "engine/canvas/leinwand.h"
#include "engine/sound/sprechtexte.h"
#include "session/starter_basis.h"

namespace tavin {

/// Makes the spoken text `name` the canvas's explanation; on a tablet, its variant `name` + "_touch".
inline void erklaerungSetzen(Leinwand& leinwand, std::string name, int groesse)
{
    if (StarterBasis::useSoftKeyboard())
        name += "_touch";
    ErklaerungProxy& erklaerung = leinwand.dialog()->erklaerung;
    erklaerung.text = sprechtext(name);
    erklaerung.sprecher.name = sprecherVon(name);
    erklaerung.groesse = groesse;
}

} // namespace tavin
