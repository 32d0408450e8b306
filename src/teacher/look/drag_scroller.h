#pragma once

#include <QObject>

#include <optional>

class QAbstractScrollArea;
class QWidget;

namespace tavin {

/// Lets a finger or the mouse drag the content of a scroll area up and down. A drag is no click.
class DragScroller : public QObject {
public:
    /// Watches the area's viewport. The scroller belongs to the area.
    static DragScroller& attachTo(QAbstractScrollArea& area);

    /// For a widget inside the area that takes the pointer itself.
    void watch(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* input) override;

private:
    explicit DragScroller(QAbstractScrollArea& area);

    struct Press {
        int y = 0;
        int scrollPosition = 0;
        bool dragging = false;
    };

    QAbstractScrollArea& area_;
    std::optional<Press> press_;
};

} // namespace tavin
