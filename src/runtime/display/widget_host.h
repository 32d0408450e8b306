#pragma once

#include "runtime/display/display_object.h"

class QGraphicsProxyWidget;
class QGraphicsScene;
class QWidget;

namespace tavin {

/// Shows a Qt widget in the display tree, one pixel of the widget to a point, painted sharply at the
/// screen's resolution. The widget gets the pointer, the wheel and, while the host has the stage's
/// focus, the keys. A finger acts as the mouse.
class WidgetHost : public DisplayObject {
public:
    explicit WidgetHost(std::unique_ptr<QWidget> widget);
    ~WidgetHost() override;

    QWidget& widget() const;

    QRectF localBounds() const override;

protected:
    void paint(QPainter& painter) override;
    bool isInteractive() const override { return true; }
    bool takesOverOnPress() const override { return true; }
    void handleKey(const KeyEvent& key) override;
    void stageChanged(bool onStage) override;

private:
    void forwardPointer(const PointerEvent& pointer);
    void forwardWheel(const WheelEvent& wheel);

    std::unique_ptr<QGraphicsScene> scene_;
    QGraphicsProxyWidget* proxy_; ///< Belongs to the scene.
    bool pressed_ = false;
    QPointF pressPosition_;
    QPointF lastPosition_;
};

} // namespace tavin
