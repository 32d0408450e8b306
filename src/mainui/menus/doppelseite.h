#pragma once

#include "session/launch_parameters.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace tavin {

/// What the icon of the clap-card game shows on one page: a sound, and an animal or thing that has it.
struct Klatschkarte {
    QString laut;
    QString emoji;
    /// Empty where the 2015 edition shows the same picture.
    QString emoji2015;
};

/// One icon of a page menu.
struct Uebung {
    /// The icon's name among the menu's children.
    std::string icon;
    /// The same on every page and in every edition, such as "UE_silbenschule" or "UE_lueckentexte".
    std::string spiel;
    /// The canvas module that the icon launches.
    std::string leinwand;
    LaunchParameters parameter;
    /// A file in art/games, without its ending.
    QString bild;
    /// The spoken text that is the icon's title.
    std::string titel;
    /// Its place in the order of play. The three free games have none.
    std::optional<int> nummer;
    std::optional<Klatschkarte> klatschkarte;
};

/// One double page of one edition.
struct Doppelseite {
    /// Within its edition, from 1.
    int nummer = 0;
    /// The number printed on its left page.
    int linkeSeite = 0;
    /// The letters that it introduces, in one or two short lines. None on a page that practises what is
    /// known.
    QStringList laute;
    QString emoji;
    /// The numbered exercises in their order, the primer text first; then the free games.
    std::vector<Uebung> uebungen;

    int rechteSeite() const { return linkeSeite + 1; }
};

} // namespace tavin
