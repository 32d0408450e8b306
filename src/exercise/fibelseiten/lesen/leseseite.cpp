#include "exercise/fibelseiten/lesen/leseseite.h"

namespace tavin {

Leseseite::Leseseite(Fibelseite seite) : seite_(std::move(seite))
{
    for (const auto& abdeckung : seite_.abdeckungen())
        maske_->addChild(abdeckung);
    abdeckungen_ = maske_->childCount();
    maske_->setPosition(seite_.ohne->position());
    seite_.ohne->setMask(maske_);

    for (const auto& marke : seite_.lueckenmarken())
        marke->setVisible(false);
    // A finger presses the canvas itself, which is still there to hear it lift when the page has turned.
    seite_.clip->setPointerEnabled(false);
}

} // namespace tavin
