#pragma once

#include "engine/dialog/dialog_inhalt.h"
#include "engine/dialog/dialog_taster.h"
#include "engine/dialog/sprecher_register.h"
#include "engine/layers/blende.h"

namespace tavin {

class Ebene;
class SoundArrayChannel;
class UiModul;

/// The values that DialogManager::zuruecksetzen() returns to; the last two are kept for the design.
struct DialogVorgaben {
    Blende blende;
    std::shared_ptr<StandardDialog> instanz;
    std::string name;
    DialogTaster drucktaster;
    Silbentext text;
};

/// Shows, speaks and hides the UI's one dialog. The dialog is not modal: only while it fades does it
/// block the layers below. Each of its buttons closes it, and so does Enter; the manager sends their
/// short event names (kurz::ok and so on) as it does.
class DialogManager : public EventDispatcher {
public:
    static constexpr std::string_view einblendenBeginnt = "ebl";
    static constexpr std::string_view einblendenBeendet = "eblEn";
    static constexpr std::string_view ausblendenBeginnt = "abl";
    static constexpr std::string_view ausblendenBeendet = "ablEn";
    static constexpr std::string_view aktualisierenBeendet = "aktualisierenBeendet";

    explicit DialogManager(UiModul& ui);

    /// Takes the place of a dialog that is up, which gets no hiding events of its own. One that is
    /// fading out ends first. A `fontSize` above 0 holds over the size code's.
    void einblenden(const DialogInhalt& inhalt, double fontSize = 0);
    /// Fills the frame, without a fade and without speech.
    void aktualisieren(const DialogInhalt& inhalt, double fontSize = 0);
    void ausblenden();
    /// From einblendenBeginnt until ausblendenBeendet.
    bool istOffen() const { return zustand_ != Zustand::Verborgen; }

    /// Dialog::rueckgabe() of the frame that is in the layer.
    QString rueckgabe() const;

    void zuruecksetzen();
    /// From now on the manager sends the dialog layer's event of this name too.
    void weiterleiten(std::string_view ereignis);

    Blende blende;
    /// The frame. Without one, the module `name` is loaded.
    std::shared_ptr<StandardDialog> instanz;
    std::string name;
    DialogVorgaben standard;
    SprecherRegister sprecher;

private:
    enum class Zustand { Verborgen, Offen, BlendetAus };

    void rahmenLaden(const DialogInhalt& inhalt, double fontSize);
    void einblendenBeenden();
    void ausblendenBeenden();
    void fokusAbgeben();
    void verstummen();

    UiModul& ui_;
    Ebene& ebene_;
    Zustand zustand_ = Zustand::Verborgen;
    SoundList ansage_; ///< What is to be spoken once the dialog has faded in.
    std::shared_ptr<SoundArrayChannel> stimme_;
    Watch<DisplayObject> fokus_; ///< Who gets the focus back.
};

} // namespace tavin
