#pragma once

#include <QWidget>

class QVBoxLayout;

namespace tavin {

/// The root widget of the tools: their background colour, their content, and room for a control bar
/// above it.
class CustomApplicationSkin : public QWidget {
public:
    CustomApplicationSkin();

    void setBackgroundColor(const QColor& colour);

    QWidget& contentGroup() const { return *contentGroup_; }

    void setControlBarShown(bool shown);
    /// Null until the control bar is first shown.
    QWidget* controlBarGroup() const { return controlBarGroup_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor backgroundColor_ = Qt::black;
    QVBoxLayout* layout_;
    QWidget* contentGroup_;
    QWidget* controlBarGroup_ = nullptr;
};

} // namespace tavin
