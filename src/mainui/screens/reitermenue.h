#pragma once

#include "engine/controls/icon.h"
#include "mainui/menus/doppelseite.h"

#include <span>

namespace tavin {

class Button;

/// The double pages of one edition on five tabs: the panels "reiter1" to "reiter5" with the icons "ds1",
/// "ds2" and so on, and the buttons "schaltflaecheReiter1" to "schaltflaecheReiter5".
class Reitermenue : public Container {
public:
    /// A tab button was clicked.
    static constexpr std::string_view reiterGewaehlt = "aa";

    explicit Reitermenue(std::span<const Doppelseite> seiten);

    /// Page 1 first.
    const std::vector<std::shared_ptr<Icon>>& icons() const { return icons_; }

    /// Brings the panel `nummer`, from 1, to the top; below it lie the others in ascending order.
    void selectReiter(int nummer);
    /// No icon is highlighted if the edition has no such page.
    void hervorheben(int seite);

private:
    struct Reiter {
        std::shared_ptr<Container> tafel;
        std::shared_ptr<Button> schaltflaeche;
        // The button's two looks: at rest, and chosen or under the pointer.
        std::shared_ptr<DisplayObject> farbig;
        std::shared_ptr<DisplayObject> hell;
    };

    void addReiter(int nummer, std::span<const Doppelseite> seiten);

    std::vector<Reiter> reiter_;
    std::vector<std::shared_ptr<Icon>> icons_;
};

} // namespace tavin
