#pragma once

#include "engine/layers/blende.h"
#include "mainui/screens/startseite.h"
#include "mainui/seitenmelodie.h"
#include "runtime/time/tween.h"

namespace tavin {

class Benutzereinstellungen;
class SoundArrayChannel;
class UiModul;

/// Leads the child from the start page to a page menu, on to an exercise, and back.
class Navigation : public Object {
public:
    /// Offers the two editions that the starter names. `ui` and `einstellungen` must outlive it.
    /// Nothing may be shown before the UI module's start().
    Navigation(UiModul& ui, Benutzereinstellungen& einstellungen);

    Startseite& startseite() const { return *startseite_; }
    int letzteSeite() const;
    bool zeigtUebung() const { return zeigtUebung_; }

    /// While the option `menue` is off, choosing a page opens its primer text only until that has been read.
    /// With this, it does so every time.
    void setFibeltextImmerZuerst(bool immer) { fibeltextImmerZuerst_ = immer; }

    void startseiteEinblenden(const Blende& blende = {});
    /// Makes `seite` the current page and shows its menu or, by the options, its primer text.
    void doppelseiteEinblenden(int seite);

private:
    using Rueckweg = void (Navigation::*)();

    std::shared_ptr<Menuesatz> makeMenuesatz(std::string_view ausgabe);
    Menuesatz& gewaehlterSatz() const;
    void einstellungenUebernehmen();
    void verdrahten(Doppelseitenmenue& menue);

    void menueEinblenden();
    void uebungEinblenden(const Uebung& uebung, Icon& icon);
    void menueSchliessen() { startseiteEinblenden(); }
    void uebungSchliessen();
    /// What every change of screen begins with. `rueckweg` answers the close button; null hides it.
    void wechselVorbereiten(const QString& erklaerung, Rueckweg rueckweg);

    void titelAnsagen(const Uebung& uebung);
    void titelAbbrechen();
    void logoBlenden(bool sichtbar);

    UiModul& ui_;
    Benutzereinstellungen& einstellungen_;
    /// With the option `foerder` off and on.
    std::shared_ptr<Menuesatz> standardSatz_;
    std::shared_ptr<Menuesatz> foerderSatz_;
    std::shared_ptr<Startseite> startseite_;

    Seitenmelodie melodie_;
    std::shared_ptr<SoundArrayChannel> titel_;
    Watch<Icon> zuletztGestartet_;
    Tween logoTween_;
    bool fibeltextImmerZuerst_ = false;
    bool zeigtUebung_ = false;
};

} // namespace tavin
