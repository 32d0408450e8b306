/*
 * Takes the one dialog through three states: hidden, open and fading out. einblenden() fills the
 * frame, holds the speech back and starts the fade, and einblendenBeenden() then speaks and gives
 * the frame the focus. ausblenden() silences the voice and fades out, and ausblendenBeenden()
 * returns the focus. Both fades report their end through one-shot listeners on the dialog layer.
 */
#include "engine/dialog/dialog_manager.h"

#include "engine/controls/ereignisse.h"
#include "engine/ui/ui_modul.h"
#include "runtime/display/stage.h"
#include "session/starter_basis.h"

namespace tavin {

DialogManager::DialogManager(UiModul& ui) : ui_(ui), ebene_(*ui.ebenen().dialog)
{
    weiterleiten(kurz::drucktaster);
    for (const std::string_view schliesst : {kurz::hilfe, kurz::ok, kurz::schliessen, kurz::enter}) {
        // Closing hangs on the manager's own event, so a button in the layer reaches ausblenden()
        // by way of weiterleiten().
        on(schliesst, this, &DialogManager::ausblenden);
        weiterleiten(schliesst);
    }
}

void DialogManager::weiterleiten(std::string_view ereignis)
{
    ebene_.on(ereignis, this, [this](const Event& vonEbene) { dispatch(vonEbene.type()); });
}

QString DialogManager::rueckgabe() const
{
    const auto* rahmen = ebene_.aktuellAls<Dialog>();
    return rahmen ? rahmen->rueckgabe() : QString();
}

void DialogManager::zuruecksetzen()
{
    blende = standard.blende;
    instanz = standard.instanz;
    name = standard.name;
}

void DialogManager::aktualisieren(const DialogInhalt& inhalt, double fontSize)
{
    if (!instanz)
        return rahmenLaden(inhalt, fontSize);

    instanz->setSprecher(sprecher.mitName(inhalt.sprecher));
    instanz->setGroesse(inhalt.groesse);
    Textfeld& textfeld = instanz->textfeld();
    // This comes after setGroesse(), which may set a text size of its own, so that the caller's
    // size holds.
    if (fontSize > 0)
        textfeld.setTextGroesse(fontSize);
    textfeld.leeren();
    textfeld.setKlatschsilbierung(ui_.klatschsilbierung());
    textfeld.setSilbentext(inhalt.text);

    // Setting the same frame again would take the focus from it, and with that the Enter key.
    if (ebene_.aktuell() != instanz)
        ebene_.setInhalt(instanz);
    instanz->drucktasterAnzeigen("Hilfe", inhalt.drucktaster.hilfe);
    instanz->drucktasterAnzeigen("Ok", inhalt.drucktaster.ok);
    instanz->drucktasterAnzeigen("Schliessen", inhalt.drucktaster.schliessen);
    dispatch(aktualisierenBeendet);
}

void DialogManager::rahmenLaden(const DialogInhalt& inhalt, double fontSize)
{
    const std::string geladen = GruppenLader::istGeladen(name);
    // Drops the wait of an earlier call for the same module, so only the latest content is filled
    // in once it is loaded. The module's name is copied into the listener because `name` may
    // change meanwhile.
    ebene_.off(geladen, this);
    ebene_.once(geladen, this, [this, inhalt, fontSize, modul = name] {
        instanz = std::dynamic_pointer_cast<StandardDialog>(ebene_.lader().eintrag(modul).instanz);
        if (instanz)
            aktualisieren(inhalt, fontSize);
    });
    ebene_.laden(name);
}

void DialogManager::einblenden(const DialogInhalt& inhalt, double fontSize)
{
    // Finishing the old fade gives the focus back and sets Verborgen, so the code below sees a
    // fresh start.
    if (zustand_ == Zustand::BlendetAus)
        ausblendenBeenden();
    verstummen();
    // The focus is noted only when coming from hidden; a dialog that replaces an open one keeps
    // the holder already noted.
    if (std::exchange(zustand_, Zustand::Offen) == Zustand::Verborgen)
        fokus_ = stage().focus();
    dispatch(einblendenBeginnt);
    fokusAbgeben();

    aktualisieren(inhalt, fontSize);
    // Must follow verstummen(), which clears the announcement.
    ansage_ = inhalt.text.ton();
    // If the stage is deactivated during the fade, the announcement is cleared and
    // einblendenBeenden() has nothing left to say. After the fade it stops the running voice.
    stage().once(event::deactivate, this, &DialogManager::verstummen);
    ebene_.deaktivieren();
    ebene_.once(Ebene::einblendenBeendet, this, &DialogManager::einblendenBeenden);
    ebene_.einblenden(blende.rein);
}

void DialogManager::einblendenBeenden()
{
    if (!StarterBasis::values().noTon)
        stimme_ = ui_.ton().abspielen(std::exchange(ansage_, {}), tongruppe::sprache);
    ebene_.aktivieren();
    fokusAbgeben();
    stage().setFocus(instanz.get());
    dispatch(einblendenBeendet);
}

void DialogManager::ausblenden()
{
    zustand_ = Zustand::BlendetAus;
    dispatch(ausblendenBeginnt);
    // A listener may have shown the next dialog already.
    if (zustand_ != Zustand::BlendetAus)
        return;
    fokusAbgeben();
    verstummen();
    ebene_.deaktivieren();
    ebene_.once(Ebene::ausblendenBeendet, this, &DialogManager::ausblendenBeenden);
    ebene_.ausblenden(blende.raus);
}

void DialogManager::ausblendenBeenden()
{
    // Set before the events go out, so a listener that shows the next dialog finds the manager
    // hidden.
    zustand_ = Zustand::Verborgen;
    ebene_.aktivieren();
    fokusAbgeben();
    stage().setFocus(std::exchange(fokus_, nullptr).get());
    dispatch(ausblendenBeendet);
}

/// The focus goes back to whoever had it last besides the frame. Given back to the hidden frame, or to
/// a canvas that was left in the meantime, it would take the space bar from the child.
void DialogManager::fokusAbgeben()
{
    if (DisplayObject* fokus = stage().focus(); fokus && !fokus->isWithin(ebene_))
        fokus_ = fokus;
    stage().setFocus(nullptr);
}

void DialogManager::verstummen()
{
    stage().off(event::deactivate, this);
    ansage_.clear();
    if (stimme_)
        stimme_->stop();
}

} // namespace tavin
