#pragma once

#include "engine/controls/schaltflaeche.h"

#include <optional>

namespace tavin {

/// A button of type "dt" that can be disabled and may have several states.
///
/// It has several states if, when it is first added to a parent, its up, over and down pictures hold a
/// plain Clip at index 1. That clip shows state 1 on frame 2 (or on its only frame), and so on.
/// A click steps to the next state. Each new state is sent as "3" on the button and as "dt.ls.3" on
/// its parent; a button of two states then sends "an" or "au" in the same way.
class Drucktaster : public Schaltflaeche {
public:
    Drucktaster(std::string_view symbol, States states);

    void aktivieren();
    /// The button takes on its disabled look and lets the pointer pass. It keeps its state.
    void deaktivieren();
    /// Only the first call counts.
    void setDeaktiviertFilter(Filters filter);

    bool hatZustaende() const { return anzahlZustaende_ > 0; }
    int anzahlZustaende() const { return anzahlZustaende_; }
    /// Counted from 1; 0 for a button without states.
    int zustand() const { return zustand_; }
    /// Sends the state events, but no click, if the state changes and the button has a parent.
    /// A state that the button does not have is ignored.
    void setZustand(int zustand);

    /// State 2 of a button with two states.
    bool istAus() const { return zustand_ == 2; }
    /// Does nothing unless the button has two states.
    void setAus(bool aus);

private:
    void zustaendeZaehlen();
    void zustandZeigen();
    void zustandMelden();

    int anzahlZustaende_ = 0;
    int zustand_ = 0;
    std::optional<Filters> deaktiviertFilter_;
};

/// A push-button of the design: pale and grey while it is disabled.
class Tavin2Drucktaster : public Drucktaster {
public:
    Tavin2Drucktaster(std::string_view symbol, States states);
};

} // namespace tavin
