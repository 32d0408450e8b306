#pragma once

#include "exercise/fibelseiten/fibelmodus.h"
#include "exercise/fibelseiten/lesen/lesefortschritt.h"
#include "exercise/fibelseiten/lesen/leseseite.h"
#include "exercise/fibelseiten/lesen/lesestand.h"
#include "exercise/fibelseiten/lesen/lesetakt.h"
#include "exercise/fibelseiten/lesen/lesetasten.h"

namespace tavin {

class UE_fibelseitenBase;

/// Reading a chapter. Each step lifts a cover and speaks its syllable; the step after a page's last cover
/// turns the page, or ends the run. The run's time is stored also when the child leaves before the end.
///
/// For developers, Ctrl+Alt+J lets W skip a page and ends the waiting for the voice; Ctrl+Alt+N undoes it.
class Lesemodus final : public Fibelmodus {
public:
    /// `stand` must outlive this object, like the canvas.
    Lesemodus(UE_fibelseitenBase& leinwand, Lesestand& stand);

    void start() override;
    bool seiteweiter() override { return gotoseite(aktuelleSeite_ + 1); }
    bool istAuswertbar() const override { return false; }
    Silbentext abschlusstext() const override;

private:
    int seitenzahl() const { return static_cast<int>(fibeltextseiten_.size()); }
    void seitenAufbauen();
    void aufnahmenBereitstellen(int seite, int abdeckungen);
    bool gotoseite(int seite);

    void weiter();
    void vorlesen(int silbe);
    void beenden();

    void toggleVolltext();
    void entwicklertaste(const KeyEvent& taste);
    void leinwandSchliessen();
    void ergebnisSpeichern();

    UE_fibelseitenBase& leinwand_;
    Lesestand& stand_;
    Lesefortschritt fortschritt_;
    Lesetakt takt_;
    std::shared_ptr<Container> blatt_; ///< Holds the page in view.
    std::shared_ptr<Lesetasten> tasten_;
    std::vector<Leseseite> fibeltextseiten_;
    int aktuelleSeite_ = 0;
    bool volltext_ = false;
};

} // namespace tavin
