/*
 * Fills the user interface with the content of the design. The constructor reads the word and
 * syllable tables and passes them to Leinwand. initDesign() then takes the frames, dialog, menus
 * and feedback sounds from the class registry and hands them to the managers, which therefore have
 * to exist by then.
 */
#include "engine/ui/ui_design.h"

#include "engine/canvas/leinwand.h"
#include "engine/controls/symbole.h"
#include "runtime/core/trace.h"

namespace tavin {
namespace {

void einsetzen(EbenenManager& manager, std::shared_ptr<DisplayObject> instanz)
{
    manager.resetInstanz = std::move(instanz);
    manager.zuruecksetzen();
    manager.aktualisieren();
}

} // namespace

UiDesign::UiDesign()
{
    trace(u"UiUe_Pomu_"_s);
    *vokabular() = {readWorttabelle(), readSilbentabelle()};
    Leinwand::setVokabular(vokabular());
}

void UiDesign::initDesign(const std::shared_ptr<Clip>& ladezustand)
{
    const ClassRegistry& symbole = classRegistry();
    einsetzen(ladezustandManager(), ladezustand);

    leinwandManager().auswertung = {
        .bild = symbole.find(symbol::auswertungsbild),
        .tonFalsch = symbole.create<Sound>(symbol::tonFalsch),
        .tonKorrektur = symbole.create<Sound>(symbol::tonKorrektur),
        .tonRichtig = symbole.create<Sound>(symbol::tonRichtig),
    };

    dialogManager().standard.instanz = symbole.create<StandardDialog>(symbol::dialog);
    dialogManager().zuruecksetzen();
    dialogManager().aktualisieren({});

    einsetzen(hauptmenueManager(), symbole.create<DisplayObject>(symbol::hauptmenue));
    einsetzen(menueManager(), symbole.create<DisplayObject>(symbol::menue));
}

} // namespace tavin
