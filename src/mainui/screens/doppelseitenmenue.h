#pragma once

#include "engine/canvas/leinwand.h"
#include "engine/controls/uebungs_icon.h"
#include "mainui/menus/doppelseite.h"

namespace tavin {

class GruppenLader;

/// The menu of one double page. It only shows; whoever makes it listens to its icons.
class Doppelseitenmenue : public Leinwand {
public:
    struct Eintrag {
        const Uebung& uebung;
        std::shared_ptr<UebungsIcon> icon;
    };

    /// `seite` must outlive the menu. `lader` tells which exercises are installed.
    Doppelseitenmenue(const Doppelseite& seite, const GruppenLader& lader);

    /// In the order of the page's exercises.
    const std::vector<Eintrag>& eintraege() const { return eintraege_; }
    UebungsIcon& fibeltextIcon() const { return *eintraege_.front().icon; }

private:
    std::vector<Eintrag> eintraege_;
};

} // namespace tavin
