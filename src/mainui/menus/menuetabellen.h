#pragma once

#include "mainui/menus/doppelseite.h"

#include <map>

namespace tavin {

/// The tables in content/menus. They describe the standard edition, from which the others are derived.
struct Menuetabellen {
    struct Seite {
        QStringList laute;
        QString emoji;
        /// The kinds of its numbered exercises, in their order.
        std::vector<int> arten;
        /// A key of `klatschkarten`.
        std::string klatschkarte;
        /// By kind: the parameters that change from page to page.
        std::map<int, LaunchParameters> parameter;
    };

    /// By kind: what is the same on every page.
    std::map<int, Uebung> arten;
    std::map<std::string, Klatschkarte> klatschkarten;
    /// Page 1 first.
    std::vector<Seite> seiten;

    /// Throws TableError.
    static Menuetabellen lesen(const QString& ordner);
};

} // namespace tavin
