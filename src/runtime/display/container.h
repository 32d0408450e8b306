#pragma once

#include "runtime/display/display_object.h"
#include "runtime/display/graphics.h"

namespace tavin {

/// A display object with a drawing layer and, above it, children from bottom to top.
class Container : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Container() override;

    Graphics& graphics() { return graphics_; }

    /// Makes a child, names it and puts it on top.
    template <class T, class... Arguments>
    std::shared_ptr<T> add(std::string_view name, Arguments&&... arguments)
    {
        auto made = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        made->setName(name);
        addChild(made);
        return made;
    }

    /// Puts the object on top, taking it from the parent it had.
    void addChild(std::shared_ptr<DisplayObject> object);
    /// Index 0 is the bottom; an index beyond the top counts as the top.
    void addChildAt(std::shared_ptr<DisplayObject> object, int index);
    /// Does nothing if the object is no child. Hands back the container's hold on it.
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject& object);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeAllChildren();

    const Children& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// -1 if the object is no child.
    int indexOf(const DisplayObject& object) const;

    /// The lowest child of this name, or null if there is none or it is no `T`.
    template <class T = DisplayObject>
    std::shared_ptr<T> child(std::string_view name) const
    {
        return std::dynamic_pointer_cast<T>(childNamed(name));
    }

    /// When off, the pointer on a child counts for the container itself.
    void setPointerChildren(bool enabled) { pointerChildren_ = enabled; }

    QRectF localBounds() const override;

protected:
    void paint(QPainter& painter) override;
    void prepareFor(const QTransform& toPixels, const QRectF& exposed) override;
    DisplayObject* hitTest(QPointF point) override;
    QPainterPath maskArea() const override;
    QRectF paintBounds() const override;
    bool isInteractive() const override { return true; }

private:
    std::shared_ptr<DisplayObject> childNamed(std::string_view name) const;
    std::shared_ptr<DisplayObject> detach(int index);
    static void announceStageChange(const std::shared_ptr<DisplayObject>& root, bool onStage);

    Graphics graphics_{*this};
    Children children_;
    bool pointerChildren_ = true;
};

} // namespace tavin
