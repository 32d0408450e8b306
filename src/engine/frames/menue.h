#pragma once

#include "engine/controls/seitenzaehler.h"
#include "engine/modul/modul_mit_drucktastern.h"

namespace tavin {

/// Base of the frames of the menu layer.
class Menue : public ModulMitDrucktastern {};

/// A menu bar with a page counter. It packs those of its buttons that have a slot into the first slots.
class StandardMenue : public Menue {
public:
    StandardMenue();

    /// One that is on no display, until the design sets its own.
    Seitenzaehler& seitenzaehler() const { return *seitenzaehler_; }
    void setSeitenzaehler(std::shared_ptr<Seitenzaehler> zaehler) { seitenzaehler_ = std::move(zaehler); }

protected:
    /// Adds a slot where the button now stands. The order of the calls is the order of the packing.
    void platzAnlegen(std::shared_ptr<Drucktaster> taster);
    void drucktasterAnordnen() override;

private:
    struct Platz {
        std::shared_ptr<Drucktaster> taster;
        QPointF position;
    };

    std::vector<Platz> plaetze_;
    std::shared_ptr<Seitenzaehler> seitenzaehler_ = std::make_shared<Seitenzaehler>();
};

/// The design's menu bar, below y = 548, with the push-buttons "Ok", "Reload", "NochmalSprechen", "Ton" and
/// "Schliessen". On its left is a plate for the child "benutzername", which the main UI module adds.
class Tavin2ModulMenueStandardKorvel : public StandardMenue {
public:
    Tavin2ModulMenueStandardKorvel();

    // Children of the same names.
    std::shared_ptr<Drucktaster> drucktasterTon;
    std::shared_ptr<Schaltflaeche> schaltflaecheHilfe;
    std::shared_ptr<Schaltflaeche> schaltflaecheLogo;
};

} // namespace tavin
