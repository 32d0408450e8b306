#pragma once

#include <array>
#include <string_view>

/// The events that a canvas hears on itself.
namespace tavin::ereignis {

/// The canvas's own initBeendet() has gone through.
inline constexpr std::string_view initBeendet = "initBeendet";
/// The cover was taken away by the canvas's aktivieren(), or laid by its deaktivieren().
inline constexpr std::string_view leinwandWurdeAktiviert = "LeinwandWurdeAktiviert";
inline constexpr std::string_view leinwandWurdeDeaktiviert = "LeinwandWurdeDeaktiviert";
/// The menu bar's close button was pressed; menueSchliessen follows.
inline constexpr std::string_view schliessen = "schliessen";

// A dialog begins or has finished fading in or out, whoever asked for it.
inline constexpr std::string_view dialogEinblenden = "dialog.einblenden";
inline constexpr std::string_view dialogEinblendenBeendet = "dialog.einblendenBeendet";
inline constexpr std::string_view dialogAusblenden = "dialog.ausblenden";
inline constexpr std::string_view dialogAusblendenBeendet = "dialog.ausblendenBeendet";

// Each follows its namesake above when the dialog is the canvas's explanation.
inline constexpr std::string_view erklaerungEinblenden = "dialog.erklaerung.einblenden";
inline constexpr std::string_view erklaerungEinblendenBeendet = "dialog.erklaerung.einblendenBeendet";
inline constexpr std::string_view erklaerungAusblenden = "dialog.erklaerung.ausblenden";
inline constexpr std::string_view erklaerungAusblendenBeendet = "dialog.erklaerung.ausblendenBeendet";

inline constexpr std::string_view fensterEinblenden = "fenster.einblenden";
inline constexpr std::string_view fensterAusblenden = "fenster.ausblenden";

// Two that a canvas sends on itself.
inline constexpr std::string_view preerklfuncBeendet = "preerklfuncBeendet";
inline constexpr std::string_view ende = "ende";

// The buttons. The UI module hears these too, after the canvas.
inline constexpr std::string_view dialogDrucktaster = "dialog.drucktaster";
inline constexpr std::string_view dialogOk = "dialog.drucktaster.ok";
inline constexpr std::string_view dialogHilfe = "dialog.drucktaster.hilfe";
inline constexpr std::string_view dialogSchliessen = "dialog.drucktaster.schliessen";
inline constexpr std::string_view dialogEnter = "dialog.tastatur.enter";

inline constexpr std::string_view hauptmenueDrucktaster = "hauptmenue.drucktaster";
inline constexpr std::string_view hauptmenueBeenden = "hauptmenue.drucktaster.beenden";
inline constexpr std::string_view hauptmenueLautstaerke = "hauptmenue.drucktaster.lautstaerke";
inline constexpr std::array<std::string_view, 5> hauptmenueLautstaerkeStufen{
    "hauptmenue.drucktaster.lautstaerke.0", "hauptmenue.drucktaster.lautstaerke.1",
    "hauptmenue.drucktaster.lautstaerke.2", "hauptmenue.drucktaster.lautstaerke.3",
    "hauptmenue.drucktaster.lautstaerke.4"};
inline constexpr std::string_view hauptmenueOptionen = "hauptmenue.drucktaster.optionen";
inline constexpr std::string_view hauptmenueBenutzerwechsel = "hauptmenue.drucktaster.benutzerwechsel";
inline constexpr std::string_view hauptmenueSchuelerauswertung = "hauptmenue.drucktaster.schuelerauswertung";
inline constexpr std::string_view hauptmenueIstAusgefahren = "hauptmenue.istAusgefahren";
inline constexpr std::string_view hauptmenueIstEingefahren = "hauptmenue.istEingefahren";
inline constexpr std::string_view hauptmenueWirdAusgefahren = "hauptmenue.wirdAusgefahren";
inline constexpr std::string_view hauptmenueWirdEingefahren = "hauptmenue.wirdEingefahren";

inline constexpr std::string_view menueDrucktaster = "menue.drucktaster";
inline constexpr std::string_view menueNochmalSprechen = "menue.drucktaster.nochmalSprechen";
inline constexpr std::string_view menueOk = "menue.drucktaster.ok";
inline constexpr std::string_view menueReload = "menue.drucktaster.reload";
inline constexpr std::string_view menueSchliessen = "menue.drucktaster.schliessen";
inline constexpr std::string_view menueTon = "menue.drucktaster.ton";
inline constexpr std::string_view menueTonAn = "menue.drucktaster.ton.an";
inline constexpr std::string_view menueTonAus = "menue.drucktaster.ton.aus";
inline constexpr std::string_view menueSchaltflaeche = "menue.schaltflaeche";
inline constexpr std::string_view menueHilfe = "menue.schaltflaeche.hilfe";
inline constexpr std::string_view menueLogo = "menue.schaltflaeche.logo";

} // namespace tavin::ereignis
