/*
 * Builds the layers of the user interface and the managers that work on them. The constructor
 * registers the design's symbols, from which initEbenen() creates the tooltip and the sounds. The
 * order there matters: sounds and managers need the layers, and initDesign() comes last because an
 * override reaches the managers through their accessors.
 */
#include "engine/ui/ui_modul.h"

#include "engine/controls/ereignisse.h"
#include "engine/controls/symbole.h"
#include "engine/controls/tooltip.h"
#include "engine/frames/design_symbols.h"

namespace tavin {

UiModul::UiModul()
{
    registerDesignSymbols();
}

void UiModul::setKlatschsilbierung(bool an)
{
    // The new value is stored before the event goes out, so listeners already read it. Setting the
    // same value again sends nothing.
    if (std::exchange(klatschsilbierung_, an) != an)
        dispatch(an ? klatschsilbierungAn : klatschsilbierungAus);
}

void UiModul::initEbenen(const InsertChild& addChildAt, const std::shared_ptr<Clip>& ladezustand)
{
    tooltip_ = classRegistry().create<Tooltip>(symbol::tooltip);
    tooltip_->setName("tooltip");
    addChildAt(tooltip_, 0);
    ebenen_ = std::make_unique<Ebenen>(addChildAt, *this);

    tonAnhaengen(*ebenen_->dialog, kurz::drucktaster, symbol::tonKlick);
    tonAnhaengen(*ebenen_->hauptmenue, kurz::drucktaster, symbol::tonKlick);
    tonAnhaengen(*ebenen_->hauptmenue, kurz::wirdAusgefahren, symbol::tonHauptmenue);
    tonAnhaengen(*ebenen_->hauptmenue, kurz::wirdEingefahren, symbol::tonHauptmenue);
    tonAnhaengen(*ebenen_->menue, kurz::drucktaster, symbol::tonKlick);

    ladezustand_ = std::make_unique<EbenenManager>(*ebenen_->ladezustand);
    dialog_ = std::make_unique<DialogManager>(*this);
    hauptmenue_ = std::make_unique<EbenenManager>(*ebenen_->hauptmenue);
    menue_ = std::make_unique<EbenenManager>(*ebenen_->menue);
    leinwand_ = std::make_unique<LeinwandManager>(*this);
    initDesign(ladezustand);
}

void UiModul::tonAnhaengen(Ebene& ebene, std::string_view ereignis, std::string_view ton)
{
    // The sound is created once, when the handler is attached, and played again at each event.
    ebene.on(ereignis, this, [this, sound = classRegistry().create<Sound>(ton)] {
        // The explicit this-> is needed because the parameter ton hides the method of that name.
        this->ton().abspielen({sound}, tongruppe::bedienung);
    });
}

} // namespace tavin
