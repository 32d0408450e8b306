#pragma once

#include "runtime/display/button.h"

namespace tavin {

/// A button that reports each click on its parent: first its type ("sf"), then type and short name ("sf.lg").
///
/// The short name comes from the name of the button's symbol, which is "Tavin2", the kind, the control's
/// name, a design word of four letters and "_btn", as in "Tavin2SchaltflaecheLogoNono_btn".
class Schaltflaeche : public Button {
public:
    enum class Art { Schaltflaeche, Drucktaster };

    Schaltflaeche(std::string_view symbol, States states, Art art = Art::Schaltflaeche);

    /// "sf", or "dt" for a push-button.
    std::string_view ereignisTyp() const { return typ_; }
    /// Empty if the symbol's name holds no known control's name.
    std::string_view ereignisName() const { return kurzname_; }

protected:
    /// Type and short name, joined by a dot.
    std::string ereignis() const;
    /// Dispatches on the parent, if there is one.
    void melden(std::string_view ereignis);

private:
    std::string_view typ_;
    std::string_view kurzname_;
};

} // namespace tavin
