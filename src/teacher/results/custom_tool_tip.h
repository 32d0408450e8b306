#pragma once

#include <QLabel>

namespace tavin {

/// The box that shows a game's title beside the pointer. It stays within the view it belongs to.
class CustomToolTip : public QLabel {
public:
    explicit CustomToolTip(QWidget& view);

    void setHtmlText(const QString& html);

    /// Goes below and to the right of a point of the view, but never up to the view's right edge.
    void follow(QPoint pointer);
};

} // namespace tavin
