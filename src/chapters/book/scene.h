#pragma once

#include <QPointF>
#include <QSizeF>
#include <QStringList>

#include <memory>
#include <vector>

namespace tavin {

class Container;

/// A figure, an animal or a thing in a page's picture. It has either `art` or `emoji`.
struct SceneItem {
    QString art;  ///< A picture below art/chapters/, without ".svg".
    QString face; ///< For people, who are drawn without one: a picture in art/chapters/gesichter/.
    QString emoji;
    QPointF position; ///< Where it stands: the middle of its lower edge.
    double scale = 1;
    double rotation = 0; ///< In degrees, clockwise about `position`.
    bool flip = false;
};

/// The picture of a page, put together from the kit in art/chapters/.
struct Scene {
    static constexpr QSizeF size{500, 240};

    QString backdrop;             ///< A picture in art/chapters/orte/.
    std::vector<SceneItem> items; ///< From back to front.
};

/// The picture from (0, 0) to Scene::size. What reaches beyond that is cut off.
std::shared_ptr<Container> makeScenePicture(const Scene& scene);

/// The Artwork names of everything that the scene takes from the kit.
QStringList artworkNames(const Scene& scene);

} // namespace tavin
