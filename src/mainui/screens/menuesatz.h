#pragma once

#include "mainui/menus/ausgabe.h"
#include "mainui/screens/doppelseitenmenue.h"

namespace tavin {

/// The page menus of one edition. Each is built when it is first asked for, and then kept.
class Menuesatz {
public:
    using Verdrahten = std::function<void(Doppelseitenmenue&)>;

    /// `verdrahten` is called once for each menu. `lader` must outlive the set.
    Menuesatz(Ausgabe ausgabe, const GruppenLader& lader, Verdrahten verdrahten);

    Ausgabe ausgabe() const { return ausgabe_; }
    const std::vector<Doppelseite>& seiten() const { return seiten_; }

    /// Null for a page that the edition lacks.
    std::shared_ptr<Doppelseitenmenue> menue(int seite);

private:
    Ausgabe ausgabe_;
    const GruppenLader& lader_;
    Verdrahten verdrahten_;
    const std::vector<Doppelseite> seiten_;
    std::vector<std::shared_ptr<Doppelseitenmenue>> menues_;
};

} // namespace tavin
