/*
 * Finds the artwork for a tile by the icon name of its game and paints it as one or two layers
 * into the same box. The table is the sole link between the two names, so a new icon needs an
 * entry here to get a picture.
 */
#include "teacher/results/tile_pictures.h"

#include "teacher/look/theme.h"

namespace tavin {

namespace {

struct TilePicture {
    QStringView name;
    /// The picture that the game has in the menus.
    QStringView artwork;
    // Puts a second picture on top of the artwork.
    bool supportPrimer = false;
};

// Several icons may share one artwork. The names must be unique, as the search stops at the first
// match.
constexpr TilePicture pictures[] = {
    {u"imgLesetexte", u"fibelseiten"},
    {u"imgLesetexte_2015", u"fibelseiten"},
    {u"imgLesetexteFoerder", u"fibelseiten", true},
    {u"imgLueckentexte", u"lueckentexte"},
    {u"imgLueckentexte_2015", u"lueckentexte"},
    {u"imgLueckentexteFoerder", u"lueckentexte", true},
    {u"imgSilbenschule", u"silbenschule"},
    {u"imgGebaerden", u"gebaerden"},
    {u"imgSilbenboegen", u"silbenboegen"},
    {u"imgSilbenpuzzle", u"silbenpuzzle"},
    {u"imgSilbenmemory", u"silbenmemo"},
    {u"imgSilbenteppich", u"silbenteppich"},
    {u"imgSilbenschieber", u"silbenschieber"},
    {u"imgSilbenschieber_2015", u"silbenschieber"},
    {u"imgWortautomat", u"wortautomat"},
    {u"imgWoerterschreiben", u"woerterschreiben"},
    {u"imgReimwoerter", u"reimwoerter"},
    {u"imgHaeuschen", u"haeuschen"},
    {u"imgHaeuschen_2015", u"haeuschen"},
    {u"imgPurzelsaetze", u"purzelsaetze"},
    {u"imgRhythmus", u"rhythmus"},
    {u"imgDrillinge", u"drillinge"},
    {u"imgKlatschkarten", u"klatschkarten"},
    {u"imgKlatschkarten_2015", u"klatschkarten"},
};

} // namespace

QStringList getItemAt(const QString& icon)
{
    // Compares the whole name, with upper and lower case distinct.
    const auto* picture = std::ranges::find(pictures, QStringView(icon), &TilePicture::name);
    if (picture == std::end(pictures))
        return {};
    // "imgLueckentexteFoerder" gives "games/lueckentexte" and above it "teacher/foerderfibel".
    QStringList layers{u"games/%1"_s.arg(picture->artwork)};
    if (picture->supportPrimer)
        layers << u"teacher/foerderfibel"_s;
    return layers;
}

void paintTilePicture(QPainter& painter, const QString& icon, const QRectF& box)
{
    // An unknown icon has no layers, so nothing is painted.
    for (const QString& layer : getItemAt(icon))
        theme::paintPicture(painter, layer, box);
}

} // namespace tavin
