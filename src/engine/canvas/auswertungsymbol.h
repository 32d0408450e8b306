#pragma once

#include "engine/canvas/leinwand.h"

namespace tavin {

/// The mark beside a task that tells the child right, wrong or corrected, with its sound.
class LeinwandMitAuswertung_auswertungsymbol {
public:
    /// The values are the picture's frames.
    enum class Typ { Falsch = 1, Korrektur, Richtig };

    // Places among the canvas's children, besides an index.
    static constexpr int ganzOben = -1;
    static constexpr int unveraendert = -2;

    /// Adds the hidden picture to the canvas, which has been given its function table and must
    /// outlive the symbol.
    explicit LeinwandMitAuswertung_auswertungsymbol(Leinwand& leinwand);

    /// With `sekunden` above 0 the picture hides after that time, whatever it shows by then.
    void einblenden(Typ typ, double sekunden = 0, bool tonAn = true, int index = unveraendert);
    void ausblenden() { bild_->setVisible(false); }

    /// In the canvas's coordinates.
    QPointF position() const { return bild_->position(); }
    void setPosition(QPointF position) { bild_->setPosition(position); }

private:
    void tonWaehlen(Typ typ);

    Leinwand& leinwand_;
    std::shared_ptr<Clip> bild_;
    std::shared_ptr<Sound> ton_;
};

} // namespace tavin
