#pragma once

#include "engine/canvas/leinwand.h"
#include "mainui/screens/menuesatz.h"
#include "mainui/screens/reitermenue.h"

namespace tavin {

/// The first screen: the double pages of the edition in use. It passes on Reitermenue::reiterGewaehlt.
class Startseite : public Leinwand {
public:
    /// The editions shown with the option `foerder` off and on, which may be the same.
    Startseite(const Menuesatz& standard, const Menuesatz& foerder);

    /// The first showing opens the sidebar, so that it is found.
    void init(const LaunchParameters& parameter) override;

    /// Shows that edition's tabs, and makes it the edition of the vocabulary.
    void setFoerder(bool foerder);
    /// In both editions; 0 for no page.
    void hervorheben(int seite);

    /// The next showing welcomes the parents and waits for them to close the options window,
    /// which `optionenZeigen` opens.
    void begruessungVorbereiten(std::function<void()> optionenZeigen);

    /// Called with the page whose icon was clicked.
    std::function<void(int seite)> beiSeitenwahl;

private:
    struct Navigation {
        std::shared_ptr<Reitermenue> menue;
        int version = 0;
    };

    Navigation addNavigation(const Menuesatz& satz);
    void begruessen();

    Navigation standard_;
    Navigation foerder_;
    bool sidebarGezeigt_ = false;
};

} // namespace tavin
