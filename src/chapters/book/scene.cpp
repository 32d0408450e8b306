/*
 * Builds a page's picture from its backdrop and items, and lists the artworks that this takes.
 * makeScenePicture stacks the items over the backdrop in their order and masks the whole to
 * Scene::size. It shares the name helpers with artworkNames, so checkChapter tests the names that
 * are drawn; a new kind of artwork has to be added to both.
 */
#include "chapters/book/scene.h"

#include "runtime/display/artwork.h"
#include "runtime/display/container.h"
#include "runtime/display/emoji.h"
#include "runtime/display/shape.h"

namespace tavin {
namespace {

constexpr double emojiSize = 40;

QString backdropName(const Scene& scene)
{
    return u"chapters/orte/"_s + scene.backdrop;
}

QString artName(const SceneItem& item)
{
    return u"chapters/"_s + item.art;
}

QString faceName(const SceneItem& item)
{
    return u"chapters/gesichter/"_s + item.face;
}

/// Puts the middle of the object's upper edge at (0, `top`).
void hang(DisplayObject& object, double top)
{
    // The box need not begin at (0, 0): one 100 wide from (10, 20), hung at -200, gets the
    // position (-60, -220).
    const QRectF box = object.localBounds();
    object.setPosition(-box.center().x(), top - box.top());
}

std::shared_ptr<Container> makeItem(const SceneItem& item)
{
    auto figure = std::make_shared<Container>();
    std::shared_ptr<DisplayObject> body;
    if (item.art.isEmpty())
        body = figure->add<Emoji>("body", item.emoji, emojiSize);
    else
        body = figure->add<Artwork>("body", artName(item));

    // Everybody's head is at the same place below the upper edge, so any face fits any pose.
    const double top = -body->localBounds().height();
    // This brings the lower edge to y 0, so the figure's origin is the middle of that edge, and
    // scale, flip and turn leave it at item.position.
    hang(*body, top);
    if (!item.face.isEmpty())
        hang(*figure->add<Artwork>("face", faceName(item)), top);

    figure->setScale(item.flip ? -item.scale : item.scale, item.scale);
    figure->setRotation(item.rotation);
    figure->setPosition(item.position);
    return figure;
}

} // namespace

std::shared_ptr<Container> makeScenePicture(const Scene& scene)
{
    auto picture = std::make_shared<Container>();
    const auto view = picture->add<Container>("view");
    view->add<Artwork>("backdrop", backdropName(scene));
    for (const SceneItem& item : scene.items)
        view->addChild(makeItem(item));
    view->setMask(std::make_shared<Shape>(QRectF({}, Scene::size), Qt::black));
    return picture;
}

QStringList artworkNames(const Scene& scene)
{
    QStringList names{backdropName(scene)};
    for (const SceneItem& item : scene.items) {
        if (!item.art.isEmpty())
            names.append(artName(item));
        if (!item.face.isEmpty())
            names.append(faceName(item));
    }
    return names;
}

} // namespace tavin
