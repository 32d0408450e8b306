/*
 * Assembles a page from its supplied clip and two pictures, and finds its covers and gap marks by
 * numbered names. The pictures are scaled and placed first, because the shadow takes its size from
 * the finished picture.
 */
#include "exercise/fibelseiten/fibelseite.h"

#include "runtime/display/shape.h"
#include "runtime/display/stage.h"

namespace tavin {
namespace {

std::shared_ptr<Container> bildclip(std::string_view name, const std::shared_ptr<DisplayObject>& bild,
                                    Bildlage lage)
{
    bild->setScale(stageArea.height() / bild->localBounds().height());
    bild->setPosition(lage.x, 0);

    auto clip = std::make_shared<Container>();
    clip->setName(name);
    clip->setPosition(lage.versatz);
    clip->setPointerEnabled(false);
    clip->addChild(bild);
    return clip;
}

/// Lifts the sheet off the ground.
std::shared_ptr<Shape> schatten(const QRectF& blatt)
{
    auto shape = std::make_shared<Shape>();
    // The strips overlap beside the sheet, three deep up to 1, two up to 3 and one up to 6, so the
    // shade thins outwards.
    for (const double breite : {1.0, 3.0, 6.0})
        shape->graphics().drawRect(blatt.adjusted(-breite, 0, breite, 0), rgb(0x9A6A34, 0.09));
    return shape;
}

Container::Children nummerierteKinder(const Container& seite, const std::string& stamm)
{
    Container::Children kinder;
    while (auto kind = seite.child(stamm + std::to_string(kinder.size() + 1)))
        kinder.push_back(std::move(kind));
    return kinder;
}

} // namespace

Bildlage Bildlage::von(int version, char buchstabe)
{
    // The letter counts only for the 2015 edition.
    if (version != 2015)
        return {166, {0, -3}};
    return buchstabe == 'C' ? Bildlage{166, {-2, 0}} : Bildlage{176, {0, 0}};
}

Fibelseite::Fibelseite(const Seitenvorlage& vorlage, Bildlage lage)
    : clip(vorlage.seite), ohne(bildclip("ohne", vorlage.ohne, lage)), mit(bildclip("mit", vorlage.mit, lage))
{
    // The print is drawn once: lifted covers and word cards only copy from it.
    mit->setCached(true);
    // Each goes in at the bottom, so the last one ends up lowest: the shadow, then `mit`, then
    // `ohne`, then the page's own children.
    clip->addChildAt(ohne, 0);
    clip->addChildAt(mit, 0);
    clip->addChildAt(schatten(mit->bounds()), 0);
}

Container::Children Fibelseite::abdeckungen() const
{
    return nummerierteKinder(*clip, "a");
}

Container::Children Fibelseite::lueckenmarken() const
{
    return nummerierteKinder(*clip, "l");
}

bool Fibelseite::istLueckenseite() const
{
    return clip->child("l1") || clip->child("lf1");
}

} // namespace tavin
