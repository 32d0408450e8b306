#pragma once

#include "exercise/fibelseiten/fibelseite.h"

namespace tavin {

/// A page whose text lies under covers, which are lifted in reading order.
class Leseseite {
public:
    explicit Leseseite(Fibelseite seite);

    const std::shared_ptr<Clip>& clip() const { return seite_.clip; }

    /// How many covers the page began with, and how many of them are gone.
    int abdeckungen() const { return abdeckungen_; }
    int aufgedeckt() const { return abdeckungen_ - maske_->childCount(); }
    bool istGelesen() const { return aufgedeckt() == abdeckungen_; }

    void naechsteAufdecken() { maske_->removeChildAt(0); }
    void alleAufdecken() { maske_->removeAllChildren(); }

private:
    Fibelseite seite_;
    std::shared_ptr<Container> maske_ = std::make_shared<Container>();
    int abdeckungen_ = 0;
};

} // namespace tavin
