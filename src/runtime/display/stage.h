#pragma once

#include "runtime/display/container.h"
#include "runtime/time/timer.h"

#include <QSize>

namespace tavin {

class PointerTracker;

namespace event {
// On the stage.
inline constexpr std::string_view resize = "resize";         ///< stageSize() has changed.
inline constexpr std::string_view fullScreen = "fullScreen"; ///< isFullScreen() has changed.
inline constexpr std::string_view activate = "activate";
inline constexpr std::string_view deactivate = "deactivate"; ///< The user has turned to another program.
inline constexpr std::string_view quit = "quit";
} // namespace event

/// The area that everything is laid out for, in points.
inline constexpr QRectF stageArea{0, 0, 800, 600};

/// What the stage needs of the window that shows it.
class Surface {
public:
    virtual ~Surface() = default;

    virtual QSize surfaceSize() const = 0;
    virtual QSize screenSize() const = 0;
    virtual void repaintLater(const QRect& area) = 0;
    virtual void showAsFullScreen(bool fullScreen) = 0;
    virtual void showCursor(Qt::CursorShape shape) = 0;
};

/// The root of the display tree. The middle of stageArea is always the middle of the window.
class Stage final : public Container {
public:
    enum class ScaleMode {
        ShowAll, ///< stageArea fills the window, its proportions kept.
        NoScale, ///< One point is one pixel of the window.
    };

    Stage();
    ~Stage() override;

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode);
    /// The size of stageArea; without scaling, the size of the window.
    QSizeF stageSize() const;
    /// The full size of the screen that the window is on.
    QSize screenSize() const;

    bool isFullScreen() const { return fullScreen_; }
    /// The Escape key also leaves full screen.
    void setFullScreen(bool fullScreen);

    /// The object that hears the keys. It loses the focus, without an event, when it leaves the stage.
    /// A press moves the focus only to a selectable text field or a widget host.
    DisplayObject* focus() const { return focus_.get(); }
    void setFocus(DisplayObject* object);

    QPointF pointerPosition() const;
    /// From now on a quick stroke sends event::swipe, and no click.
    void enableSwipes();

    /// Ends the program once the current event is handled.
    void quit() { dispatch(event::quit); }

    // The window's side. The surface must be taken away before it is destroyed.
    void setSurface(Surface* surface);
    void surfaceResized();
    void setActive(bool active);
    void sendKey(KeyEvent& key);
    PointerTracker& pointer() const { return *pointer_; }
    /// From stage to window coordinates.
    QTransform viewTransform() const;

protected:
    DisplayObject* hitTest(QPointF point) override;

private:
    friend class DisplayObject;
    friend class PointerTracker;

    void damage(const QRectF& area);
    void objectLeft(const DisplayObject& object);
    void viewChanged();

    Surface* surface_ = nullptr;
    ScaleMode scaleMode_ = ScaleMode::ShowAll;
    QSizeF announcedSize_ = stageArea.size();
    bool fullScreen_ = false;
    bool active_ = true;
    Watch<DisplayObject> focus_;
    std::unique_ptr<PointerTracker> pointer_;
};

/// The one stage.
Stage& stage();

} // namespace tavin
