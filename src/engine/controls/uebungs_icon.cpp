/*
 * Builds the icon from three named parts and keeps its frames in step with its pictures. The
 * constructor passes the parts to Icon and then looks two of them up by name, so the names there
 * and in makeTeile() and makeZahl() must agree. Each addBild() lengthens the inner clip and the
 * icon alike, and showFrame() passes the icon's frame on to the clip.
 */
#include "engine/controls/uebungs_icon.h"

#include "runtime/text/text_field.h"

namespace tavin {

namespace {

constexpr double zahlDurchmesser = 28;

std::shared_ptr<Container> makeZahl()
{
    auto zahl = std::make_shared<Container>();
    zahl->setName("zahl");
    // With a diameter of 28 the badge reaches from -6 to 22, which puts its centre at (8, 8).
    zahl->setPosition(-6, -6);
    zahl->setVisible(false);
    zahl->graphics().drawEllipse({0, 0, zahlDurchmesser, zahlDurchmesser}, rgb(0xFFD45E),
                                 QPen(rgb(0xFFFFFF), 2));
    const TextFormat format{.size = 17, .color = 0x3B3A4A, .bold = true, .align = Align::Center};
    zahl->add<TextField>("inhalt", QSizeF(zahlDurchmesser, zahlDurchmesser), format)->setY(1);
    return zahl;
}

Container::Children makeTeile(QSizeF groesse)
{
    auto bilder = std::make_shared<Clip>();
    bilder->setName("highlight");
    auto button = std::make_shared<Container>();
    button->setName("button");
    button->graphics().drawRect({{0, 0}, groesse}, Qt::white);
    return {bilder, makeZahl(), button};
}

} // namespace

UebungsIcon::UebungsIcon(QSizeF groesse)
    : Icon(makeTeile(groesse)), bilder_(child<Clip>("highlight")), zahl_(child<Container>("zahl"))
{
}

void UebungsIcon::addBild(std::shared_ptr<DisplayObject> bild, std::string_view label)
{
    bilder_->addFrame(std::move(bild));
    setTotalFrames(bilder_->totalFrames());
    // The frame count is raised before this, so the label lands on the picture just added.
    if (!label.empty())
        setLabel(totalFrames(), label);
}

QString UebungsIcon::zahl() const
{
    return zahl_->child<TextField>("inhalt")->text();
}

void UebungsIcon::setZahl(const QString& zahl)
{
    zahl_->child<TextField>("inhalt")->setText(zahl);
    zahl_->setVisible(!zahl.isEmpty());
}

} // namespace tavin
