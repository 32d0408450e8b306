/*
 * Shows a symbol on a canvas and plays its sound, with the clip's frame and the sound both chosen
 * by Typ. The clip is made and added once, by the constructor. einblenden sets its frame, sound
 * and depth before making it visible.
 */
#include "engine/canvas/auswertungsymbol.h"

#include "engine/canvas/leinwand_funktionen.h"

namespace tavin {
namespace {

std::shared_ptr<Clip> bildFuer(const Leinwand& leinwand)
{
    const LeinwandFunktionen* tabelle = leinwand.uiLwFnIt();
    const ClassRegistry::Factory klasse = tabelle ? tabelle->aweSyBi() : nullptr;
    auto bild = klasse ? std::dynamic_pointer_cast<Clip>(klasse()) : nullptr;
    // An empty clip stands in if there is no table, no factory or another kind of object, so bild_
    // is never null.
    return bild ? bild : std::make_shared<Clip>();
}

} // namespace

LeinwandMitAuswertung_auswertungsymbol::LeinwandMitAuswertung_auswertungsymbol(Leinwand& leinwand)
    : leinwand_(leinwand), bild_(bildFuer(leinwand))
{
    bild_->setName("auswertungssymbol");
    bild_->gotoAndStop(1);
    ausblenden();
    leinwand_.addChild(bild_);
}

void LeinwandMitAuswertung_auswertungsymbol::einblenden(Typ typ, double sekunden, bool tonAn, int index)
{
    if (sekunden > 0)
        after(fromSeconds(sekunden), bild_.get(), [bild = bild_.get()] { bild->setVisible(false); });
    bild_->gotoAndStop(static_cast<int>(typ));
    tonWaehlen(typ);
    // An index below ganzOben leaves the clip at its present depth; ganzOben itself stands for the
    // end of the child list.
    if (index >= ganzOben)
        leinwand_.addChildAt(bild_, index == ganzOben ? leinwand_.childCount() : index);
    bild_->setVisible(true);
    if (tonAn)
        leinwand_.ton().abspielen({ton_}, tongruppe::bedienung);
}

void LeinwandMitAuswertung_auswertungsymbol::tonWaehlen(Typ typ)
{
    const auto holen = [this](std::string_view name, auto eintrag) {
        // Without a table for this name, ton_ keeps what it held before.
        if (const LeinwandFunktionen* tabelle = leinwand_.tabelleFuer(name))
            ton_ = (tabelle->*eintrag)();
    };
    switch (typ) {
    case Typ::Falsch:
        return holen("aweSyTnFa", &LeinwandFunktionen::aweSyTnFa);
    case Typ::Korrektur:
        return holen("aweSyTnKr", &LeinwandFunktionen::aweSyTnKr);
    case Typ::Richtig:
        return holen("aweSyTnRi", &LeinwandFunktionen::aweSyTnRi);
    }
}

} // namespace tavin
