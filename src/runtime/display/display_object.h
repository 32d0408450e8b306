#pragma once

#include "runtime/display/filters.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/events/input_events.h"

#include <QRectF>

class QPainter;
class QPainterPath;
class QTransform;

namespace tavin {

class Container;
class Raster;
class Stage;

namespace event {
/// On an object that was put into a container, also if it was there before.
inline constexpr std::string_view added = "added";
/// On an object and all below it, after they came onto the stage or left it.
inline constexpr std::string_view addedToStage = "addedToStage";
inline constexpr std::string_view removedFromStage = "removedFromStage";
} // namespace event

/// Anything in the display tree. Make it with std::make_shared: it lives while its parent or anyone
/// else holds it. A change is painted with the next frame; without a change nothing is painted.
///
/// Containers, text fields and widget hosts hear pointer events. Shapes, artwork, emoji and bitmaps
/// do not: the pointer on one of them counts for its parent. Alpha plays no part in that.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    Container* parent() const { return parent_; }
    bool isOnStage() const;
    /// Whether this is `ancestor` or lies below it.
    bool isWithin(const DisplayObject& ancestor) const;
    /// Does nothing without a parent. Destroys the object if nobody else holds it.
    void removeFromParent();

    double x() const { return position_.x(); }
    double y() const { return position_.y(); }
    QPointF position() const { return position_; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPosition(QPointF position);

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScale(double scale) { setScale(scale, scale); }
    /// About the object's origin. A negative factor mirrors.
    void setScale(double x, double y);

    double rotation() const { return rotation_; }
    /// In degrees, clockwise about the object's origin.
    void setRotation(double degrees);

    double alpha() const { return alpha_; }
    void setAlpha(double alpha);

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    /// On the stage and visible, as are all its ancestors.
    bool isShown() const;

    /// What the object covers, hidden children included, in its own coordinates.
    virtual QRectF localBounds() const = 0;
    /// The same in the parent's coordinates, in the stage's, and in any other object's.
    QRectF bounds() const;
    QRectF stageBounds() const;
    QRectF boundsIn(const DisplayObject& space) const;
    double width() const { return bounds().width(); }
    double height() const { return bounds().height(); }

    /// From the object's coordinates to its parent's, and to the stage's.
    QTransform transform() const;
    QTransform stageTransform() const;
    QPointF localToStage(QPointF point) const;
    QPointF stageToLocal(QPointF point) const;

    const Filters& filters() const { return filters_; }
    void setFilters(Filters filters);

    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    /// The object shows only where the mask has something, so an empty mask hides it. The mask is
    /// in no container, stands in the coordinates of this object's parent, and may change later.
    void setMask(std::shared_ptr<DisplayObject> mask);

    /// Keeps the object as one picture at the screen's resolution until something in it changes.
    /// For things of many parts that move or fade as a whole.
    void setCached(bool cached);

    bool isPointerEnabled() const { return pointerEnabled_; }
    /// When off, the pointer passes through the object and its children.
    void setPointerEnabled(bool enabled);
    bool hasHandCursor() const { return handCursor_; }
    /// Holds for the children too.
    void setHandCursor(bool hand) { handCursor_ = hand; }

    /// The object follows the pointer at its present distance, and hears the pointer's moves and its
    /// release wherever they happen, if it was pressed. One object is dragged at a time.
    void startDrag();
    void stopDrag();

    /// The object that would hear a press at `point`, given in the parent's coordinates.
    DisplayObject* pointerTargetAt(QPointF point);

    /// Paints the object with a painter that stands in the parent's coordinates.
    void render(QPainter& painter);
    /// Before render(): lets the object start what it can make beside the painting, such as its pictures
    /// at the screen's resolution. `toPixels` maps the parent's coordinates onto the screen's pixels, of
    /// which `exposed` is painted next.
    void prepare(const QTransform& toPixels, const QRectF& exposed);

    /// Call before and after a change of the bounds, and after any other change of the look.
    void invalidate();

protected:
    /// Paints the object in its own coordinates.
    virtual void paint(QPainter& painter) = 0;
    /// What is hit at `point`, in the object's own coordinates. By default the bounds count.
    virtual DisplayObject* hitTest(QPointF point);
    /// What the object lets through when it serves as a mask. By default the bounds.
    virtual QPainterPath maskArea() const;
    /// What paint() touches at most.
    virtual QRectF paintBounds() const { return localBounds(); }
    /// Whether the object hears pointer events itself.
    virtual bool isInteractive() const { return false; }
    /// Whether a press gives the object the keyboard focus, and all moves until the release.
    virtual bool takesOverOnPress() const { return false; }
    /// What the object does with a key that it had the focus for, once the listeners have run.
    virtual void handleKey(const KeyEvent& /*key*/) {}
    /// The object came onto the stage or left it: the time to drop what was made for the screen.
    virtual void stageChanged(bool onStage);
    /// What prepare() does for a visible object, with `toPixels` for its own coordinates.
    virtual void prepareFor(const QTransform& /*toPixels*/, const QRectF& /*exposed*/) {}

    /// Like invalidate(), for a part of the object in its own coordinates.
    void invalidate(QRectF area);

    EventDispatcher* eventParent() const override;

private:
    friend class Container;
    friend class PointerTracker;
    friend class Stage;

    QRectF filteredBounds() const;
    QPainterPath maskPath() const;
    bool affectsScreen() const;
    void dropLayers();
    void damagePlace();
    void damageParent(const QRectF& area);
    void paintThroughLayer(QPainter& painter);

    template <class Change>
    void rearrange(Change change);

    std::string name_;
    Container* parent_ = nullptr;
    QPointF position_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool pointerEnabled_ = true;
    bool handCursor_ = false;
    bool cached_ = false;
    Filters filters_;
    std::shared_ptr<DisplayObject> mask_;
    Watch<DisplayObject> masked_;   ///< The object that this one is the mask of.
    std::unique_ptr<Raster> layer_; ///< The picture of an object that is cached or filtered.
};

} // namespace tavin
