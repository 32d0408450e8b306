#pragma once

#include <QStringView>

#include <array>

/// The names under which the database keeps the games, and by which the teacher tools ask for them.
/// They are keys in stored files, not titles: two of them cross their canvases' names.
namespace tavin::game_name {

// The primer pages. "Lesetext_2015_foerder" has no menu of its own, and so no configurations.
inline constexpr QStringView lesetext = u"Lesetext";
inline constexpr QStringView lesetext2015 = u"Lesetext_2015";
inline constexpr QStringView lesetextFoerder = u"Lesetext_foerder";
inline constexpr QStringView lesetext2015Foerder = u"Lesetext_2015_foerder";
inline constexpr QStringView lueckentext = u"Lückentext";
inline constexpr QStringView lueckentext2015 = u"Lückentext_2015";
inline constexpr QStringView lueckentextFoerder = u"Lückentext_foerder";

// Each of these is the game of the canvas "UE_" + the constant's name, in all editions.
inline constexpr QStringView silbenschule = u"Silbenteppich";
inline constexpr QStringView gebaerden = u"Gebärden";
inline constexpr QStringView silbenboegen = u"Silbenbögen";
inline constexpr QStringView silbenpuzzle = u"Silbenpuzzle";
inline constexpr QStringView silbenmemory = u"Silben-Memory";
inline constexpr QStringView silbenteppich = u"Silbenraster";
inline constexpr QStringView silbenschieber = u"Silbenschieber";
inline constexpr QStringView wortautomat = u"Wortautomat";
inline constexpr QStringView woerterschreiben = u"Wörter schreiben";
inline constexpr QStringView reimwoerter = u"Reimwörter";
inline constexpr QStringView haeuschen = u"Häuschen schreiben";
inline constexpr QStringView purzelsaetze = u"Purzelsätze";
inline constexpr QStringView rhythmus = u"Der Rhythmus macht's!";
inline constexpr QStringView drillinge = u"Dreier-Memo-Spiel";
inline constexpr QStringView klatschkarten = u"Klatschkarten";

/// In no menu. Its results are listed by configuration key instead of by chapter.
inline constexpr QStringView fragenZumText = u"Fragen zum Text";

inline constexpr std::array all = {
    lesetext,           lesetext2015,   lesetextFoerder, lesetext2015Foerder, lueckentext,   lueckentext2015,
    lueckentextFoerder, silbenschule,   gebaerden,       silbenboegen,        silbenpuzzle,  silbenmemory,
    silbenteppich,      silbenschieber, wortautomat,     woerterschreiben,    reimwoerter,   haeuschen,
    purzelsaetze,       rhythmus,       drillinge,       klatschkarten,       fragenZumText,
};

} // namespace tavin::game_name
