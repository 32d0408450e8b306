#pragma once

#include "exercise/fibelseiten/fibelmodus.h"
#include "exercise/fibelseiten/luecken/lueckenseite.h"

#include <deque>

namespace tavin {

class UE_fibelseitenBase;

/// The gap texts of a chapter. The canvas checks and counts card by card; stored is one exercise a page.
class Lueckenmodus final : public Fibelmodus {
public:
    explicit Lueckenmodus(UE_fibelseitenBase& leinwand);

    bool seiteweiter() override;
    bool istAuswertbar() const override;
    Silbentext abschlusstext() const override;

private:
    int seitenzahl() const { return static_cast<int>(lueckentextseiten_.size()); }
    void erstelleLuecken();
    void zeigeSeite(int seite);
    void reformatBearbeiteteAufgaben();
    Silbentext dialogtext1087() const;

    UE_fibelseitenBase& leinwand_;
    std::shared_ptr<Container> blatt_; ///< Holds the page in view.
    std::deque<Lueckenseite> lueckentextseiten_;
    int aktuelleSeite_ = 0;
};

} // namespace tavin
