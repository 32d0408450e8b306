#pragma once

#include <string_view>

/// The names under which registerDesignSymbols() puts the design's symbols into the class registry.
namespace tavin::symbol {

// Each a Tavin2Drucktaster.
inline constexpr std::string_view beenden = "Tavin2DrucktasterBeendenPomu_btn";
inline constexpr std::string_view benutzerwechsel = "Tavin2DrucktasterBenutzerwechselPomu_btn";
inline constexpr std::string_view hilfe = "Tavin2DrucktasterHilfePomu_btn";
inline constexpr std::string_view lautstaerke = "Tavin2DrucktasterLautstaerkePomu_btn";
inline constexpr std::string_view nochmalSprechen = "Tavin2DrucktasterNochmalSprechenPomu_btn";
inline constexpr std::string_view ok = "Tavin2DrucktasterOkPomu_btn";
inline constexpr std::string_view optionen = "Tavin2DrucktasterOptionenPomu_btn";
inline constexpr std::string_view reload = "Tavin2DrucktasterReloadPomu_btn";
inline constexpr std::string_view schliessen = "Tavin2DrucktasterSchliessenPomu_btn";
inline constexpr std::string_view schuelerauswertung = "Tavin2DrucktasterSchuelerauswertungPomu_btn";
inline constexpr std::string_view ton = "Tavin2DrucktasterTonPomu_btn";
inline constexpr std::string_view seiteWeiter = "seiteWeiterBtn";
inline constexpr std::string_view seiteZurueck = "seiteZurueckBtn";

// Each a Schaltflaeche.
inline constexpr std::string_view silUndBen = "Tavin2SchaltflaecheHilfeSiBe_btn";
inline constexpr std::string_view logo = "Tavin2SchaltflaecheLogoNono_btn";

/// A Clip with the children "up" and, hidden at first, "down" and "haken".
inline constexpr std::string_view volltext = "volltextBtn";

inline constexpr std::string_view tooltip = "Tooltip_swc";
inline constexpr std::string_view seitenzaehler = "Tavin2Seitenzaehler_mc";
inline constexpr std::string_view sidebar = "Tavin2SidebarKorvel_swc";
inline constexpr std::string_view hauptmenue = "Tavin2ModulHauptmenueStandardPomuKorvel_swc";
inline constexpr std::string_view menue = "Tavin2ModulMenueStandardKorvel_swc";
inline constexpr std::string_view dialog = "Tavin2ModulDialogStandardPomu_swc";

// Each a Sprecherbild.
inline constexpr std::string_view sprecherBen = "Tavin2ModulDialogStandard_SprecherBen_swc";
inline constexpr std::string_view sprecherSil = "Tavin2ModulDialogStandard_SprecherSil_swc";

/// A Clip around its origin: frame 1 wrong, 2 correction, 3 right.
inline constexpr std::string_view auswertungsbild = "Tavin2ModulUiAuswertungSymbolBildWulf_swc";

// Each a Sound, the file of that name in mp3/effekte.
inline constexpr std::string_view tonKlick = "Tavin2Drucktaster_snd";
inline constexpr std::string_view tonHauptmenue = "Tavin2ModulHauptmenueStandard_snd";
inline constexpr std::string_view tonFalsch = "Tavin2ModulUiAuswertungSymbolTonFalsch_snd";
inline constexpr std::string_view tonKorrektur = "Tavin2ModulUiAuswertungSymbolTonKorrektur_snd";
inline constexpr std::string_view tonRichtig = "Tavin2ModulUiAuswertungSymbolTonRichtig_snd";

} // namespace tavin::symbol
