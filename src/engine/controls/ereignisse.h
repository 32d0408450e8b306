#pragma once

#include <array>
#include <string_view>

/// The short event names under which controls and frames report to their layers.
namespace tavin::kurz {

// A click sends the button's type and then its own name, both on the button's parent.
inline constexpr std::string_view drucktaster = "dt";
inline constexpr std::string_view beenden = "dt.bn";
inline constexpr std::string_view benutzerwechsel = "dt.bw";
inline constexpr std::string_view hilfe = "dt.hi";
inline constexpr std::string_view lautstaerke = "dt.ls";
inline constexpr std::string_view nochmalSprechen = "dt.ns";
inline constexpr std::string_view ok = "dt.ok";
inline constexpr std::string_view optionen = "dt.ot";
inline constexpr std::string_view reload = "dt.rl";
inline constexpr std::string_view schliessen = "dt.sl";
inline constexpr std::string_view schuelerauswertung = "dt.schuelerauswertung";
inline constexpr std::string_view ton = "dt.tn";
inline constexpr std::string_view schaltflaeche = "sf";
inline constexpr std::string_view schaltflaecheHilfe = "sf.hi";
inline constexpr std::string_view schaltflaecheLogo = "sf.lg";

// The new state of a button that has several.
inline constexpr std::string_view tonAn = "dt.tn.an";
inline constexpr std::string_view tonAus = "dt.tn.au";
/// From silent to loudest.
inline constexpr std::array<std::string_view, 5> lautstaerkeStufen{"dt.ls.1", "dt.ls.2", "dt.ls.3", "dt.ls.4",
                                                                   "dt.ls.5"};

// The sidebar's slide, on the main menu.
inline constexpr std::string_view wirdAusgefahren = "wiAgf";
inline constexpr std::string_view istAusgefahren = "istAgf";
inline constexpr std::string_view wirdEingefahren = "wiEgf";
inline constexpr std::string_view istEingefahren = "istEgf";

/// On a dialog frame: Enter was released.
inline constexpr std::string_view enter = "tt.etr";

} // namespace tavin::kurz
