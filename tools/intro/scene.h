#pragma once

#include <QImage>
#include <QSvgRenderer>

namespace tavin::intro {

/// Paints the storyboard. Its ground is the starter's screen, so that the film ends without a cut.
class Scene {
public:
    explicit Scene(QSize pixels);

    QImage pictureAt(double time);

private:
    QImage ground_;
    QSvgRenderer sil_;
    QSvgRenderer ben_;
};

} // namespace tavin::intro
