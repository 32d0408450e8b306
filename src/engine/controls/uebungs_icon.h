#pragma once

#include "engine/controls/icon.h"

namespace tavin {

/// The icon of an exercise in a double page's menu: the picture "highlight", the number badge "zahl" with
/// its text field "inhalt", and the hit area "button".
class UebungsIcon : public Icon {
public:
    /// The hit area reaches from the origin to `groesse`; the badge sits on its top left corner.
    explicit UebungsIcon(QSizeF groesse);

    /// The first picture is frame 1. Each further one is a frame with the label of its edition.
    void addBild(std::shared_ptr<DisplayObject> bild, std::string_view label = {});

    /// The place in the order of playing. The badge is hidden while this is empty, as it is at first.
    QString zahl() const;
    void setZahl(const QString& zahl);

protected:
    void showFrame(int frame) override { bilder_->gotoAndStop(frame); }

private:
    std::shared_ptr<Clip> bilder_;
    std::shared_ptr<Container> zahl_;
};

} // namespace tavin
