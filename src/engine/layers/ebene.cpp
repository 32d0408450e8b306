/*
 * Runs one display layer as two stacked containers: a holder for the content and, above it, a
 * cover that blocks input. Fades of either go through blende(), which sets the alpha at once or
 * starts a tween of the UI module and waits for its end; that end comes back as blendeBeendet on
 * the layer itself and runs the callback that sends the public event. setInhalt() wires a module's
 * events to the outside before the module enters the holder.
 */
#include "engine/layers/ebene.h"

#include "engine/modul/modul_mit_ereignissen.h"
#include "engine/ui/ui_modul.h"
#include "runtime/core/errors.h"
#include "runtime/core/trace.h"
#include "runtime/display/stage.h"

namespace tavin {

Ebene::Ebene(std::string_view name, UiModul& ui, GruppenLader* lader) : ui_(ui), lader_(lader)
{
    setName(name);
    halter_->setAlpha(0);
    halter_->setVisible(false);
    aktivieren();
}

void Ebene::setInhalt(std::shared_ptr<DisplayObject> inhalt)
{
    // Comes before aktuell_ changes, as an override of leeren() may still need the old content.
    leeren();
    aktuell_ = std::move(inhalt);
    // The flag on the module keeps content that is set again from being wired twice, which would
    // send each event twice.
    if (auto* modul = aktuellAls<ModulMitEreignissen>(); modul && !modul->istWeitergeleitet()) {
        for (const std::string& ereignis : modul->ereignisse())
            weiterleiten(*modul, ereignis);
        modul->setWeitergeleitet(true);
    }
    halter_->addChild(aktuell_);
}

void Ebene::leeren()
{
    halter_->removeAllChildren();
}

void Ebene::weiterleiten(EventDispatcher& modul, const std::string& ereignis)
{
    modul.on(ereignis, this, [this, ereignis, mitEbene = name() + '.' + ereignis] {
        dispatch(ereignis);
        ui_.ebenen().leinwand->dispatch(mitEbene);
        ui_.leinwandManager().dispatch(mitEbene);
    });
}

void Ebene::einblenden(double sekunden)
{
    halter_->setVisible(true);
    blende(*halter_, 1, sekunden, [this] { dispatch(einblendenBeendet); });
}

void Ebene::ausblenden(double sekunden)
{
    halter_->setVisible(true);
    blende(*halter_, 0, sekunden, [this] {
        halter_->setVisible(false);
        dispatch(ausblendenBeendet);
    });
}

void Ebene::deaktivieren(double alpha, std::uint32_t farbe)
{
    // Not the window's size: zoomed out, such a cover would show beyond the starter's frame.
    abdeckung_->graphics().clear();
    abdeckung_->graphics().drawRect(stageArea, rgb(farbe));
    abdeckung_->setAlpha(alpha);
    abdeckung_->setVisible(true);
}

void Ebene::aktivieren()
{
    if (!istAktiv())
        trace(u"Layer %1 takes input"_s.arg(QString::fromStdString(name())));
    abdeckung_->setVisible(false);
    abdeckung_->setAlpha(0);
    abdeckung_->graphics().clear();
}

void Ebene::blendeRein(double sekunden, Danach danach, std::uint32_t farbe)
{
    // The cover lies there from the start, still clear, so input is blocked during the whole fade.
    deaktivieren(0, farbe);
    abdeckungBlenden(1, sekunden, danach, blendeReinBeendet);
}

void Ebene::blendeRaus(double sekunden, Danach danach, std::uint32_t farbe)
{
    deaktivieren(1, farbe);
    abdeckungBlenden(0, sekunden, danach, blendeRausBeendet);
}

void Ebene::abdeckungBlenden(double alpha, double sekunden, Danach danach, std::string_view meldung)
{
    blende(*abdeckung_, alpha, sekunden, [this, danach, meldung] {
        // Listeners run while the cover still lies; it is taken away after them.
        dispatch(meldung);
        if (danach == Danach::Aktivieren)
            aktivieren();
    });
}

void Ebene::blende(DisplayObject& ziel, double alpha, double sekunden, std::function<void()> fertig)
{
    // The thing that fades owns the wait for its fade. Were an earlier wait left standing, the end of
    // a fade-out would hide what has been faded in since.
    off(blendeBeendet, &ziel);
    if (sekunden <= 0) {
        // A tween still running on the same target would go on overwriting the alpha set here.
        ui_.tweenAbbrechen(ziel);
        ziel.setAlpha(alpha);
        return fertig();
    }
    once(blendeBeendet, &ziel, std::move(fertig));
    ui_.once(UiModulBasis::tweenBeendet, this, &Ebene::blendeMelden);
    // Starts from the present alpha, so a fade that breaks off another at 0.4 goes on from 0.4
    // without a jump.
    ui_.tween(ziel, ziel.alpha(), alpha, sekunden, [&ziel](double wert) { ziel.setAlpha(wert); });
}

GruppenLader& Ebene::lader() const
{
    if (!lader_)
        throw ContractError(u"The layer %1 cannot load by name."_s.arg(QString::fromStdString(name())));
    return *lader_;
}

void Ebene::laden(std::string_view name, std::string_view klassenName)
{
    // Subscribed first, because a module that is already loaded answers inside laden().
    lader().on(GruppenLader::istGeladen(name), this, &Ebene::ladenMelden);
    lader().on(GruppenLader::istGescheitert(name), this, &Ebene::ladenMelden);
    lader().laden(name, klassenName);
}

} // namespace tavin
