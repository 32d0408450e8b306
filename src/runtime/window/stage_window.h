#pragma once

#include "runtime/display/stage.h"

#include <QWidget>

class QTouchEvent;

namespace tavin {

/// The window that shows the stage and feeds it Qt's input.
class StageWindow final : public QWidget, private Surface {
public:
    /// The stage must outlive the window.
    explicit StageWindow(Stage& stage);
    ~StageWindow() override;

    /// How often the window has been painted.
    int paintCount() const { return paintCount_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize surfaceSize() const override { return size(); }
    QSize screenSize() const override;
    void repaintLater(const QRect& area) override { update(area); }
    void showAsFullScreen(bool fullScreen) override;
    void showCursor(Qt::CursorShape shape) override;

    bool handleInput(QEvent& event);
    void handleMouse(const QMouseEvent& mouse);
    void handleTouch(const QTouchEvent& touch);
    void handleKey(const QKeyEvent& key);
    void followWindowState(const QEvent& event);
    QPointF toStage(QPointF position) const;

    Stage& stage_;
    std::optional<int> finger_; ///< The one touch point that counts.
    int paintCount_ = 0;
};

} // namespace tavin
